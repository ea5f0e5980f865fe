/*
 * Turns a right answer into a rating attempt: OnQuizComplete calls AppRated, which asks the
 * checker made in Awakened for the network state. GoToStore is a separate step that this path does
 * not call.
 */
#include "ParentalZone/Runtime/RateParentGateScreen.h"

#include "engine/scene/Application.h"

namespace PizzaGame::ParentalZone {

void RateParentGateScreen::Awakened() {
    _internetChecker = std::make_unique<OstrelCore::Utils::InternetConnection::InternetChecker>();
}

void RateParentGateScreen::OnQuizComplete(bool passed) {
    if (passed) AppRated();
}

void RateParentGateScreen::AppRated() {
    // Without a checker, as before Awakened has run, this counts as no network.
    if (_internetChecker && _internetChecker->IsNetworkReachable())
        RatedSuccessfully();
    else if (_connectionErrorScreen)
        _connectionErrorScreen->Show();
    Hide();
}

void RateParentGateScreen::GoToStore() {
    if (_configuration) engine::Application::OpenURL(_configuration->StoreURL());
}

}  // namespace PizzaGame::ParentalZone
