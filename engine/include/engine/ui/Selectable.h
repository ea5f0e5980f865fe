#pragma once
// Base of the controls a child presses (Button). It is interactable when its own
// flag is on and every CanvasGroup above allows interaction (see CanvasGroup). It
// takes the pointer's press (OnPointerDown) so that a drag of a parent scroll view
// releases it (see EventSystem), and tracks whether it is pressed and hovered.
#include "engine/input/EventInterfaces.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {

class Graphic;

class Selectable : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    enum class SelectionState { Normal, Highlighted, Pressed, Disabled };

    bool interactable = true;
    Ref<Graphic> targetGraphic;

    // The flag and the canvas groups above.
    bool IsInteractable() const;
    bool IsActive() const { return isActiveAndEnabled(); }
    SelectionState currentSelectionState() const;
    bool isPointerDown() const { return pointerDown_; }
    bool isPointerInside() const { return pointerInside_; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnDisable() override;

private:
    bool pointerDown_ = false;
    bool pointerInside_ = false;
};

}  // namespace engine
