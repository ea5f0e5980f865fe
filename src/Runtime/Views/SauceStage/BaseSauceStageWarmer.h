#pragma once
// The heater under the sauce bowl. The stage switches it on for every landed
// ingredient that cooks; the first call switches it on (with its sound action),
// later calls only turn the bubbles on for a liquid. Once on, the bubbles stay on
// until the heater is switched off.
//
// SauceStageWarmer turns a knob: it waits _pauseDuration, runs the sound action,
// turns the knob and lights its indicator and sensor. SauceStageStove is driven
// by its animator: it runs the sound action first, fires "Enable" and then waits.
#include <functional>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace PizzaGame::Views::SauceStage {

class BaseSauceStageWarmer : public engine::MonoBehaviour {
public:
    virtual engine::Task<> DisableWarmer(engine::CancellationToken token) = 0;
    virtual engine::Task<> EnableWarmer(engine::CancellationToken token, std::function<void()> soundPlayAction,
                                        bool isLiquid) = 0;

    bool IsEnabled() const { return _isEnabled; }

protected:
    // Bubbles on when they already are or for a liquid.
    static void UpdateBubbles(const engine::Ref<engine::GameObject>& bubbles, bool isLiquid) {
        if (bubbles) bubbles->SetActive(bubbles->activeSelf() || isLiquid);
    }

    bool _isEnabled = false;
};

class SauceStageWarmer : public BaseSauceStageWarmer {
public:
    engine::Task<> DisableWarmer(engine::CancellationToken token) override;
    engine::Task<> EnableWarmer(engine::CancellationToken token, std::function<void()> soundPlayAction,
                                bool isLiquid) override;

    // Template data.
    float _enableRotation = 0.0f;   // the knob's z angle when on, degrees
    float _disableRotation = 0.0f;  // and when off
    float _animationDuration = 0.0f;
    float _pauseDuration = 0.0f;
    engine::Ref<engine::GameObject> _dongleObject;  // the knob
    engine::Ref<engine::GameObject> _indicatorObject;
    engine::Ref<engine::GameObject> _sensorObject;
    engine::Ref<engine::GameObject> _bubbleParticle;
};

class SauceStageStove : public BaseSauceStageWarmer {
public:
    static constexpr int TurnOff = engine::Animator::StringToHash("TurnOff");
    static constexpr int Enable = engine::Animator::StringToHash("Enable");

    engine::Task<> DisableWarmer(engine::CancellationToken token) override;
    engine::Task<> EnableWarmer(engine::CancellationToken token, std::function<void()> soundPlayAction,
                                bool isLiquid) override;

    // Template data.
    float _pauseTurningOff = 0.0f;
    float _pauseDuration = 0.0f;
    engine::Ref<engine::GameObject> _bubbleParticle;
    engine::Ref<engine::Animator> _animator;
};

}  // namespace PizzaGame::Views::SauceStage

ENGINE_TYPE(PizzaGame::Views::SauceStage::BaseSauceStageWarmer, "PizzaGame.Views.SauceStage", "BaseSauceStageWarmer");
ENGINE_TYPE(PizzaGame::Views::SauceStage::SauceStageWarmer, "PizzaGame.Views.SauceStage", "SauceStageWarmer");
ENGINE_TYPE(PizzaGame::Views::SauceStage::SauceStageStove, "PizzaGame.Views.SauceStage", "SauceStageStove");
