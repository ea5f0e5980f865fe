/*
 * Counts clicks against Capacity and signals each time the count gets there.
 */
#include "hints/Runtime/Models/ClickCounterModel.h"

namespace Hints::Models {

ClickCounterModel::ClickCounterModel(std::shared_ptr<Config::HintsConfig> config)
    : Capacity(config->DefaultClicksCapacity()) {}

void ClickCounterModel::Increment() {
    ++_clicksCount;
    if (_clicksCount < Capacity) return;
    // Zeroed before the event, so a handler that reads ClicksCount sees 0.
    _clicksCount = 0;
    OnCountedEvent.Invoke();
    _isCounted = true;
}

void ClickCounterModel::Reset() {
    _clicksCount = 0;
    _isCounted = false;
}

}  // namespace Hints::Models
