#pragma once
// What pizza-game arranges with the operating system before it runs, so that
// every way a run can end is a clear line on standard error and exit 0, 1 or 2:
//  - an allocation that fails ends the program at once with "pizza-game: out of
//    memory" and exit 1. Nothing in a frame recovers from it, and a failure
//    caught by a catch-all that logs and goes on (the player loop, a callback,
//    an unobserved fault whose report cannot be written) would leave the game
//    waiting for work that was dropped;
//  - an exception that nobody handles ends it with its message and exit 1, not
//    an abort;
//  - a write past the file size limit (ulimit -f) fails with EFBIG, which the
//    writer reports, instead of killing the process without a word (SIGXFSZ);
//  - a closed standard input or error is reopened on /dev/null, so that no file
//    the game opens takes its number and receives what was meant for it.
namespace runner {

void SetUpProcess();

// Standard output is open (a closed one cannot take the transcript; checked
// before the run, for a file the game opens would take its number).
bool StandardOutputIsOpen();

}  // namespace runner
