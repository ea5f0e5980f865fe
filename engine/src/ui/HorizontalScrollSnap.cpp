/*
 * Makes a ScrollRect settle on one page at a time. UpdateLayout gathers the active children of the
 * content as pages and jumps to the current one. While dragging, the nearest page becomes the
 * current one; on release GoToScreen picks a target that Update glides to, and Land reports the
 * end. Page positions are worked out afresh by PageTargets on each use, so they follow changes in
 * layout.
 */
#include "engine/ui/HorizontalScrollSnap.h"

#include <cmath>
#include <limits>

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace engine {

ScrollRect* HorizontalScrollSnap::Scroll() const { return GetComponent<ScrollRect>(); }

void HorizontalScrollSnap::Start() {
    currentPage_ = startingScreen;
    UpdateLayout();
}

void HorizontalScrollSnap::UpdateLayout() {
    ScrollRect* scroll = Scroll();
    pages_.clear();
    setUp_ = scroll && scroll->content;
    if (!setUp_) return;
    RectTransform* content = scroll->content.get();
    // Page positions are read below, so the layout must be up to date by then.
    LayoutRebuilder::ForceRebuildLayoutImmediate(content);
    for (Transform* child : content->children()) {
        auto* page = dynamic_cast<RectTransform*>(child);
        if (page && page->gameObject()->activeInHierarchy()) pages_.emplace_back(page);
    }
    if (pages_.empty()) {
        gliding_ = false;
        return;
    }
    // The number of pages may have shrunk since the last call. The page is set directly here, so
    // no page change event is sent.
    currentPage_ = Mathf::Clamp(currentPage_, 0, ChildObjectsCount() - 1);
    gliding_ = false;
    Vector2 position = content->anchoredPosition();
    position.x = PageTargets()[static_cast<std::size_t>(currentPage_)];
    content->SetAnchoredPosition(position);
    scroll->StopMovement();
}

// Gives the content's anchored x for each page, measured from the first page and kept within the
// scroll range. Three 100-wide pages in a 100-wide view, with the first in place at x = 0, give 0,
// -100 and -200.
std::vector<float> HorizontalScrollSnap::PageTargets() const {
    std::vector<float> targets;
    ScrollRect* scroll = Scroll();
    if (!scroll || !scroll->content || !scroll->viewRect() || pages_.empty() || !pages_.front()) return targets;
    RectTransform* content = scroll->content.get();
    RectTransform* view = scroll->viewRect();
    // The content's extent in the view's space, and the anchored x at both ends of its range.
    Matrix4x4 toView = view->worldToLocalMatrix();
    float minX = std::numeric_limits<float>::max();
    float maxX = -minX;
    for (const Vector3& corner : content->GetWorldCorners()) {
        float x = toView.MultiplyPoint3x4(corner).x;
        minX = Mathf::Min(minX, x);
        maxX = Mathf::Max(maxX, x);
    }
    Rect viewRect = view->rect();
    float anchored = content->anchoredPosition().x;
    float leftEnd = anchored + (viewRect.xMin() - minX);
    // Content no wider than the view has no range to scroll, so all pages share one target.
    float rightEnd = maxX - minX > viewRect.width ? anchored + (viewRect.xMax() - maxX) : leftEnd;
    auto centre = [](const RectTransform& page) { return page.localPosition().x + page.rect().center().x; };
    float first = centre(*pages_.front());
    for (const auto& page : pages_) {
        // A destroyed page still gets an entry, so that targets and pages keep the same indices.
        float x = page ? centre(*page) : first;
        targets.push_back(Mathf::Clamp(leftEnd - (x - first), rightEnd, leftEnd));
    }
    return targets;
}

int HorizontalScrollSnap::NearestPage() const {
    ScrollRect* scroll = Scroll();
    std::vector<float> targets = PageTargets();
    if (targets.empty() || !scroll) return currentPage_;
    float x = scroll->content->anchoredPosition().x;
    int best = 0;
    float bestDistance = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < targets.size(); ++i) {
        float distance = std::fabs(targets[i] - x);
        // Clamping can give several pages the same target; the current page wins such a tie, so
        // the selection does not jump between them.
        bool tie = std::fabs(distance - bestDistance) < 1e-3f;
        if ((distance < bestDistance && !tie) || (tie && static_cast<int>(i) == currentPage_)) {
            best = static_cast<int>(i);
            bestDistance = distance;
        }
    }
    return best;
}

void HorizontalScrollSnap::SetCurrentPage(int page) {
    if (page == currentPage_) return;
    currentPage_ = page;
    OnSelectionPageChangedEvent.Invoke(page);
}

void HorizontalScrollSnap::GoToScreen(int screenIndex) {
    if (!setUp_ || pages_.empty()) return;
    int page = Mathf::Clamp(screenIndex, 0, ChildObjectsCount() - 1);
    std::vector<float> targets = PageTargets();
    if (targets.empty()) return;
    target_ = targets[static_cast<std::size_t>(page)];
    gliding_ = true;
    if (ScrollRect* scroll = Scroll()) scroll->StopMovement();
    // The page change is announced as the glide starts; Land sends its event on arrival.
    SetCurrentPage(page);
}

void HorizontalScrollSnap::Land(int page) {
    gliding_ = false;
    OnSelectionChangeEndEvent.Invoke(page);
}

void HorizontalScrollSnap::Update() {
    if (!gliding_) return;
    ScrollRect* scroll = Scroll();
    if (!scroll || !scroll->content) {
        gliding_ = false;
        return;
    }
    // Repeated every frame so that the ScrollRect's own velocity does not pull against the glide.
    scroll->StopMovement();
    RectTransform* content = scroll->content.get();
    Vector2 position = content->anchoredPosition();
    position.x = Mathf::Lerp(position.x, target_, transitionSpeed * Time::unscaledDeltaTime);
    // Moving by a fraction of the remaining distance only creeps closer, so the last half unit is
    // closed in one step. This also makes the exact comparison below work.
    if (std::fabs(position.x - target_) < 0.5f) position.x = target_;
    content->SetAnchoredPosition(position);
    if (position.x == target_) Land(currentPage_);
}

void HorizontalScrollSnap::OnBeginDrag(PointerEventData&) {
    // Grabbing the content stops a glide without an end event; the release starts a new one.
    gliding_ = false;
    dragStartPage_ = currentPage_;
    OnSelectionChangeStartEvent.Invoke(currentPage_);
}

void HorizontalScrollSnap::OnDrag(PointerEventData&) {
    if (setUp_ && !pages_.empty()) SetCurrentPage(NearestPage());
}

void HorizontalScrollSnap::OnEndDrag(PointerEventData&) {
    ScrollRect* scroll = Scroll();
    if (!setUp_ || pages_.empty() || !scroll) return;
    int page = NearestPage();
    float velocity = scroll->velocity().x;
    // A quick flick that has not yet reached another page still turns one: moving left goes to the
    // next page, moving right to the previous. GoToScreen clamps the result, so a flick right on
    // page 0 stays there.
    if (useFastSwipe && std::fabs(velocity) > swipeVelocityThreshold && page == dragStartPage_)
        page += velocity < 0.0f ? 1 : -1;
    GoToScreen(page);
}

}  // namespace engine
