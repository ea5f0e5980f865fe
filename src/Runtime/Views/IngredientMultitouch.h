#pragma once
// The topping panel of the final stage: a multi-touch scroll view that can keep
// scrolling with a finger handed over by a topping item (a pull along the panel),
// from SetContinueDrag until DisableScrollingEventData.
#include <memory>

#include "Runtime/Views/ScrollViewMultiTouch.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/PointerEventData.h"

namespace PizzaGame::Extesion {

class IngredientMultitouch : public ScrollViewMultiTouch {
public:
    // Each frame: drags on with the handed-over pointer, if any.
    void Update() override;
    // Remembers the pointer when none is remembered.
    void SetContinueDrag(std::shared_ptr<engine::PointerEventData> eventData);
    // When it is the remembered pointer: ends the drag with it and forgets it.
    void DisableScrollingEventData(const std::shared_ptr<engine::PointerEventData>& eventData);

    const std::shared_ptr<engine::PointerEventData>& ContinueScrollingEventData() const {
        return _continueScrollingEventData;
    }

private:
    std::shared_ptr<engine::PointerEventData> _continueScrollingEventData;
};

}  // namespace PizzaGame::Extesion

ENGINE_TYPE(PizzaGame::Extesion::IngredientMultitouch, "PizzaGame.Extesion", "IngredientMultitouch");
