/*
 * Picks the object to deactivate on waking and switches it off a frame after landing.
 */
#include "Runtime/Views/SauceStage/EnabledIngredient.h"

#include "engine/async/FrameWaits.h"

namespace PizzaGame::Views::SauceStage {

void EnabledIngredient::Awake() {
    BaseIngredient::Awake();
    if (!_objectToDisable) _objectToDisable = gameObject();
}

engine::Task<> EnabledIngredient::SetIngredientAsync(engine::CancellationToken token) {
    engine::Ref<EnabledIngredient> self(this);
    co_await engine::DelayFrame(1, engine::PlayerLoopTiming::Update, token);
    // The ingredient may be destroyed during the wait, so self is tested before the member is
    // read.
    if (self && _objectToDisable) _objectToDisable->SetActive(false);
}

}  // namespace PizzaGame::Views::SauceStage
