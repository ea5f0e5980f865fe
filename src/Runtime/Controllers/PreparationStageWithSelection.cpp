/*
 * Puts a flavour question in front of the ordinary preparation stage. Initialisation builds the
 * inherited views and wires their drag handlers, but leaves the ingredients untouchable and shows
 * a panel with its own tap hint. Tapping a button runs HandleIngredientButtonClicked, which swaps
 * that hint for the drag hints, hands the flavour to the model and the bowl, puts the matching
 * ingredient on the table and only then lets dragging begin. After that the inherited handlers
 * carry the stage to its end.
 */
#include "Runtime/Controllers/PreparationStageWithSelection.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"

namespace PizzaGame::Controllers {

using Configs::DoughIngredient;

engine::Task<> PreparationStageWithSelection::OnInitializationAsync(engine::CancellationToken) {
    BeginRun();
    SetButtonsInteractable(false);
    // Emptied before anything can fail, so a run that ends early leaves no panel or bowl of an
    // earlier run for the code that tests these fields.
    _ingredientSelectionPanel = {};
    _bowlWithSelectionView = {};
    CreateStageViews();
    _selectionView = engine::Instantiate<Views::PreparingStage::PreparingStageSelection>(
        _visualBundle->PreparingStageSelectionView, _lifetimeScope->transform());
    // The cast has to follow CreateStageViews, which makes the bowl. A null result is not reported
    // here but at the flavour tap.
    _bowlWithSelectionView = engine::RefCast<Views::PreparingStage::PreparingStageBowlViewWithSelection>(_bowlView);
    if (_selectionView) _ingredientSelectionPanel = _selectionView->IngredientSelectionPanel;
    if (!_ingredientSelectionPanel) {
        engine::Debug::LogErrorFormat(
            "The preparation stage bundle of {0} needs a PreparingStageSelectionView template with a "
            "PreparingStageSelection and its PizzaSelectionPanel",
            engine::TypeRegistry::EnumName(_gameplayConfig->PizzaType));
        co_return;
    }
    _resolver->Inject(_ingredientSelectionPanel.get());
    _dragController = _resolver->Resolve<Utils::ItemDragController>();
    WireStageViews();
    ShowSelectionPanel();
    AddShapeSelectionHintAction();
}

void PreparationStageWithSelection::ShowSelectionPanel() {
    SetActiveIngredientsCollider(false);
    // The buttons in their order (circle, square, flower) are Vanilla, Strawberry and Chocolate.
    engine::Ref<PreparationStageWithSelection> self(this);
    _ingredientSelectionPanel->AddButtonListeners([self](int choice) {
        if (self) self->HandleIngredientButtonClicked(static_cast<DoughIngredient>(choice)).Forget();
    });
    SetButtonsInteractable(false);
    _soundService->Play(_soundConfig->ObjectAppearance);
    _ingredientSelectionPanel->ShowAsync(_cts.Token()).Forget();
    _pizzaHintServiceProxy->EnableHint();
}

void PreparationStageWithSelection::AddShapeSelectionHintAction() {
    _ingredientSelectionPanel->AddTapHint(*_pizzaHintServiceProxy);
}

engine::Task<> PreparationStageWithSelection::HandleIngredientButtonClicked(DoughIngredient flavour) {
    engine::Ref<PreparationStageWithSelection> self(this);
    // The token is copied before the wait: a new run renews _cts, and asking it again afterwards
    // would give the new run's token instead of this one's.
    engine::CancellationToken token = _cts.Token();
    engine::Ref<Views::DoughStage::PizzaSelectionPanel> panel = _ingredientSelectionPanel;
    _pizzaHintServiceProxy->OnRightAction();
    _pizzaHintServiceProxy->RemoveHintAction(panel->gameObject()->name);
    _soundService->Play(_soundConfig->BasePreparingAnyAction);
    _gameModel->CurrentIngredientType = flavour;
    UnsubscribeActionOnPizzaTap();

    co_await panel->HideAsync(token);
    if (!self || token.IsCancellationRequested()) co_return;
    _homeButtonView->Button->interactable = true;

    const std::string kind = engine::TypeRegistry::EnumName(_gameplayConfig->PizzaType);
    const std::string name = engine::TypeRegistry::EnumName(flavour);
    if (!_bowlWithSelectionView) {
        engine::Debug::LogErrorFormat("The preparation stage of {0} needs a PreparingStageBowlViewWithSelection bowl",
                                      kind);
        co_return;
    }
    _bowlWithSelectionView->SetSelectedIngredients(flavour);

    Ingredient* chosen = nullptr;
    for (const auto& ingredient : _ingredientsViews)
        if (!chosen && ingredient && ingredient->Id == name) chosen = ingredient.get();
    if (!chosen) {
        engine::Debug::LogErrorFormat("The preparation stage of {0} has no ingredient \"{1}\" for the chosen flavour",
                                      kind, name);
        co_return;
    }
    chosen->SetActive(true);

    SetButtonsInteractable(true);
    SetActiveIngredientsCollider(true);
    // Follows the activation above because RegisterHintActions skips inactive ingredients; run
    // earlier, the chosen flavour would get no drag hint.
    RegisterHintActions();
    _pizzaHintServiceProxy->EnableHint();
}

void PreparationStageWithSelection::UnsubscribeActionOnPizzaTap() {
    if (_ingredientSelectionPanel) _ingredientSelectionPanel->RemoveButtonListeners();
}

void PreparationStageWithSelection::CustomDispose() {
    // The base method has the same effect only once but returns nothing, so the test is repeated
    // here, before the base call, to keep the second step to one run as well.
    if (!_isInitialized || _runReleased) return;
    PreparationStage::CustomDispose();
    UnsubscribeActionOnPizzaTap();
}

}  // namespace PizzaGame::Controllers
