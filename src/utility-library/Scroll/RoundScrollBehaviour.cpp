/*
 * Turns a horizontal pointer drag into a z rotation of the root. OnBeginScroll notes the pointer
 * and the root's angle, and OnContinueScroll computes the new angle from those two, so it relies
 * on that call coming first. Coasting adds a small turn per step, and a completed move can snap
 * the current item to 0. Drag and coasting go through SetContentRotation, which clamps the angle
 * unless wrap-around is on; tweened moves turn the root directly.
 */
#include "utility-library/Scroll/RoundScrollBehaviour.h"

#include <cmath>
#include <functional>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "utility-library/Scroll/Modifiers/RoundScrollInfiniteModifier.h"
#include "utility-library/Scroll/Modifiers/RoundScrollSnappingModifier.h"

namespace OstrelCore::Utils::Scroll {

// The modifier is held by two shared pointers, the base's and the wheel's typed one, so the second
// action has to release the typed one as well.
bool RoundScrollBehaviour::HasSnapModifier() {
    return SyncModifier(_scrollConfiguration->isScrollSnapping, _scrollSnappingModifier,
                        [this] { ConfigureSnappingScroll(); }, [this] { _roundScrollSnappingModifier.reset(); });
}

// CreateBorder is the second action because, without wrap-around, SetContentRotation clamps
// against the borders it measures.
bool RoundScrollBehaviour::HasInfiniteModifier() {
    return SyncModifier(_scrollConfiguration->isScrollInfinite, _scrollInfiniteModifier,
                        [this] { ConfigureInfiniteScroll(); }, [this] { CreateBorder(); });
}

// Taking off the root's angle makes the borders independent of the current turn: items from −20 to
// 40 under a root at 10 give −30 and 30.
void RoundScrollBehaviour::CreateBorder() {
    const float root = AngleOf(*_rootTransform);
    _minBorder = _scrollDirection->GetObjectRotation(std::less<float>(), _childObjects) - root;
    _maxBorder = _scrollDirection->GetObjectRotation(std::greater<float>(), _childObjects) - root;
}

void RoundScrollBehaviour::SetObjectStartPosition(engine::Transform& item, int multiplier) {
    item.SetEulerAngles({0.0f, 0.0f, _scrollConfiguration->DistanceObjectsValue() * static_cast<float>(multiplier)});
}

void RoundScrollBehaviour::ConfigureInfiniteScroll() {
    if (_scrollInfiniteModifier || !_scrollConfiguration->isScrollInfinite) return;
    _scrollInfiniteModifier = std::make_shared<RoundScrollInfiniteModifier>();
    SetScrollBehaviour(_scrollInfiniteModifier);
}

void RoundScrollBehaviour::ConfigureSnappingScroll() {
    if (_scrollSnappingModifier || !_scrollConfiguration->isScrollSnapping) return;
    _roundScrollSnappingModifier = std::make_shared<RoundScrollSnappingModifier>();
    _roundScrollSnappingModifier->SetSnappingModifierParameters(
        _rootTransform.get(), _scrollConfiguration->SnapAnimationDurationClampValue(),
        _scrollConfiguration->AnimationCurveEase());
    _scrollSnappingModifier = _roundScrollSnappingModifier;
    SetScrollBehaviour(_scrollSnappingModifier);
}

// The signs flip because the root turns against the item it centres. Borders −30 and 60 allow −60
// to 30: a reported 300 becomes −60 and stays, while 290 becomes −70 and is held at −60.
engine::Vector3 RoundScrollBehaviour::ClampRotation(engine::Vector3 angles) const {
    float z = ScrollDirection::ClampAngle(angles.z);
    if (z < -_maxBorder) z = -_maxBorder;
    if (z > -_minBorder) z = -_minBorder;
    return {angles.x, angles.y, z};
}

void RoundScrollBehaviour::SetContentRotation(engine::Vector3 angles) {
    _rootTransform->SetEulerAngles(HasInfiniteModifier() ? angles : ClampRotation(angles));
}

void RoundScrollBehaviour::MoveContent(float angle) {
    engine::Vector3 angles = _rootTransform->eulerAngles();
    angles.z = angle;
    SetContentRotation(angles);
}

void RoundScrollBehaviour::AddScrollSpeed(float speed) {
    engine::Vector3 angles = _rootTransform->eulerAngles();
    angles.z += speed;
    SetContentRotation(angles);
}

void RoundScrollBehaviour::OnBeginScroll(engine::Vector2 point) {
    DropDestroyedItems();
    // Called for its effect, not its result: a changed flag is applied before the drag starts.
    HasInfiniteModifier();
    // Has to precede the reading of the root's angle, or a running move would carry the wheel away
    // from the noted start.
    _moveTween.Kill();
    _startPressPositionValue = point.x;
    _contentBeginDragRotateValue = _rootTransform->eulerAngles().z;
    _startDragTime = engine::Time::time;
    ForEachView([](IContentView& view) { view.OnStartScroll(); });
    if (HasSnapModifier()) _roundScrollSnappingModifier->OnStartScroll();
}

void RoundScrollBehaviour::OnContinueScroll(engine::Vector2 point) {
    _pressPositionValue = point.x;
    // Computed from the drag's start instead of added up: from 20, a pointer 15 to the right at
    // factor 1 gives 5, however many calls led there.
    MoveContent(_contentBeginDragRotateValue -
                (point.x - _startPressPositionValue) * _scrollConfiguration->ClampDragValue());
    OnUpdateContentPosition();
}

void RoundScrollBehaviour::OnInertialScroll() {
    // Pointer travel per second scaled to one frame: 100 to the right in 0.5 s, with a 0.02 s
    // frame and factor 1, gives −4 degrees.
    const float speed = -(_pressPositionValue - _startPressPositionValue) / (_endDragTime - _startDragTime) *
                        engine::Time::unscaledDeltaTime * _scrollConfiguration->ClampSpeedValue();
    Coast(speed, [this](float value) {
        AddScrollSpeed(value);
        OnUpdateContentPosition();
    });
}

void RoundScrollBehaviour::OnCompleteMove() {
    if (!HasSnapModifier()) return;
    _roundScrollSnappingModifier->SnappingContent(_currentIdOfObject, Guarded([this] { OnUpdateContentPosition(); }));
}

void RoundScrollBehaviour::UpdateCurrentId() { CurrentIdOfObject(NearestItem(true)); }

void RoundScrollBehaviour::TurnOffNeedlessObjects() { HideFarItems(); }

// Uses the normalised angle, so an item reported at 350 is 10 away from the centre.
float RoundScrollBehaviour::DistanceFromCentre(const engine::Transform& item) const { return std::fabs(AngleOf(item)); }

void RoundScrollBehaviour::ScrollContentToTargetById(int id, float duration, engine::Ease ease,
                                                     std::function<void()> complete) {
    DropDestroyedItems();
    // An unknown id returns without calling complete and without stopping a running move.
    if (!HasItem(id)) return;
    ScrollContentToTarget(_rootTransform->eulerAngles() - _childObjects[id]->eulerAngles(), duration, ease,
                          std::move(complete));
}

void RoundScrollBehaviour::ScrollContentToTarget(engine::Vector3 target, float duration, engine::Ease ease,
                                                 std::function<void()> complete) {
    _moveTween.Kill();
    PlayMove(engine::DORotate(_rootTransform.get(), target, duration), ease, std::move(complete));
}

// Pausing and resuming both stop the move where the wheel stands and take that angle as the drag's
// base; only resuming goes on to CompleteMove.
void RoundScrollBehaviour::OnPauseScroll(bool isPause) {
    _moveTween.Kill();
    _contentBeginDragRotateValue = _rootTransform->eulerAngles().z;
    if (!isPause) CompleteMove();
}

}  // namespace OstrelCore::Utils::Scroll
