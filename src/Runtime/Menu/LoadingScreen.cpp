/*
 * Switches the overlay's root on before, or off after, one shared wait that listens to two
 * cancellation tokens; an unset root skips the switching but not the wait.
 */
#include "Runtime/Menu/LoadingScreen.h"

#include "engine/async/CancellationTokenSource.h"
#include "engine/async/FrameWaits.h"

namespace PizzaGame::Menu {

engine::Task<> LoadingScreen::ShowAsync(engine::CancellationToken token) {
    if (_root) _root->SetActive(true);
    co_await WaitAsync(token);
}

engine::Task<> LoadingScreen::HideAsync(engine::CancellationToken token) {
    co_await WaitAsync(token);
    if (_root) _root->SetActive(false);
}

engine::Task<> LoadingScreen::WaitAsync(engine::CancellationToken token) {
    engine::CancellationTokenSource linked =
        engine::CancellationTokenSource::CreateLinkedTokenSource(token, GetCancellationTokenOnDestroy());
    try {
        co_await engine::Delay(Duration, linked.Token());
    } catch (...) {
        linked.Dispose();
        // Passed on, so a cancelled wait keeps HideAsync from reaching its SetActive(false).
        throw;
    }
    linked.Dispose();
}

}  // namespace PizzaGame::Menu
