/*
 * Toggles the overlay through its root reference, looked up on each call.
 */
#include "Runtime/Menu/ParentZoneView.h"

namespace PizzaGame::Menu {

void ParentZoneView::SetActive(bool state) {
    if (engine::GameObject* root = _root.get()) root->SetActive(state);
}

}  // namespace PizzaGame::Menu
