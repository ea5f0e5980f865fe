/*
 * Chooses the object to deactivate on waking and switches it off a frame after landing.
 */
#include "Runtime/Views/SauceStage/MuzzleViewEnabled.h"

#include "engine/async/FrameWaits.h"

namespace PizzaGame::Views::SauceStage {

void MuzzleViewEnabled::Awake() {
    MuzzleViewBase::Awake();
    if (!_objectToDisable) _objectToDisable = gameObject();
}

engine::Task<> MuzzleViewEnabled::SetIngredientAsync(engine::CancellationToken token) {
    engine::Ref<MuzzleViewEnabled> self(this);
    co_await engine::DelayFrame(1, engine::PlayerLoopTiming::Update, token);
    // The part may be destroyed during the wait, so self is tested before the member is read.
    if (self && _objectToDisable) _objectToDisable->SetActive(false);
}

}  // namespace PizzaGame::Views::SauceStage
