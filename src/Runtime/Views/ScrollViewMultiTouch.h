#pragma once
// A scroll view that scrolls by the summed movement of up to two fingers and
// tells when scrolling starts and stops.
//
// It keeps its own pointer position: the scroll view never sees the real finger
// positions, only _currentTouchPosition, which starts at the first finger's
// position when the scroll begins and then moves by the summed frame movements
// of device touches 0 and 1. With one finger that is the finger's path; with two,
// moving both the same way scrolls twice as fast, and against each other cancels
// out. The scroll ends, and Scrolling(false) is raised, only when the last
// recorded finger is lifted. On a desktop computer the pointer passes unchanged
// and the end raises nothing.
#include <utility>
#include <vector>

#include "engine/async/Event.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector2.h"
#include "engine/ui/ScrollRect.h"

namespace PizzaGame::Extesion {

class ScrollViewMultiTouch : public engine::ScrollRect {
public:
    static constexpr int minimumTouchCount = 1;
    static constexpr int maximumTouchCount = 2;

    // true when a scroll begins, false when the last finger ends it.
    engine::Event<bool> Scrolling;

    // This frame's finger movement: none without a finger, device touch 0's with
    // one, the sum of device touches 0 and 1 with two or more.
    engine::Vector2 MultiTouchPosition();
    // The device touch's movement since its position was last stored (and stores
    // the new one); zero for a finger that takes no part.
    engine::Vector2 GetCurrentTouchDelta(int touchIndex);
    // Stores the current position of every recorded finger, for the device
    // touches from the first up to, but not including, the last one in the list.
    void UpdateAllTouches();

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
    void OnEnable() override;
    void OnDisable() override;

    // Queries.
    int RecordedFingerCount() const { return static_cast<int>(_touchPositionDictionary.size()); }

protected:
    static bool IsDesktop();
    engine::Vector2* StoredPosition(int fingerId);

    // Finger id → last known screen position, in the order the fingers joined.
    std::vector<std::pair<int, engine::Vector2>> _touchPositionDictionary;
    engine::Vector2 _currentTouchPosition;
};

}  // namespace PizzaGame::Extesion

ENGINE_TYPE(PizzaGame::Extesion::ScrollViewMultiTouch, "PizzaGame.Extesion", "ScrollViewMultiTouch");
