/*
 * Drives a carousel by moving one root transform along a single axis. OnBeginScroll records the
 * pointer and root positions, OnContinueScroll measures the drag from them, OnInertialScroll turns
 * the same travel into a coasting speed, and OnCompleteMove hands the current item to snapping.
 * Drag and coasting steps both end in SetContentPosition, which clamps to the borders unless
 * wrapping is on. _moveTween is killed before a new drag, a tweened move or a pause change takes
 * over the root.
 */
#include "utility-library/Scroll/ScrollBehaviour.h"

#include <cmath>
#include <functional>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "utility-library/Scroll/Modifiers/ScrollInfiniteModifier.h"
#include "utility-library/Scroll/Modifiers/ScrollResizingModifier.h"
#include "utility-library/Scroll/Modifiers/ScrollSnappingModifier.h"

namespace OstrelCore::Utils::Scroll {

bool ScrollBehaviour::HasSnapModifier() {
    // The snapping modifier is held through two pointers, so the callback that undoes it must also
    // drop the concrete one. Callers dereference that pointer only after this check returns true.
    return SyncModifier(_scrollConfiguration->isScrollSnapping, _scrollSnappingModifier,
                        [this] { ConfigureSnappingScroll(); }, [this] { _scrollSnappingModifierRealize.reset(); });
}

bool ScrollBehaviour::HasInfiniteModifier() {
    // Without wrapping the root is clamped again, so the borders are measured afresh from where
    // the items stand now.
    return SyncModifier(_scrollConfiguration->isScrollInfinite, _scrollInfiniteModifier,
                        [this] { ConfigureInfiniteScroll(); }, [this] { CreateBorder(); });
}

bool ScrollBehaviour::HasResizeModifier() {
    return SyncModifier(_scrollConfiguration->isScrollShouldResizing, _scrollResizingModifier,
                        [this] { ConfigureResizingScroll(); },
                        [this] {
                            // Items may have been left at different scales, so without resizing
                            // they all return to the maximum size.
                            const float size = _scrollConfiguration->ObjectMaxSizeValue();
                            for (const auto& item : _childObjects) item->SetLocalScale(engine::Vector3::one * size);
                        });
}

void ScrollBehaviour::ChildsInitialized() {
    // A content change hands the new items to the resizing modifier too, so it
    // never scales an item that was removed.
    if (_scrollResizingModifier) _scrollResizingModifier->SetScrollingObjects(_childObjects);
}

void ScrollBehaviour::CreateBorder() {
    // Borders are kept relative to the root, so they stay valid while it moves. With the root at x
    // = -200 and items at -200, 0 and 200, they are 0 and 400. Without items both equal minus the
    // root's coordinate, which makes ClampPosition hold the root where it was.
    const float root = ScrollDirection::GetCurrentVector(_rootTransform->position(), Type());
    _minBorder = _scrollDirection->GetObjectPosition(std::less<float>(), _childObjects, Type()) - root;
    _maxBorder = _scrollDirection->GetObjectPosition(std::greater<float>(), _childObjects, Type()) - root;
}

void ScrollBehaviour::SetInitialScale(int id, float value) {
    _childObjects[id]->SetLocalScale(engine::Vector3::one * value);
}

// The multiplier counts item distances from zero: with a distance of 3, multiplier 2 gives 6 on
// the axis. Rounded ignores it and puts the item at zero.
void ScrollBehaviour::SetObjectStartPosition(engine::Transform& item, int multiplier) {
    const float offset = _scrollConfiguration->DistanceObjectsValue() * static_cast<float>(multiplier);
    switch (Type()) {
        case ScrollType::Horizontal: item.SetPosition({offset, 0.0f, 0.0f}); break;
        case ScrollType::Vertical: item.SetPosition({0.0f, offset, 0.0f}); break;
        case ScrollType::Rounded: item.SetPosition(engine::Vector3::zero); break;
    }
}

void ScrollBehaviour::ConfigureInfiniteScroll() {
    // An existing modifier is kept, so repeated calls neither replace it nor lose its state.
    if (_scrollInfiniteModifier || !_scrollConfiguration->isScrollInfinite) return;
    _scrollInfiniteModifier = std::make_shared<ScrollInfiniteModifier>();
    SetScrollBehaviour(_scrollInfiniteModifier);
}

void ScrollBehaviour::ConfigureSnappingScroll() {
    if (_scrollSnappingModifier || !_scrollConfiguration->isScrollSnapping) return;
    // The concrete pointer serves the calls that IScrollModifier does not cover, and the interface
    // pointer is the one HasSnapModifier checks. Both must refer to the same object.
    _scrollSnappingModifierRealize = std::make_shared<ScrollSnappingModifier>();
    _scrollSnappingModifierRealize->SetSnappingModifierParameters(
        _rootTransform.get(), _scrollConfiguration->SnapAnimationDurationClampValue(),
        _scrollConfiguration->AnimationCurveEase());
    _scrollSnappingModifier = _scrollSnappingModifierRealize;
    SetScrollBehaviour(_scrollSnappingModifier);
}

void ScrollBehaviour::ConfigureResizingScroll() {
    if (_scrollResizingModifier || !_scrollConfiguration->isScrollShouldResizing) return;
    auto resizing = std::make_shared<ScrollResizingModifier>();
    // The sizes are set through the concrete type, before the object is stored as a plain
    // IScrollModifier.
    resizing->SetObjectSize(_scrollConfiguration->ObjectMinSizeValue(), _scrollConfiguration->ObjectMaxSizeValue());
    _scrollResizingModifier = resizing;
    SetScrollBehaviour(_scrollResizingModifier);
}

engine::Vector2 ScrollBehaviour::ClampPosition(engine::Vector2 position) {
    // Signs flip because an item at offset b is centred when the root is at -b. Borders 0 and 400
    // allow the root from -400 to 0, so -450 becomes -400 and 30 becomes 0.
    float& axis = ScrollDirection::Axis(position, Type());
    if (axis < -_maxBorder) axis = -_maxBorder;
    if (axis > -_minBorder) axis = -_minBorder;
    return position;
}

void ScrollBehaviour::SetContentPosition(engine::Vector2 position) {
    // The flag is checked on each move, so switching wrapping in the configuration also takes
    // effect during a scroll.
    if (!HasInfiniteModifier()) position = ClampPosition(position);
    _rootTransform->SetPosition({position.x, position.y, 0.0f});
}

void ScrollBehaviour::MoveContent(engine::Vector2 position) {
    const engine::Vector3 root = _rootTransform->position();
    // The root keeps its own coordinate on the other axis, so a slanted drag cannot pull the
    // content sideways.
    if (Type() == ScrollType::Horizontal)
        position.y = root.y;
    else
        position.x = root.x;
    SetContentPosition(position);
}

void ScrollBehaviour::AddScrollSpeed(float speed) {
    engine::Vector2 position = _rootTransform->position();
    ScrollDirection::Axis(position, Type()) += speed;
    SetContentPosition(position);
}

void ScrollBehaviour::OnBeginScroll(engine::Vector2 point) {
    // Destroyed items go first, because the modifier checks below may read positions or set scales
    // on the whole list.
    DropDestroyedItems();
    // These two calls are made for their side effect of matching the modifiers to the
    // configuration; the results are not needed.
    HasInfiniteModifier();
    HasResizeModifier();
    // The tween has to stop before the root's position is read, or it would keep moving the
    // content away from the recorded start.
    _moveTween.Kill();
    _startPressPosition = point;
    _contentBeginDragPosition = _rootTransform->position();
    _startDragTime = engine::Time::time;
    ForEachView([](IContentView& view) { view.OnStartScroll(); });
    if (HasSnapModifier()) _scrollSnappingModifierRealize->OnStartScroll();
}

void ScrollBehaviour::OnContinueScroll(engine::Vector2 point) {
    _pressPosition = point;
    // The position comes from the whole travel since the press, not from the last step, so errors
    // do not add up. With the root starting at 0, a press at 10, the pointer at 14 and a factor of
    // 0.5, the root goes to 2.
    MoveContent(_contentBeginDragPosition + (point - _startPressPosition) * _scrollConfiguration->ClampDragValue());
    OnUpdateContentPosition();
}

void ScrollBehaviour::OnInertialScroll() {
    const float travel = ScrollDirection::GetCurrentVector(_pressPosition - _startPressPosition, Type());
    // The average speed of the drag is scaled to one frame: a travel of 3 in 0.5 s with factor 1
    // and a frame of 0.02 s gives a first step of 0.12.
    const float speed = travel / (_endDragTime - _startDragTime) * _scrollConfiguration->ClampSpeedValue() *
                        engine::Time::unscaledDeltaTime;
    Coast(speed, [this](float value) {
        AddScrollSpeed(value);
        OnUpdateContentPosition();
    });
}

void ScrollBehaviour::OnCompleteMove() {
    if (!HasSnapModifier()) return;
    _scrollSnappingModifierRealize->SnappingContent(_currentIdOfObject,
                                                    Guarded([this] { OnUpdateContentPosition(); }));
}

void ScrollBehaviour::UpdateCurrentId() { CurrentIdOfObject(NearestItem(false)); }

void ScrollBehaviour::TurnOffNeedlessObjects() { HideFarItems(); }

// The centre is coordinate 0 on the axis, so items at -3 and 3 are equally near.
float ScrollBehaviour::DistanceFromCentre(const engine::Transform& item) const { return std::fabs(AxisOf(item)); }

void ScrollBehaviour::ScrollContentToTargetById(int id, float duration, engine::Ease ease,
                                                std::function<void()> complete) {
    DropDestroyedItems();
    // An unknown id ends the call here, and `complete` is not invoked.
    if (!HasItem(id)) return;
    // Subtracting the item's position shifts the root by exactly what brings the item to zero.
    // With the root at -200 and the item at 200, the target is -400.
    ScrollContentToTarget(_rootTransform->position() - _childObjects[id]->position(), duration, ease,
                          std::move(complete));
}

void ScrollBehaviour::ScrollContentToTarget(engine::Vector3 target, float duration, engine::Ease ease,
                                            std::function<void()> complete) {
    _moveTween.Kill();
    PlayMove(engine::DOMove(_rootTransform.get(), target, duration), ease, std::move(complete));
}

void ScrollBehaviour::OnPauseScroll(bool isPause) {
    _moveTween.Kill();
    _contentBeginDragPosition = _rootTransform->position();
    // Leaving a pause does not resume the killed tween; the move is completed from where the
    // content stopped.
    if (!isPause) CompleteMove();
}

}  // namespace OstrelCore::Utils::Scroll
