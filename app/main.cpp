// pizza-game: boots the game headless on the fixed frame step, lets a simulated
// child play it, and prints a transcript of what happens.
#include <cstdio>
#include <string>
#include <vector>

#include "GameRun.h"
#include "RunnerOptions.h"

int main(int argc, char** argv) {
    auto parsed = runner::ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (parsed.error) {
        std::fprintf(stderr, "pizza-game: %s\n\n%s", parsed.error->c_str(), runner::kUsage);
        return 2;
    }
    if (parsed.options.help) {
        std::fputs(runner::kUsage, stdout);
        return 0;
    }
    runner::RunResult result = runner::RunGame(parsed.options, stdout);
    if (!result.problem.empty()) {
        std::fprintf(stderr, "pizza-game: %s\n", result.problem.c_str());
        return 2;
    }
    return result.ok ? 0 : 1;
}
