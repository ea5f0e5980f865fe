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

void BaseStage::Inject(engine::IObjectResolver& resolver) { _gameModel = resolver.Resolve<Models::GameModel>(); }

}  // namespace PizzaGame::Controllers
