/*
 * Lays out the topping panels, creates the pizza and runs the timed moves of panels, pizza and
 * shovel. The moves share AwaitMove, which ties a tween to the cancellation token; panel moves add
 * the switching of scroll view and panel object around it. The pizza must exist before
 * MovePizzaToCenterAsync, and MovePizzaInBakeAsync must run before ReturnPizzaFromBakeAsync,
 * because it stores the position to return to.
 */
#include "Runtime/Views/FinalStage/ViewFinalStage.h"

#include "Runtime/Utils/TweenExtensions.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"

namespace PizzaGame::Views::FinalStage {

// Buttons count at their enlarged size, while borders and gaps are not scaled. For 4 buttons with
// itemScale 100, borderOffsets 20 and itemSpace 10: 100 × 4 × 3 + 40 + 10 × 3 = 1270.
float ViewFinalStage::PanelContentHeight(int count, float itemScale, float borderOffsets, float itemSpace) {
    const auto n = static_cast<float>(count);
    return itemScale * n * static_cast<float>(DragItemScaleMultiplayer) + 2.0f * borderOffsets + itemSpace * (n - 1.0f);
}

void ViewFinalStage::SetIngredientsPositions(const std::vector<engine::Ref<DragItem>>& items) {
    LayOut(items, _spawnRoot);
}

void ViewFinalStage::SetSecondIngredients(const std::vector<engine::Ref<DragItem>>& items) {
    LayOut(items, _secondSpawnRoot);
}

void ViewFinalStage::LayOut(const std::vector<engine::Ref<DragItem>>& items,
                            const engine::Ref<engine::RectTransform>& root) {
    const auto scale = static_cast<float>(DragItemScaleMultiplayer);
    for (const engine::Ref<DragItem>& item : items) {
        if (!item) continue;
        // Reparenting keeps the world pose and may therefore change the local scale, so the fixed
        // local scale is set after it.
        item->transform()->SetParent(root.get(), true);
        item->transform()->SetLocalScale(engine::Vector3(scale, scale, scale));
    }
    // Uses the full list size, so an empty reference skipped above still takes up one button's
    // height.
    const float height =
        PanelContentHeight(static_cast<int>(items.size()), _itemScale, _borderOffsets, _itemSpace);
    // A width delta of 0 makes a horizontally stretched root as wide as its parent; only the
    // height follows the content.
    root->SetSizeDelta(engine::Vector2(0.0f, height));
}

void ViewFinalStage::InstantiatePizzaByType(Configs::PizzaShape shape,
                                            const Configs::PizzaFinalStageVisualBundle& bundle) {
    // The search stops at the first match, so a later entry with the same shape is never used.
    for (const Configs::FinalPizzaWithType& entry : bundle.PizzaViews) {
        if (entry.PizzaShape != shape) continue;
        _currentPizza = engine::Instantiate<PizzaTap>(entry.PizzaTemplate, _pizzaRoot.get());
        return;
    }
}

engine::Task<> ViewFinalStage::AwaitMove(engine::Tween tween, engine::CancellationToken token) {
    engine::Task<> moving = Utils::TweenExtensions::AwaitForCompleteWithKilling(tween, token);
    co_await moving;
}

// Static, with its references taken by value: the coroutine holds its own copies and needs nothing
// from the view after the await, even if the view is destroyed meanwhile.
engine::Task<> ViewFinalStage::MovePanelAsync(engine::Ref<engine::RectTransform> panel,
                                              engine::Ref<Extesion::IngredientMultitouch> scrollView,
                                              engine::Ref<engine::RectTransform> point, bool show,
                                              engine::CancellationToken token, float duration) {
    // Scrolling is off before the tween starts, so the child cannot scroll a panel that is still
    // sliding. The scroll view, panel and point must all be present at this moment.
    scrollView->SetEnabled(false);
    engine::Tweener move = engine::DOMove(panel.get(), point->position(), duration);
    engine::Task<> moving = AwaitMove(move, token);
    co_await moving;
    if (show) {
        // Checked again because the scene may have gone during the move.
        if (scrollView) scrollView->SetEnabled(true);
    } else if (panel) {
        // A hidden panel keeps its scroll view disabled as well. Showing it again does not
        // reactivate the object; ShowPanelAsync and ShowSecondPanelAsync expect an active panel.
        panel->gameObject()->SetActive(false);
    }
}

engine::Task<> ViewFinalStage::ShowPanelAsync(engine::CancellationToken token, float duration) {
    return MovePanelAsync(_scrollBarPanel, _scrollView, _showPanelPoint, true, token, duration);
}

engine::Task<> ViewFinalStage::HidePanelAsync(engine::CancellationToken token, float duration) {
    return MovePanelAsync(_scrollBarPanel, _scrollView, _hidePanelPoint, false, token, duration);
}

engine::Task<> ViewFinalStage::ShowSecondPanelAsync(engine::CancellationToken token, float duration) {
    // Both panels use the same show and hide points, so the first should be hidden before the
    // second is shown in its place.
    return MovePanelAsync(_secondScrollBarPanel, _secondScrollView, _showPanelPoint, true, token, duration);
}

engine::Task<> ViewFinalStage::HideSecondPanelAsync(engine::CancellationToken token, float duration) {
    return MovePanelAsync(_secondScrollBarPanel, _secondScrollView, _hidePanelPoint, false, token, duration);
}

engine::Task<> ViewFinalStage::MovePizzaToCenterAsync(engine::CancellationToken token, float duration) {
    // Moves the pizza object itself in world space, not the holder that the oven moves carry.
    return AwaitMove(engine::DOMove(_currentPizza->transform(), engine::Vector3::zero, duration), token);
}

engine::Task<> ViewFinalStage::MoveShovelToPizzaAsync(engine::CancellationToken token, float duration) {
    // The target is read once, at the call; moving the point afterwards does not redirect the
    // shovel.
    return AwaitMove(engine::DOMove(_pizzaShovel.get(), _shovelBelowPizzaPosition->position(), duration), token);
}

engine::Task<> ViewFinalStage::MovePizzaInBakeAsync(engine::CancellationToken token, float duration) {
    // Must be read before the tween changes it. A second call made while the holder is in the oven
    // would store the oven position as the one to return to.
    _defaultPizzaPosition = _pizzaTransform->localPosition();
    engine::Tweener move = engine::DOLocalMove(_pizzaTransform.get(), _bakePoint->position(), duration);
    move.SetEase(engine::Ease::Linear);
    // A local copy, so that switching the mask off after the await does not read a member of a
    // view that may be gone.
    engine::Ref<engine::SpriteMask> mask = _shovelMask;
    engine::Task<> moving = AwaitMove(move, token);
    co_await moving;
    // The mask stays on for the whole way in and goes off only once the move has been awaited.
    if (mask) mask->SetEnabled(false);
}

engine::Task<> ViewFinalStage::ReturnPizzaFromBakeAsync(engine::CancellationToken token, float duration) {
    // Both ends are local positions here, so the holder returns to its start under the same
    // parent.
    engine::Tweener move = engine::DOLocalMove(_pizzaTransform.get(), _defaultPizzaPosition, duration);
    move.SetEase(engine::Ease::Linear);
    return AwaitMove(move, token);
}

engine::Task<> ViewFinalStage::MoveShovelBackAsync(engine::CancellationToken token, float duration) {
    // Tweens the local position, whereas MoveShovelToPizzaAsync works in world space.
    return AwaitMove(engine::DOLocalMove(_pizzaShovel.get(), _shovelHidePosition->position(), duration), token);
}

}  // namespace PizzaGame::Views::FinalStage
