#pragma once
// A horizontal paged list on a ScrollRect (on the same object): the pages are
// the content's active RectTransform children, in child order, wherever the
// content's layout put them. Page i is "on screen" when the content sits so
// that page i's centre is where page 0's centre is with the content at its left
// end; near the right end the positions are held inside the content's scroll
// range, so a list of narrow items ends flush with the view instead of springing.
//
// After a drag the content glides to the nearest page (for a swipe faster than
// swipeVelocityThreshold that would stay on the page it started from, the next
// page in the swipe's direction): each frame it covers transitionSpeed × dt
// (unscaled) of the remaining distance, and it lands exactly once less than half
// a unit is left. Events: OnSelectionChangeStartEvent(page) when a drag begins,
// OnSelectionPageChangedEvent(page) whenever CurrentPage changes (while dragging,
// to the nearest page; when a glide starts, to its target), and
// OnSelectionChangeEndEvent(page) when a glide lands.
//
// Set up in Start (landing on startingScreen at once); call UpdateLayout after
// adding or removing pages, and GoToScreen to glide to a page (clamped to the
// pages there are; nothing without pages).
#include <vector>

#include "engine/async/Event.h"
#include "engine/input/EventInterfaces.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {

class RectTransform;
class ScrollRect;

class HorizontalScrollSnap : public MonoBehaviour,
                             public IBeginDragHandler,
                             public IDragHandler,
                             public IEndDragHandler {
public:
    int startingScreen = 0;
    float transitionSpeed = 7.5f;
    float swipeVelocityThreshold = 200.0f;  // canvas units per second
    bool useFastSwipe = true;

    UIEvent<int> OnSelectionChangeStartEvent;
    UIEvent<int> OnSelectionPageChangedEvent;
    UIEvent<int> OnSelectionChangeEndEvent;

    int CurrentPage() const { return currentPage_; }
    int ChildObjectsCount() const { return static_cast<int>(pages_.size()); }
    bool isMoving() const { return gliding_; }

    // Re-reads the pages (laying the content out first) and lands on the current page at once.
    void UpdateLayout();
    void GoToScreen(int screenIndex);
    // The same as GoToScreen, under the name other list controls use.
    void ChangePage(int page) { GoToScreen(page); }
    void NextScreen() { GoToScreen(currentPage_ + 1); }
    void PreviousScreen() { GoToScreen(currentPage_ - 1); }

    void Start() override;
    void Update() override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

private:
    ScrollRect* Scroll() const;
    // The content's anchored x that puts each page on screen.
    std::vector<float> PageTargets() const;
    int NearestPage() const;
    void SetCurrentPage(int page);
    void Land(int page);

    std::vector<Ref<RectTransform>> pages_;
    int currentPage_ = 0;
    int dragStartPage_ = 0;
    float target_ = 0.0f;
    bool gliding_ = false;
    bool setUp_ = false;
};

}  // namespace engine
