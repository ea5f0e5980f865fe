#pragma once
// The gate in front of the for-parents screen. One answer, right or wrong,
// closes it (Passed is raised, then the closed actions run, then it hides); only
// a right answer opens the for-parents screen.
#include "ParentalZone/Runtime/ParentScreen.h"
#include "engine/async/Event.h"

namespace PizzaGame::ParentalZone {

class ForParentsParentGateScreen : public ParentScreen {
public:
    // Scene data: actions run when the gate closes, and the screen a right answer opens.
    engine::UIEvent<> _closed;
    engine::Ref<BaseView> _forParentsScreen;

protected:
    void OnQuizComplete(bool passed) override;
};

}  // namespace PizzaGame::ParentalZone

ENGINE_TYPE(PizzaGame::ParentalZone::ForParentsParentGateScreen, "PizzaGame.ParentalZone",
            "ForParentsParentGateScreen");
