/*
 * Runs a dough stage in which a spoon carries batter from a plate into a waffle iron.
 * Initialisation builds the view, starts its parts' appearances without waiting for them and
 * subscribes; after that the views' events drive the stage. A filled iron ends the hint and starts
 * the delayed sound, and a cooked waffle ends in the base's SkipStage. The subscriptions are
 * undone in UnsubscribeWaffleViews, run by both the next initialisation and CustomDispose.
 */
#include "Runtime/Controllers/WaffleStageBasePreparation.h"

#include "engine/async/FrameWaits.h"
#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"

namespace PizzaGame::Controllers {

using Views::DoughStage::PizzaViewWaffleStage;

engine::Task<> WaffleStageBasePreparation::OnInitializationAsync(engine::CancellationToken token) {
    // Must come before the reference is cleared: the old iron and spoon are found through it, and
    // their handlers would otherwise stay attached.
    UnsubscribeWaffleViews();
    _waffleStagePizzaView = {};
    if (!BeginRun()) co_return;
    _waffleStagePizzaView = engine::Instantiate<PizzaViewWaffleStage>(_visualBundle->WaffleStagePizzaView, nullptr);
    PizzaViewWaffleStage* view = _waffleStagePizzaView.get();
    // All three parts are checked before any wiring, because the code below dereferences them
    // unconditionally.
    if (!view || !view->WaffleIronView || !view->DoughPlateView || !view->WaffleIronSpoonView) {
        engine::Debug::LogErrorFormat(
            "The dough stage bundle of {0} needs a WaffleStagePizzaView template with a PizzaViewWaffleStage, its "
            "WaffleIron, DoughPlate and WaffleIronSpoon",
            KindName());
        co_return;
    }
    const Configs::DoughIngredient flavour = _gameModel->CurrentIngredientType;
    auto& iron = *view->WaffleIronView;
    auto& spoon = *view->WaffleIronSpoonView;
    iron.AppearAsync(flavour, token).Forget();
    view->DoughPlateView->AppearAsync(flavour, token).Forget();
    spoon.SetWaffleMaker(&iron);
    spoon.SetDoughPlate(view->DoughPlateView.get());
    spoon.AppearAsync(flavour, token).Forget();

    iron.WaffleCooked.Add(this, &WaffleStageBasePreparation::CheckIfCanCompleteTheStage);
    iron.WaffleMakerFilled.Add(this, &WaffleStageBasePreparation::DisableHint);
    iron.WaffleMakerFilled.Add(this, &WaffleStageBasePreparation::StartCookingSound);
    // The cast fixes the base class as the subscriber; the Remove in UnsubscribeWaffleViews names
    // the same object and method pair, so change both together.
    spoon.SpoonDraggedStateChanged.Add(static_cast<BasePreparationStage*>(this), &BasePreparationStage::SetButtonInteractable);
    _resolver->Inject(&spoon);

    SetButtonInteractable(true);
    AddSpoonDragAction();
    _pizzaHintServiceProxy->EnableHint();
}

void WaffleStageBasePreparation::CheckIfCanCompleteTheStage() { SkipStage(); }

void WaffleStageBasePreparation::AddSpoonDragAction() {
    auto& view = *_waffleStagePizzaView;
    auto& spoon = *view.WaffleIronSpoonView;
    // Chosen at the moment of the call: an empty spoon is led to the plate, a filled one to the
    // iron.
    engine::Transform* target =
        spoon.IsSpoonFilled() ? view.WaffleIronView->transform() : view.DoughPlateView->transform();
    _pizzaHintServiceProxy->AddDragHintAction(spoon.gameObject()->name, spoon.transform(), target);
}

void WaffleStageBasePreparation::DisableHint() {
    _pizzaHintServiceProxy->RemoveAllHintAction();
    _pizzaHintServiceProxy->DisableHint();
}

void WaffleStageBasePreparation::StartCookingSound() {
    PlayCookingSoundAsync(_waffleStagePizzaView->WaffleIronView->AnimationPause(), _cts.Token()).Forget();
}

engine::Task<> WaffleStageBasePreparation::PlayCookingSoundAsync(float pause, engine::CancellationToken token) {
    engine::Ref<WaffleStageBasePreparation> self(this);
    co_await engine::Delay(pause, token);
    // The stage may be gone or completed after the wait. With a pause of 2 seconds and a skip
    // after 1, the token is cancelled and nothing plays.
    if (!self || token.IsCancellationRequested()) co_return;
    _soundService->Play(_soundConfig->WaffleIron);
}

engine::Task<> WaffleStageBasePreparation::OnCompleteAsync(engine::CancellationToken token) {
    _stageCompleted = true;
    DisableHint();
    SetButtonInteractable(false);
    _skipButtonView->Value->onClick.RemoveAllListeners();
    // A cooking sound still waiting (skip during the iron's pause) never plays.
    if (!_cts.IsDisposed()) _cts.Cancel();
    // Cancelling covers only a sound not yet started; one already playing needs this Stop.
    _soundService->Stop(_soundConfig->WaffleIron);
    _soundService->Play(_soundConfig->ObjectDisappearance);

    engine::Ref<WaffleStageBasePreparation> self(this);
    engine::Ref<PizzaViewWaffleStage> view = _waffleStagePizzaView;
    // Uses the caller's token, since the stage's own was just cancelled and would cut the exit
    // short.
    if (view) co_await view->HideStageAsync(token);
    if (!self) co_return;
    if (view) view->gameObject()->SetActive(false);
    _skipButtonView->Value->onClick.RemoveAllListeners();
}

void WaffleStageBasePreparation::CustomDispose() {
    if (!_isInitialized || _runReleased) return;
    UnsubscribeWaffleViews();
    BasePreparationStage::CustomDispose();
}

void WaffleStageBasePreparation::UnsubscribeWaffleViews() {
    PizzaViewWaffleStage* view = _waffleStagePizzaView.get();
    // The parts are tested one by one because a view that failed the initialisation check stays in
    // the field, perhaps with an iron but no spoon.
    if (!view) return;
    if (auto* iron = view->WaffleIronView.get()) {
        iron->WaffleCooked.Remove(this, &WaffleStageBasePreparation::CheckIfCanCompleteTheStage);
        iron->WaffleMakerFilled.Remove(this, &WaffleStageBasePreparation::DisableHint);
        iron->WaffleMakerFilled.Remove(this, &WaffleStageBasePreparation::StartCookingSound);
    }
    if (auto* spoon = view->WaffleIronSpoonView.get())
        spoon->SpoonDraggedStateChanged.Remove(static_cast<BasePreparationStage*>(this),
                                                &BasePreparationStage::SetButtonInteractable);
}

}  // namespace PizzaGame::Controllers
