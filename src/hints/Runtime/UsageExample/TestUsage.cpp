/*
 * Builds hint queues through the hints service and starts them. A typical operation takes a token
 * from NewWorkToken, copies the circle or path positions it needs, configures the actions and
 * hands the built queue to Play, which returns without waiting for it. The sources behind those
 * tokens collect in _tokens, where CancelInProgressWork finds them. Construct has to run first,
 * since it supplies the service and the destroy token, and the scene objects must be set before an
 * operation reads them.
 */
#include "hints/Runtime/UsageExample/TestUsage.h"

#include "engine/di/IObjectResolver.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "hints/Runtime/HintActions/DoubleTapHintAction.h"
#include "hints/Runtime/HintActions/DragHintAction.h"
#include "hints/Runtime/HintActions/DragWithShadowHintAction.h"
#include "hints/Runtime/HintActions/FollowHintAction.h"
#include "hints/Runtime/HintActions/HideHintAction.h"
#include "hints/Runtime/HintActions/MoveByPointsHintAction.h"
#include "hints/Runtime/HintActions/RemoveShadowHintAction.h"
#include "hints/Runtime/HintActions/ShowHintAction.h"
#include "hints/Runtime/HintActions/TapHintAction.h"
#include "hints/Runtime/HintActions/VoidHintAction.h"

