#pragma once
// The gate in front of a rating action. A right answer rates: when the network
// is reachable (the platform's flag only, no request) RatedSuccessfully runs,
// otherwise the connection-error screen shows; either way the gate hides. A
// wrong answer does nothing more (a new question with _mayUpdateOnFail, else no
// answers until the gate is shown again). Passed is not raised by this gate.
//
// Both this gate and its connection-error screen are plain screens of their own
// canvas, so a popup can be put in front of them or they in front of a popup.
#include <memory>

#include "ParentalZone/Runtime/BrenvikRateConfiguration.h"
#include "ParentalZone/Runtime/ParentScreen.h"
#include "utility-library/InternetConnection/InternetChecker.h"

namespace PizzaGame::ParentalZone {

class RateParentGateScreen : public ParentScreen {
public:
    void AppRated();
    // Opens the store address of the configuration.
    void GoToStore();

    // Scene data.
    engine::Ref<BaseView> _connectionErrorScreen;
    engine::Ref<BrenvikRateConfiguration> _configuration;

protected:
    void Awakened() override;
    void OnQuizComplete(bool passed) override;
    // A subclass acts on a successful rating here.
    virtual void RatedSuccessfully() {}

private:
    std::unique_ptr<OstrelCore::Utils::InternetConnection::InternetChecker> _internetChecker;
};

}  // namespace PizzaGame::ParentalZone

ENGINE_TYPE(PizzaGame::ParentalZone::RateParentGateScreen, "PizzaGame.ParentalZone", "RateParentGateScreen");
