#pragma once
// ClickCounterModel: counts clicks up to a capacity and then raises OnCountedEvent,
// starting again from zero. Part of the hint service's interface; the game does not
// count clicks.
#include <memory>

#include "engine/async/Event.h"
#include "engine/core/TypeRegistry.h"
#include "engine/di/Dependencies.h"
#include "hints/Runtime/Config/HintsConfig.h"

namespace Hints::Models {

class ClickCounterModel {
public:
    using Dependencies = engine::TypeList<std::shared_ptr<Config::HintsConfig>>;

    // Capacity starts at the config's DefaultClicksCapacity.
    explicit ClickCounterModel(std::shared_ptr<Config::HintsConfig> config);

    // Raised when the count reaches the capacity (before IsCounted is set).
    engine::Event<> OnCountedEvent;

    int Capacity = 0;
    int ClicksCount() const { return _clicksCount; }
    bool IsCounted() const { return _isCounted; }

    // One click; at the capacity or beyond: count back to 0, the event, then IsCounted.
    void Increment();
    // Count 0 and IsCounted false.
    void Reset();

private:
    int _clicksCount = 0;
    bool _isCounted = false;
};

}  // namespace Hints::Models

ENGINE_TYPE(Hints::Models::ClickCounterModel, "Hints.Models", "ClickCounterModel");
