/*
 * Keeps one handed-over pointer and replays it as a drag on every Update until that same pointer
 * is given back.
 */
#include "Runtime/Views/IngredientMultitouch.h"

namespace PizzaGame::Extesion {

void IngredientMultitouch::Update() {
    if (_continueScrollingEventData) OnDrag(*_continueScrollingEventData);
}

void IngredientMultitouch::SetContinueDrag(std::shared_ptr<engine::PointerEventData> eventData) {
    // The first pointer wins; a second finger is ignored until the first is released.
    if (!_continueScrollingEventData) _continueScrollingEventData = std::move(eventData);
}

void IngredientMultitouch::DisableScrollingEventData(const std::shared_ptr<engine::PointerEventData>& eventData) {
    if (!eventData || eventData != _continueScrollingEventData) return;
    // The local copy keeps the event data alive throughout OnEndDrag.
    std::shared_ptr<engine::PointerEventData> pointer = _continueScrollingEventData;
    OnEndDrag(*pointer);
    _continueScrollingEventData.reset();
}

}  // namespace PizzaGame::Extesion
