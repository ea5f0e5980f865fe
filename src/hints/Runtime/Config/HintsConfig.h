#pragma once
// HintsConfig: the hint system's settings asset. Authored content builds one and
// hands it to UseHints; every value has the default the hint system expects when
// the author leaves it alone. Times are seconds of game time.
#include <utility>

#include "engine/core/TypeRegistry.h"
#include "engine/scene/Prefab.h"

namespace Hints::Config {

class HintsConfig {
public:
    HintsConfig() = default;
    explicit HintsConfig(engine::Prefab hintTemplate, float tweenAnimationTime = 1.0f,
                         float defaultInactivityInterval = 3.0f, int defaultClicksCapacity = 4,
                         float minMoveTime = 0.1f)
        : _hintTemplate(std::move(hintTemplate)),
          _tweenAnimationTime(tweenAnimationTime),
          _defaultInactivityInterval(defaultInactivityInterval),
          _defaultClicksCapacity(defaultClicksCapacity),
          _minMoveTime(minMoveTime) {}

    // The template of the one hint hand of a scope (its root holds a HintView).
    const engine::Prefab& HintTemplate() const { return _hintTemplate; }
    // Duration of a drag or move gesture that has no duration of its own.
    float TweenAnimationTime() const { return _tweenAnimationTime; }
    // Inactivity before a hint: the hints timer's interval and the game's delay.
    float DefaultInactivityInterval() const { return _defaultInactivityInterval; }
    // Clicks the click counter counts before it raises its event.
    int DefaultClicksCapacity() const { return _defaultClicksCapacity; }
    // Lower bound of every move of the hint hand.
    float MinMoveTime() const { return _minMoveTime; }

private:
    engine::Prefab _hintTemplate;
    float _tweenAnimationTime = 1.0f;
    float _defaultInactivityInterval = 3.0f;
    int _defaultClicksCapacity = 4;
    float _minMoveTime = 0.1f;
};

}  // namespace Hints::Config

ENGINE_TYPE(Hints::Config::HintsConfig, "Hints.Config", "HintsConfig");
