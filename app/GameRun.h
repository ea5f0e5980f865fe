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
    std::string problem;    // why the plan could not be made, if it could not
};

RunResult RunGame(const RunnerOptions& options, std::FILE* transcriptOut);

}  // namespace runner
