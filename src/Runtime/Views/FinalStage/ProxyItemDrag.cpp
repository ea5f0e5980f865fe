/*
 * Keeps the list of toppings being dragged and derives the panels' state from it: each begin or
 * complete call updates the list, then reapplies frozen or free to all panels. Scroll hand-over is
 * separate and goes only to the panel picked by _currentScroll. Initialize supplies the panels;
 * before it the calls find no panel to act on.
 */
#include "Runtime/Views/FinalStage/ProxyItemDrag.h"

#include <algorithm>

namespace PizzaGame::Views::FinalStage {

ProxyItemDrag& ProxyItemDrag::Initialize(std::vector<engine::Ref<Extesion::IngredientMultitouch>> scrollViews) {
    _scrollView = std::move(scrollViews);
    return *this;
}

bool ProxyItemDrag::IsDragged(const DragItem* item) const {
    // The null test comes first so that a null argument cannot match a listed reference whose
    // topping has been destroyed.
    return item && std::any_of(_dragItems.begin(), _dragItems.end(),
                               [item](const engine::Ref<DragItem>& listed) { return listed.get() == item; });
}

int ProxyItemDrag::DragItemCount() const {
    return static_cast<int>(std::count_if(_dragItems.begin(), _dragItems.end(),
                                          [](const engine::Ref<DragItem>& listed) { return listed != nullptr; }));
}

void ProxyItemDrag::ItemDragBegin(DragItem* item) {
    if (item && !IsDragged(item)) _dragItems.emplace_back(item);
    DeactivateScrollView();
}

void ProxyItemDrag::ItemDragComplete(DragItem* item) {
    // Also drops references to destroyed toppings, so the list does not grow with dead entries.
    std::erase_if(_dragItems, [item](const engine::Ref<DragItem>& listed) { return !listed || listed.get() == item; });
    DeactivateScrollView();
}

void ProxyItemDrag::DeactivateScrollView() {
    // Depends on the live count, not on the topping just released: with two toppings held,
    // dropping one leaves 1 and the panels stay frozen until the second is dropped.
    const bool frozen = DragItemCount() > 0;
    for (const auto& panel : _scrollView) {
        if (!panel) continue;
        // Ends leftover motion before the panel is disabled.
        if (frozen) panel->StopMovement();
        panel->SetEnabled(!frozen);
    }
}

Extesion::IngredientMultitouch* ProxyItemDrag::CurrentPanel() const {
    // With a single panel, index 1 after ChangeToSecondScroll is out of range and gives null,
    // which callers treat as nothing to do.
    if (_currentScroll < 0 || _currentScroll >= static_cast<int>(_scrollView.size())) return nullptr;
    return _scrollView[static_cast<std::size_t>(_currentScroll)].get();
}

void ProxyItemDrag::SendScrollEventData(PointerData pointer) {
    if (!pointer) return;
    Extesion::IngredientMultitouch* panel = CurrentPanel();
    if (!panel) return;
    // The panel is given the pointer to follow before the scroll begins with it.
    panel->SetContinueDrag(pointer);
    panel->OnBeginDrag(*pointer);
}

void ProxyItemDrag::DisableScrollEventData(PointerData pointer) {
    if (!pointer) return;
    if (Extesion::IngredientMultitouch* panel = CurrentPanel()) panel->DisableScrollingEventData(pointer);
}

}  // namespace PizzaGame::Views::FinalStage
