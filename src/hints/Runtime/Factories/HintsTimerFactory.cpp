/*
 * Creates each timer from the configured interval and keeps a shared reference, so Dispose also
 * reaches timers their users have dropped.
 */
#include "hints/Runtime/Factories/HintsTimerFactory.h"

namespace Hints::Factories {

std::shared_ptr<HintsTimer> HintsTimerFactory::Get() {
    auto timer = std::make_shared<HintsTimer>(_hintsConfig->DefaultInactivityInterval());
    _disposables.push_back(timer);
    return timer;
}

void HintsTimerFactory::Dispose() {
    for (auto& timer : _disposables)
        if (timer) timer->Dispose();
}

}  // namespace Hints::Factories
