#pragma once
// One run of the game as pizza-game makes it: boot the engine and the content,
// open the services scene, let the simulated child play the chosen pizzas and
// report how it went. Tests call it the way the program does.
#include <cstdio>
#include <string>

#include "RunnerOptions.h"

namespace runner {

struct RunResult {
    bool ok = false;        // every chosen game was played and no error was logged
    int gamesPlayed = 0;
    int gamesPlanned = 0;
    int errors = 0;
    // Why the run could not start or tell its story (an unknown pizza, no data
    // folder or one in use, a transcript that cannot be written); empty when it
    // could.
    std::string problem;
};

// Plays the run and tears the engine down at its end (Application::Shutdown),
// also when it stops in the middle of a game.
RunResult RunGame(const RunnerOptions& options, std::FILE* transcriptOut);

// Seeds the shared generator, the random orders' keys and the seedless
// SystemRandom from the run's seed (the whole 64 bits). Identifiers (Guid::NewGuid)
// stay the machine's randomness: two installations never share one.
void SeedRandomSources(unsigned long long seed);

}  // namespace runner
