#pragma once
// The preparation stage of the ice cream: before any ingredient can be dragged,
// a panel of three buttons asks for the dough's flavour (circle: vanilla,
// square: strawberry, flower: chocolate). The choice goes to
// GameModel::CurrentIngredientType (the waffle dough reads it), puts that
// flavour's ingredient on the table and gives the bowl that flavour's pictures;
// from then on the stage plays as the preparation stage.
//
// The bundle holds one ingredient per flavour, Id the flavour's name, authored
// inactive, among the common ones; the bowl is a
// PreparingStageBowlViewWithSelection.
//
// Decisions:
//  - Only the ingredients on the table get drag hints: those of the flavours not
//    chosen stay hidden, and a hint for them would drag the hand over nothing.
//  - The first flavour tap removes every button listener before it waits, so a
//    second tap is not heard.
//  - Missing content (no selection view or panel, a bowl without flavours, no
//    ingredient of the chosen flavour) logs an error naming it and ends the step.
#include "Runtime/Configs/DoughIngredient.h"
#include "Runtime/Controllers/PreparationStage.h"
#include "Runtime/Utils/ItemDragController.h"
#include "Runtime/Views/DoughStage/PizzaSelectionPanel.h"
#include "Runtime/Views/PreparingStage/PreparingStageBowlViewWithSelection.h"
#include "Runtime/Views/PreparingStage/PreparingStageSelection.h"
#include "engine/core/TypeRegistry.h"

namespace PizzaGame::Controllers {

class PreparationStageWithSelection : public PreparationStage {
public:
    // Builds the stage and shows the flavour panel; completes at once.
    engine::Task<> OnInitializationAsync(engine::CancellationToken token) override;
    void CustomDispose() override;

    void ShowSelectionPanel();
    void AddShapeSelectionHintAction();
    // Stores the flavour, hides the panel and puts the flavour's ingredient on the table.
    engine::Task<> HandleIngredientButtonClicked(Configs::DoughIngredient flavour);
    void UnsubscribeActionOnPizzaTap();

    // Queries.
    const engine::Ref<Views::PreparingStage::PreparingStageSelection>& SelectionView() const { return _selectionView; }
    const engine::Ref<Views::DoughStage::PizzaSelectionPanel>& IngredientSelectionPanel() const {
        return _ingredientSelectionPanel;
    }

private:
    std::shared_ptr<Utils::ItemDragController> _dragController;
    engine::Ref<Views::DoughStage::PizzaSelectionPanel> _ingredientSelectionPanel;
    engine::Ref<Views::PreparingStage::PreparingStageBowlViewWithSelection> _bowlWithSelectionView;
    engine::Ref<Views::PreparingStage::PreparingStageSelection> _selectionView;
};

}  // namespace PizzaGame::Controllers

ENGINE_TYPE(PizzaGame::Controllers::PreparationStageWithSelection, "PizzaGame.Controllers",
            "PreparationStageWithSelection");
