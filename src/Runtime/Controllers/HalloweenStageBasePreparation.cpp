/*
 * Runs the dough stage with a fixed shape: initialisation stops if the run or the view cannot be
 * set up, otherwise it launches the drop and returns.
 */
#include "Runtime/Controllers/HalloweenStageBasePreparation.h"

namespace PizzaGame::Controllers {

engine::Task<> HalloweenStageBasePreparation::OnInitializationAsync(engine::CancellationToken) {
    if (!BeginRun() || !CreateStageView(false)) co_return;
    CreateHalloweenPizzaDoughAsync(Configs::PizzaShape::Pumpkin).Forget();
}

engine::Task<> HalloweenStageBasePreparation::CreateHalloweenPizzaDoughAsync(Configs::PizzaShape shape) {
    _skipButtonView->Value->interactable = false;
    _soundService->Play(_soundConfig->BasePreparingAnyAction);
    _gameModel->CurrentShapeType = shape;
    _homeButtonView->Button->interactable = true;
    // The drop runs on _cts, since the initialisation token is ignored.
    co_await DropDoughAsync(shape, false, _cts.Token());
}

}  // namespace PizzaGame::Controllers
