#pragma once
// Notes, for the transcript, what the screen shows change by change: which
// stage is on (by the views it shows) and when the hint hand appears. It only
// looks; the runner calls Observe once a frame.
#include <string>

#include "Transcript.h"

namespace runner {

class GameWatcher {
public:
    explicit GameWatcher(Transcript& transcript) : transcript_(transcript) {}
    void Observe();

private:
    Transcript& transcript_;
    std::string stage_;
    bool hintShown_ = false;
};

}  // namespace runner
