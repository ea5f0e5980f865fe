/*
 * Turns the argument list into a set of options, or into one message that says what is wrong with
 * it. ParseOptions walks the list once from left to right, passes number text to ParseSeed or
 * ParseSeconds and a pizza name to UnknownPizzaKind, and returns at the first argument it cannot
 * accept. Nothing is printed here. A caller has to look at the error first, because the options
 * beside it hold just what was read before the bad argument.
 */
#include "RunnerOptions.h"

#include <charconv>
#include <cmath>
#include <set>
#include <system_error>

#include "Runtime/Configs/PizzaKind.h"
#include "engine/core/TypeRegistry.h"

namespace runner {

// The defaults (1 and 3600) and the pizza kinds are typed out by hand here, while the code takes
// them from RunnerOptions and the TypeRegistry, so a change there has to be repeated in this text.
const char* const kUsage =
    "usage: pizza-game [options]\n"
    "\n"
    "Boots the game headless on the fixed 1/60 s frame step and lets a simulated\n"
    "child play it, printing what happens.\n"
    "\n"
    "  --pizza KIND      play this pizza (Classic, Sea, Candy, Robot, Hawaii, Fantasy,\n"
    "                    Arctic, Halloween, Animals); default: the first\n"
    "  --all             play every pizza in menu order\n"
    "  --seed N          seed of the game's randomness and of the child's mood in each\n"
    "                    game (busy, dreamy or restless), a whole number from 0 to\n"
    "                    18446744073709551615 (default 1: a busy child in every game)\n"
    "  --max-seconds S   fail when the run has not finished after S seconds of game\n"
    "                    time (default 3600; a dreamy child takes about 300 s a game)\n"
    "  --verbose         print every log line and sound\n"
    "  --realtime        run at real speed instead of as fast as possible\n"
    "  --help            show this text\n";

namespace {

// A whole decimal number, digits only (no sign, space, fraction or prefix).
std::optional<unsigned long long> ParseSeed(const std::string& text) {
    unsigned long long value = 0;
    const char* end = text.data() + text.size();
    // from_chars stops at the first character it cannot use, so "12x" leaves stop at the x and is
    // refused below; 18446744073709551616 sets an out-of-range error.
    auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
    return value;
}

// A finite number of seconds above zero, as the game's clock (float) holds it.
std::optional<float> ParseSeconds(const std::string& text) {
    double value = 0;
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
    const auto seconds = static_cast<float>(value);
    // from_chars also reads "inf" and "nan", hence the finite checks. The sign is tested on the
    // float: 1e-60 is above zero as a double but becomes 0 here.
    if (!std::isfinite(value) || !std::isfinite(seconds) || !(seconds > 0.0f)) return std::nullopt;
    return seconds;
}

std::string Quoted(const std::optional<std::string>& value) { return value ? ", not '" + *value + "'" : ""; }

}  // namespace

std::optional<std::string> UnknownPizzaKind(const std::string& name) {
    using PizzaGame::Configs::PizzaKind;
    std::string kinds;
    // The comparison is exact, letter case included. The list gathered on the way is used only
    // when no kind matches.
    for (PizzaKind kind : engine::TypeRegistry::EnumValues<PizzaKind>()) {
        const std::string known = engine::TypeRegistry::EnumName(kind);
        if (known == name) return std::nullopt;
        kinds += (kinds.empty() ? "" : ", ") + known;
    }
    return "unknown pizza kind '" + name + "'; the kinds are " + kinds;
}

ParseResult ParseOptions(const std::vector<std::string>& arguments) {
    ParseResult result;
    auto& o = result.options;
    std::set<std::string> given;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& a = arguments[i];
        // Each option once: with the last one silently winning, a typo in a long
        // command line would play another game than the one asked for.
        const std::string name = a == "-h" ? "--help" : a;
        if (!given.insert(name).second) return {o, name + " is given more than once"};
        // Moves i past the value it returns, so the loop never reads that value as an option. It
        // takes whatever comes next: "--pizza --all" is refused because "--all" is no pizza kind.
        auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= arguments.size()) return std::nullopt;
            return arguments[++i];
        };
        if (a == "--help" || a == "-h") {
            // Parsing goes on after this, so a bad argument behind --help still gives an error.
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
            if (auto unknown = UnknownPizzaKind(*v)) return {o, *unknown};
            o.pizza = *v;
        } else if (a == "--seed") {
            auto v = value();
            auto seed = v ? ParseSeed(*v) : std::nullopt;
            // A missing value and a malformed one share this message; Quoted adds the text only
            // when there was one.
            if (!seed) return {o, "--seed needs a whole number from 0 to 18446744073709551615" + Quoted(v)};
            o.seed = *seed;
        } else if (a == "--max-seconds") {
            auto v = value();
            auto seconds = v ? ParseSeconds(*v) : std::nullopt;
            if (!seconds) return {o, "--max-seconds needs a finite number of seconds above 0" + Quoted(v)};
            o.maxSeconds = *seconds;
        } else {
            return {o, "unknown option '" + a + "'"};
        }
    }
    // Checked after the loop so that the order of the two options does not matter.
    if (o.all && o.pizza) return {o, "--all and --pizza exclude each other"};
    return result;
}

}  // namespace runner
