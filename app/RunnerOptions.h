#pragma once
// The command line of pizza-game.
#include <optional>
#include <string>
#include <vector>

namespace runner {

// The seed of a run without --seed; it keeps the child busy in every game.
inline constexpr unsigned long long kDefaultSeed = 1;

struct RunnerOptions {
    std::optional<std::string> pizza;  // a pizza kind by name; none: the first of the menu
    bool all = false;                  // every pizza in menu order
    unsigned long long seed = kDefaultSeed;  // seeds the run's randomness (identifiers stay random)
    float maxSeconds = 3600.0f;        // game time after which the run fails
    bool verbose = false;              // every log line and sound, not only the story
    bool realtime = false;             // one frame per 1/60 s of wall time
    bool help = false;
    // How many times the --all plan is played in a row, back in the menu between
    // rounds (the benchmarks' soak; not on the command line).
    int rounds = 1;
    // Before the child plays each game, a monkey touches the screen at random
    // for this many seconds of game time (0: no monkey; tests set it).
    float monkeySeconds = 0.0f;
};

// Parses the arguments after the program name; on a bad argument returns the
// message to print instead.
struct ParseResult {
    RunnerOptions options;
    std::optional<std::string> error;
};
ParseResult ParseOptions(const std::vector<std::string>& arguments);

// The message for a pizza kind that is not one, listing the kinds there are;
// none for a kind that is.
std::optional<std::string> UnknownPizzaKind(const std::string& name);

extern const char* const kUsage;

}  // namespace runner
