/*
 * Ends the gate on a single answer, telling its listeners before its own hide and the next
 * screen's show begin.
 */
#include "ParentalZone/Runtime/ForParentsParentGateScreen.h"

namespace PizzaGame::ParentalZone {

void ForParentsParentGateScreen::OnQuizComplete(bool passed) {
    Passed.Invoke(passed);
    _closed.Invoke();
    Hide();
    if (passed && _forParentsScreen) _forParentsScreen->Show();
}

}  // namespace PizzaGame::ParentalZone