namespace Hints::UsageExample {
namespace {

using namespace HintActions;
using engine::Vector3;

// Takes a snapshot in list order: transforms that move afterwards do not change the returned
// points. Every entry has to refer to a live transform; an empty list gives an empty result.
std::vector<Vector3> PositionsOf(const std::vector<engine::Ref<engine::Transform>>& transforms) {
    std::vector<Vector3> positions;
    positions.reserve(transforms.size());
    for (const auto& transform : transforms) positions.push_back(transform->position());
    return positions;
}

}  // namespace

void TestUsage::SetPaths(std::vector<engine::Transform*> pointsPath, std::vector<engine::Transform*> objectPath) {
    _pointsPath.assign(pointsPath.begin(), pointsPath.end());
    _objectPath.assign(objectPath.begin(), objectPath.end());
}

void TestUsage::SetCircles(engine::GameObject* redCircle, engine::GameObject* greenCircle) {
    _redCircle = redCircle;
    _greenCircle = greenCircle;
}

// Green comes first here, while SetCircles takes red first. The parameters all have the same type,
// so the compiler will not notice a swap.
void TestUsage::SetShadows(engine::GameObject* greenCircleShadow, engine::GameObject* redCircleShadow) {
    _greenCircleShadow = greenCircleShadow;
    _redCircleShadow = redCircleShadow;
}

void TestUsage::Inject(engine::IObjectResolver& resolver) { Construct(resolver.Resolve<IHintsService>()); }

void TestUsage::Construct(std::shared_ptr<IHintsService> hintsService) {
    _hintsService = std::move(hintsService);
    _token = GetCancellationTokenOnDestroy();
    _tokens.clear();
}

void TestUsage::Show() {
    auto token = NewWorkToken();
    Play(_hintsService->Enqueue<ShowHintAction>().BuildQueue(true), token);
}

void TestUsage::Hide() { Play(_hintsService->Enqueue<HideHintAction>().BuildQueue(true), _token); }

void TestUsage::ShowTap() {
    auto token = NewWorkToken();
    // A copy of the position at the time of the call: if MoveObject carries the circle on, this
    // point stays where the circle was.
    const Vector3 green = Green();
    Play(_hintsService->Enqueue<TapHintAction>([&](TapHintAction& tap) { tap.SetPosition(green).SetCycles(2); })
             .BuildQueue(true),
         token);
}

void TestUsage::ShowDoubleTap() {
    auto token = NewWorkToken();
    const Vector3 green = Green(), red = Red();
    Play(_hintsService->Enqueue<DoubleTapHintAction>([&](DoubleTapHintAction& tap) { tap.SetPoints(green, red); })
             .BuildQueue(true),
         token);
}

void TestUsage::ShowDrag() {
    auto token = NewWorkToken();
    const Vector3 green = Green(), red = Red();
    Play(_hintsService->Enqueue<DragHintAction>([&](DragHintAction& drag) { drag.SetDragPositions(green, red); })
             .BuildQueue(true),
         token);
}

void TestUsage::MoveByPoints() {
    auto token = NewWorkToken();
    auto points = PositionsOf(_pointsPath);
    Play(_hintsService->Enqueue<MoveByPointsHintAction>([&](MoveByPointsHintAction& move) { move.SetPoints(points); })
             .BuildQueue(true),
         token);
}

void TestUsage::ShowTapWithFollow() {
    auto token = NewWorkToken();
    const Vector3 green = Green();
    // The follow action gets the transform itself rather than a copied position, so the circle's
    // current place can be read while the queue plays; the tap keeps the fixed point.
    engine::Transform* target = _greenCircle->transform();
    Play(_hintsService->Enqueue<TapHintAction>([&](TapHintAction& tap) { tap.SetPosition(green).SetCycles(2); })
             .With<FollowHintAction>([&](FollowHintAction& follow) { follow.SetFollowTarget(target); })
             .BuildQueue(true),
         token);
}

void TestUsage::ShowDoubleTapWithFollow() {
    auto token = NewWorkToken();
    const Vector3 green = Green(), red = Red();
    engine::Transform* target = _greenCircle->transform();
    Play(_hintsService->Enqueue<DoubleTapHintAction>([&](DoubleTapHintAction& tap) { tap.SetPoints(green, red); })
             .With<FollowHintAction>([&](FollowHintAction& follow) { follow.SetFollowTarget(target); })
             .BuildQueue(true),
         token);
}

void TestUsage::ShowDragWithFollow() {
    auto token = NewWorkToken();
    const Vector3 green = Green(), red = Red();
    engine::Transform* target = _greenCircle->transform();
    Play(_hintsService->Enqueue<DragHintAction>([&](DragHintAction& drag) { drag.SetDragPositions(green, red); })
             .With<FollowHintAction>([&](FollowHintAction& follow) { follow.SetFollowTarget(target); })
             .BuildQueue(true),
         token);
}

void TestUsage::ShowDragWithShadowRed() {
    auto token = NewWorkToken();
    const Vector3 green = Green(), red = Red();
    engine::GameObject* shadow = _redCircleShadow.get();
    Play(_hintsService
             ->Enqueue<DragWithShadowHintAction>([&](DragWithShadowHintAction& drag) {
                 // Red is passed first, the reverse of ShowDrag, to match the red circle's shadow.
                 drag.SetShadow(shadow).SetDragPositions(red, green);
             })
             .Enqueue<RemoveShadowHintAction>()
             .BuildQueue(true),
         token);
}

void TestUsage::ShowTapAfterInactiveTimer() {
    // Does by hand what NewWorkToken does, because the callback below needs the source and not
    // just its token.
    auto source = engine::CancellationTokenSource::CreateLinkedTokenSource(_token);
    _tokens.push_back(source);
    const Vector3 green = Green();
    // Built and kept by nobody: the example only shows how such a queue is made.
    auto queue = _hintsService->Enqueue<TapHintAction>([&](TapHintAction& tap) { tap.SetPosition(green); })
                     .Enqueue<VoidHintAction>([source](VoidHintAction& done) {
                         // Captured by value at both levels, so the callback still has its own
                         // handle after this method's local is gone.
                         done.SetDelegate([source]() mutable {
                             // CancelInProgressWork disposes the sources it cancels, and this one
                             // is in its list too, so it may already be disposed when the callback
                             // runs.
                             if (!source.IsDisposed()) source.Cancel();
                         });
                     })
                     .BuildQueue(false);
    (void)queue;
}

void TestUsage::MoveObject() {
    // Two running sequences would both write the circle's position, so a repeated call ends the
    // old one first.
    if (_sequence.IsActive()) _sequence.Kill();
    // Straight segments with linear easing: 50 runs of 5 s keep the circle moving for 250 s. The
    // path points are read once, here.
    auto path = engine::DOPath(_greenCircle->transform(), PositionsOf(_objectPath), 5.0f, engine::PathType::Linear,
                               engine::PathMode::Full3D, 10)
                    .SetLoops(50)
                    .SetEase(engine::Ease::Linear);
    _sequence = engine::DOTween::Sequence().SetTarget(this).Append(path);
    // Appended after the path, so it runs when the loops are over and leaves the member holding a
    // fresh handle instead of the finished sequence.
    _sequence.AppendCallback([this] {
        _sequence.Kill();
        _sequence = engine::Sequence();
    });
}

void TestUsage::CancelInProgressWork() {
    for (auto& source : _tokens) {
        if (source.IsDisposed()) continue;
        source.Cancel();
        source.Dispose();
    }
    _tokens.clear();
}

// The token is cancelled when the component is destroyed or when CancelInProgressWork runs,
// whichever comes first. Its source stays in _tokens even after the queue has finished, until
// CancelInProgressWork or Construct empties the list.
engine::CancellationToken TestUsage::NewWorkToken() {
    auto source = engine::CancellationTokenSource::CreateLinkedTokenSource(_token);
    _tokens.push_back(source);
    return source.Token();
}

void TestUsage::Play(const std::shared_ptr<Models::HintsQueueModel>& queue, engine::CancellationToken token) {
    queue->ExecuteAsync(std::move(token)).Forget();
}

}  // namespace Hints::UsageExample
