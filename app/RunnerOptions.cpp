#include "RunnerOptions.h"

#include <cstdlib>

namespace runner {

const char* const kUsage =
    "usage: pizza-game [options]\n"
    "\n"
    "Boots the game headless on the fixed 1/60 s frame step and lets a simulated\n"
    "child play it, printing what happens.\n"
    "\n"
    "  --pizza KIND      play this pizza (Classic, Sea, Candy, Robot, Hawaii, Fantasy,\n"
    "                    Arctic, Halloween, Animals); default: the first\n"
    "  --all             play every pizza in menu order\n"
    "  --seed N          seed of every random source (default 1)\n"
    "  --max-seconds S   fail when the run has not finished after S seconds of game\n"
    "                    time (default 900)\n"
    "  --verbose         print every log line and sound\n"
    "  --realtime        run at real speed instead of as fast as possible\n"
    "  --help            show this text\n";

namespace {

bool ParseNumber(const std::string& text, double& value) {
    char* end = nullptr;
    value = std::strtod(text.c_str(), &end);
    return !text.empty() && end && *end == '\0';
}

}  // namespace

ParseResult ParseOptions(const std::vector<std::string>& arguments) {
    ParseResult result;
    auto& o = result.options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& a = arguments[i];
        auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= arguments.size()) return std::nullopt;
            return arguments[++i];
        };
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--all") {
            o.all = true;
        } else if (a == "--verbose") {
            o.verbose = true;
        } else if (a == "--realtime") {
            o.realtime = true;
        } else if (a == "--pizza") {
            auto v = value();
            if (!v) return {o, "--pizza needs a pizza kind"};
            o.pizza = *v;
        } else if (a == "--seed") {
            auto v = value();
            double n = 0;
            if (!v || !ParseNumber(*v, n) || n < 0) return {o, "--seed needs a whole number"};
            o.seed = static_cast<unsigned long long>(n);
        } else if (a == "--max-seconds") {
            auto v = value();
            double n = 0;
            if (!v || !ParseNumber(*v, n) || n <= 0) return {o, "--max-seconds needs a positive number"};
            o.maxSeconds = static_cast<float>(n);
        } else {
            return {o, "unknown option '" + a + "'"};
        }
    }
    if (o.all && o.pizza) return {o, "--all and --pizza exclude each other"};
    return result;
}

}  // namespace runner
