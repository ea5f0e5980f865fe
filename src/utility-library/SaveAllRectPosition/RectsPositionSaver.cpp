/*
 * Copies the layout values of each rectangle found into a list that runs parallel to a list of
 * handles, and later writes them back by index. Saving reads at once, and only the returned task
 * waits. Reverting hands copies of both lists to a coroutine, so a new save made during the wait
 * does not change what is written back.
 */
#include "utility-library/SaveAllRectPosition/RectsPositionSaver.h"

#include "engine/async/FrameWaits.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"

namespace OstrelCore::Utils::SaveAllRectPosition {
namespace {

constexpr int FramesToSettle = 2;

RectProperty Read(const engine::RectTransform& rect) {
    const engine::Vector3 position3D = rect.anchoredPosition3D();
    return RectProperty{rect.pivot(),     rect.anchoredPosition(), rect.anchorMax(),
                        rect.anchorMin(), rect.offsetMax(),        rect.offsetMin(),
                        rect.sizeDelta(), {position3D.x, position3D.y}};
}

// The order matters: each setter works from the values set before it.
void Write(engine::RectTransform& rect, const RectProperty& p) {
    rect.SetPivot(p.pivot);
    rect.SetAnchoredPosition(p.anchoredPosition);
    rect.SetAnchorMax(p.anchorMax);
    rect.SetAnchorMin(p.anchorMin);
    rect.SetOffsetMax(p.offsetMax);
    rect.SetOffsetMin(p.offsetMin);
    rect.SetSizeDelta(p.sizeDelta);
    // The record holds no z, so 0 is written whatever depth the rectangle had.
    rect.SetAnchoredPosition3D({p.anchoredPosition3D.x, p.anchoredPosition3D.y, 0.0f});
}

// The lists are taken by value so that the coroutine's frame owns them across the wait; references
// could dangle once the caller has gone on.
engine::Task<> RevertAsync(std::vector<engine::Ref<engine::RectTransform>> rects,
                           std::vector<RectProperty> properties) {
    co_await engine::DelayFrame(FramesToSettle);
    for (std::size_t i = 0; i < rects.size(); ++i) {
        // A destroyed rectangle is skipped without shifting the index, so the rest still meet
        // their own records.
        if (engine::RectTransform* rect = rects[i].get()) Write(*rect, properties[i]);
    }
    engine::Canvas::ForceUpdateCanvases();
}

}  // namespace

engine::Task<> RectsPositionSaver::SaveProperties() {
    _rects.clear();
    _canvasProperties.clear();
    for (engine::RectTransform* rect : engine::Object::FindObjectsOfType<engine::RectTransform>()) {
        // Both lists grow in the same step, which keeps entry i of one matched to entry i of the
        // other.
        _rects.emplace_back(rect);
        _canvasProperties.push_back(Read(*rect));
    }
    return engine::DelayFrame(FramesToSettle);
}

engine::Task<> RectsPositionSaver::RevertRects() {
    if (_rects.empty()) return engine::Task<>();
    return RevertAsync(_rects, _canvasProperties);
}

}  // namespace OstrelCore::Utils::SaveAllRectPosition
