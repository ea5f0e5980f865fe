/*
 * Turns a left-button pointer click into an onClick call, provided the button is active and
 * interactable.
 */
#include "engine/ui/Button.h"

#include "engine/input/PointerEventData.h"

namespace engine {

void Button::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left) return;
    Press();
}

void Button::Press() {
    if (!IsActive() || !IsInteractable()) return;
    onClick.Invoke();
}

}  // namespace engine
