#pragma once
// HintsTimer: the hint service's inactivity timer, a SimpleTimer in mode Auto.
#include "hints/Runtime/SimpleTimer.h"

namespace Hints {

class HintsTimer : public SimpleTimer {
public:
    // Seconds; 0 or below is stored as 0 (Start then refuses to run).
    explicit HintsTimer(float inactivityInterval) { SetInterval(inactivityInterval); }
};

}  // namespace Hints

ENGINE_TYPE(Hints::HintsTimer, "Hints", "HintsTimer");
