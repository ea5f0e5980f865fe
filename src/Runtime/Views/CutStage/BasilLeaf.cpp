/*
 * Picks the leaf's own object as the one to hide when the template names none, so
 * SetIngredientAsync has a target once Awake has run.
 */
#include "Runtime/Views/CutStage/BasilLeaf.h"

#include "engine/async/FrameWaits.h"

namespace PizzaGame::Views::CutStage {

void BasilLeaf::Awake() {
    DraggableItemView::Awake();
    if (!_objectToDisable) _objectToDisable = gameObject();
}

engine::Task<> BasilLeaf::SetIngredientAsync(engine::CancellationToken token) {
    engine::Ref<BasilLeaf> self(this);
    co_await engine::Yield(token);
    // The leaf can be destroyed during the one-frame wait, so self is tested before its field is
    // read.
    if (self && _objectToDisable) _objectToDisable->SetActive(false);
}

}  // namespace PizzaGame::Views::CutStage
