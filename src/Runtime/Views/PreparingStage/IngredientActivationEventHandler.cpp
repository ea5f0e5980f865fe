/*
 * Routes a named animation event to a replaceable callback.
 */
#include "Runtime/Views/PreparingStage/IngredientActivationEventHandler.h"

namespace PizzaGame::Views::PreparingStage {

IngredientActivationEventHandler::IngredientActivationEventHandler() {
    // The action is looked up when the event fires, so SetAction may come after construction.
    RegisterAnimationEvent(ActivateIngredientEvent, [this] { ActivateIngredient(); });
}

void IngredientActivationEventHandler::ActivateIngredient() {
    if (_actionToActivate) _actionToActivate();
}

}  // namespace PizzaGame::Views::PreparingStage
