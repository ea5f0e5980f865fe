/*
 * Tracks the pointer over a control and derives its visual state from that and from whether it may
 * be used. The pointer handlers only set flags; currentSelectionState works out the state on each
 * call, so changes to interactable or to a canvas group show at once.
 */
#include "engine/ui/Selectable.h"

#include "engine/input/PointerEventData.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

bool Selectable::IsInteractable() const {
    if (!interactable) return false;
    for (Transform* t = transform(); t; t = t->parent()) {
        bool stop = false;
        for (CanvasGroup* group : t->gameObject()->GetComponents<CanvasGroup>()) {
            if (!group->enabled()) continue;
            if (!group->interactable) return false;
            // The walk ends only after all groups on this object have been looked at, so another
            // one here can still forbid interaction.
            if (group->ignoreParentGroups) stop = true;
        }
        if (stop) break;
    }
    return true;
}

// The order of the tests is the precedence: a disabled control stays Disabled while held, and a
// held one stays Pressed even when the pointer has left it.
Selectable::SelectionState Selectable::currentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (pointerDown_) return SelectionState::Pressed;
    if (pointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left) return;
    pointerDown_ = true;
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left) return;
    pointerDown_ = false;
}

void Selectable::OnPointerEnter(PointerEventData&) { pointerInside_ = true; }
void Selectable::OnPointerExit(PointerEventData&) { pointerInside_ = false; }

void Selectable::OnDisable() {
    pointerDown_ = false;
    pointerInside_ = false;
}

}  // namespace engine
