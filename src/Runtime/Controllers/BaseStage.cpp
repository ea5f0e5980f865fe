/*
 * Wraps a stage's virtual start and exit in awaitable calls and ties the skip listener to one run:
 * SetSkipAction keeps the button and the handle that ReleaseRun needs to take the listener off.
 */
#include "Runtime/Controllers/BaseStage.h"

#include "engine/di/IObjectResolver.h"

namespace PizzaGame::Controllers {

engine::Task<> BaseStage::InitializeAsync(engine::CancellationToken token) {
    co_await OnInitializationAsync(token);
}

engine::Task<> BaseStage::CompleteAsync(engine::CancellationToken token) {
    co_await OnCompleteAsync(token);
}

engine::Task<> BaseStage::OnCompleteAsync(engine::CancellationToken) { return engine::Task<>::CompletedTask(); }

engine::Task<> BaseStage::OnInitializationAsync(engine::CancellationToken) {
    return engine::Task<>::CompletedTask();
}

void BaseStage::ReleaseRun() {
    // A destroyed button reads as null and is skipped; clearing _skipButton afterwards leaves a
    // second release nothing to remove.
    if (engine::Button* skip = _skipButton.get()) skip->onClick.RemoveListener(_skipListener);
    _skipButton = nullptr;
    CustomDispose();
}

void BaseStage::SetSkipAction(engine::Button& skip, std::function<void()> action) {
    skip.onClick.RemoveAllListeners();
    _skipListener = skip.onClick.AddListener(std::move(action));
    _skipButton = &skip;
}

void BaseStage::Inject(engine::IObjectResolver& resolver) { _gameModel = resolver.Resolve<Models::GameModel>(); }

}  // namespace PizzaGame::Controllers
