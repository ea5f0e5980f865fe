#pragma once
// The go-between of the topping buttons and the two topping panels of the final
// stage. While any topping is dragged both panels stand still and are disabled
// (so a topping's finger never scrolls a panel by itself); when none is, both
// are enabled again. A topping pulled along its panel hands its finger over: the
// panel in use keeps scrolling with it until the finger lifts. The panel in use
// is the first until ChangeToSecondScroll, never back.
#include <memory>
#include <vector>

#include "Runtime/Views/FinalStage/DragItem.h"
#include "Runtime/Views/IngredientMultitouch.h"
#include "engine/input/PointerEventData.h"
#include "engine/scene/Ref.h"

namespace PizzaGame::Views::FinalStage {

class ProxyItemDrag {
public:
    using PointerData = std::shared_ptr<engine::PointerEventData>;

    // Keeps the panels (first, second) and returns itself.
    ProxyItemDrag& Initialize(std::vector<engine::Ref<Extesion::IngredientMultitouch>> scrollViews);

    // Records the topping (once) and updates the panels.
    void ItemDragBegin(DragItem* item);
    // Forgets the topping when recorded and updates the panels.
    void ItemDragComplete(DragItem* item);
    // Toppings being dragged now (a destroyed one no longer counts).
    int DragItemCount() const;
    bool IsDragged(const DragItem* item) const;

    // Hands `pointer` to the panel in use unless that panel holds one already, and
    // begins a scroll on that panel with it; nothing for an empty pointer.
    void SendScrollEventData(PointerData pointer);
    // Asks the panel in use to end the scroll of `pointer` (when it is the one it holds).
    void DisableScrollEventData(PointerData pointer);
    // The second panel is the one in use from now on.
    void ChangeToSecondScroll() { _currentScroll = 1; }

    // Queries.
    int CurrentScroll() const { return _currentScroll; }

private:
    // Freezes every panel while a topping is dragged, releases them when none is.
    void DeactivateScrollView();
    Extesion::IngredientMultitouch* CurrentPanel() const;

    std::vector<engine::Ref<DragItem>> _dragItems;
    int _currentScroll = 0;
    std::vector<engine::Ref<Extesion::IngredientMultitouch>> _scrollView;
};

}  // namespace PizzaGame::Views::FinalStage
