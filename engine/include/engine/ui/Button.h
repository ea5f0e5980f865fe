#pragma once
// A clickable control: a click (press and release over it without a drag, see
// EventSystem) of the left button or a finger invokes onClick while the button is
// active and interactable. onClick runs its persistent listeners, then its runtime
// listeners, over a snapshot: a listener added during a click runs from the next
// click on, and one removed during a click still runs in it.
#include "engine/async/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    UIEvent<> onClick;

    void OnPointerClick(PointerEventData& eventData) override;
    // What a click does (also for code that presses the button itself).
    void Press();
};

}  // namespace engine
