// pizza-game: boots the game headless on the fixed frame step, lets a simulated
// child play it, and prints a transcript of what happens.
#include <cstdio>
#include <string>
#include <vector>

#include "GameRun.h"
#include "ProcessSetup.h"
#include "RunnerOptions.h"

// Before the program's other static initializers, which allocate too (the type
// descriptions), so that even a failure there is reported.
namespace {
struct EarlySetUp {
    EarlySetUp() { runner::SetUpProcess(); }
};
__attribute__((init_priority(101))) const EarlySetUp earlySetUp;
}  // namespace

int main(int argc, char** argv) {
    // The command line first: a bad one is refused before anything touches a file.
    auto parsed = runner::ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (parsed.error) {
        std::fprintf(stderr, "pizza-game: %s\n\n%s", parsed.error->c_str(), runner::kUsage);
        return 2;
    }
    if (!runner::StandardOutputIsOpen()) {
        std::fputs("pizza-game: the transcript cannot be written: standard output is closed\n", stderr);
        return 1;
    }
    if (parsed.options.help) {
        std::fputs(runner::kUsage, stdout);
        if (std::fflush(stdout) == 0) return 0;
        std::perror("pizza-game: the usage cannot be written");
        return 1;
    }
    runner::RunResult result = runner::RunGame(parsed.options, stdout);
    if (!result.problem.empty()) {
        std::fprintf(stderr, "pizza-game: %s\n", result.problem.c_str());
        return 1;
    }
    return result.ok ? 0 : 1;
}
