#pragma once
// A plain screen of the parents' area with no behaviour of its own (the
// connection-error screen, for one).
#include "ParentalZone/Runtime/BaseView.h"

namespace PizzaGame::ParentalZone {

class DefaultScreen : public BaseView {
protected:
    void OnHide() override {}
    void OnShow() override {}
};

}  // namespace PizzaGame::ParentalZone

ENGINE_TYPE(PizzaGame::ParentalZone::DefaultScreen, "PizzaGame.ParentalZone", "DefaultScreen");
