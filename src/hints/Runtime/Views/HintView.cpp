#include "hints/Runtime/Views/HintView.h"


#include "engine/async/CancellationTokenSource.h"
#include "engine/async/FrameWaits.h"
#include "engine/core/Exceptions.h"
#include "engine/di/IObjectResolver.h"
#include "engine/scene/Prefab.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/RenderTweens.h"

namespace Hints::Views {
namespace {

// The inner token of one operation: cancelled by the caller's token or by the
// view's destruction; released when the operation ends.
class InnerToken {
public:
    InnerToken(const engine::CancellationToken& token, const engine::CancellationToken& destroyToken)
        : _source(engine::CancellationTokenSource::CreateLinkedTokenSource(token, destroyToken)) {}
    // A source cancelled already may still be running its callbacks, which a
    // release would drop; it goes with its last handle.
    ~InnerToken() {
        if (!_source.IsCancellationRequested()) _source.Dispose();
    }
    InnerToken(const InnerToken&) = delete;
    InnerToken& operator=(const InnerToken&) = delete;

    engine::CancellationToken Token() const { return _source.Token(); }

private:
    engine::CancellationTokenSource _source;
};

}  // namespace

void HintView::SetAnimations(engine::AnimationClipRef idle, engine::AnimationClipRef tap,
                             engine::AnimationClipRef dragStart, engine::AnimationClipRef dragEnd) {
    _idleAnimation = std::move(idle);
    _tapAnimation = std::move(tap);
    _dragStartAnimation = std::move(dragStart);
    _dragEndAnimation = std::move(dragEnd);
}

void HintView::Inject(engine::IObjectResolver& resolver) { Construct(resolver.Resolve<Config::HintsConfig>()); }

void HintView::Construct(std::shared_ptr<Config::HintsConfig> config) {
    if (_hintMaterial) _defaultColor = _hintMaterial->color();
    _config = std::move(config);
    _destroyToken = GetCancellationTokenOnDestroy();
}

engine::Task<> HintView::FadeInAsync(engine::CancellationToken token) {
    InnerToken inner(token, _destroyToken);
    co_await PlayClipAsync(NameOf(_idleAnimation), inner.Token());
    co_await FadeAsync(1.0f, _fadeInTime, inner.Token());
}

engine::Task<> HintView::FadeOutAsync(engine::CancellationToken token) {
    InnerToken inner(token, _destroyToken);
    co_await FadeAsync(0.0f, _fadeOutTime, inner.Token());
}

engine::Task<> HintView::PlayTapAnimationAsync(engine::CancellationToken token) {
    InnerToken inner(token, _destroyToken);
    co_await PlayClipAsync(NameOf(_tapAnimation), inner.Token());
}

engine::Task<> HintView::PlayDragStartAnimationAsync(engine::CancellationToken token) {
    InnerToken inner(token, _destroyToken);
    co_await PlayClipAsync(NameOf(_dragStartAnimation), inner.Token());
}

engine::Task<> HintView::PlayDragEndAnimationAsync(engine::CancellationToken token) {
    InnerToken inner(token, _destroyToken);
    co_await PlayClipAsync(NameOf(_dragEndAnimation), inner.Token());
}

engine::Task<> HintView::MoveByPointsAsync(float time, engine::CancellationToken token, engine::Ease easeType,
                                           engine::PathType pathType, std::vector<engine::Vector3> points) {
    InnerToken inner(token, _destroyToken);
    const float minMoveTime = _config ? _config->MinMoveTime() : Config::HintsConfig().MinMoveTime();
    if (time < minMoveTime) time = minMoveTime;
    BeginMove.Invoke();
    if (_sequence.IsActive()) _sequence.Kill();
    _sequence = engine::DOTween::Sequence().SetTarget(this);
    // Kept registered after the move: see the note at the top of the header.
    engine::Ref<HintView> self(this);
    token.Register([self] {
        if (HintView* view = self.get()) view->StopMove.Invoke();
    });
    _sequence.SetEase(easeType);
    _sequence.Append(engine::DOPath(transform(), std::move(points), time, pathType, engine::PathMode::Full3D, 10));
    co_await _sequence.AwaitForComplete(inner.Token());
    StopMove.Invoke();
}

void HintView::SetInvisible() {
    FadeAsync(0.0f, 0.0f, engine::CancellationToken()).Forget();
    // A zero-length tween lands only at the next tween update, and a move or fade
    // started before then would kill it: make the hand transparent now.
    if (_hintMaterial) {
        engine::Color color = _hintMaterial->color();
        color.a = 0.0f;
        _hintMaterial->SetColor(color);
    }
}

void HintView::SetShadow(engine::GameObject* shadowObject) {
    RemoveShadow();
    engine::GameObject* copy = engine::Instantiate(*shadowObject, transform());
    _shadowObject = copy;
    copy->SetActive(true);
}

void HintView::RemoveShadow() {
    if (engine::GameObject* shadow = _shadowObject.get()) engine::Object::Destroy(shadow);
}

void HintView::SetSorting(int sortingOrder) {
    if (engine::SortingGroup* group = _sortingGroup.get()) group->sortingOrder = sortingOrder;
}

void HintView::SetSortingGroupActive(bool value) {
    if (engine::SortingGroup* group = _sortingGroup.get()) group->SetEnabled(value);
}

void HintView::Dispose() {
    if (_sequence.IsActive()) _sequence.Kill();
    if (_hintMaterial) _hintMaterial->SetColor(_defaultColor);
}

engine::Task<> HintView::FadeAsync(float to, float duration, engine::CancellationToken token) {
    if (_sequence.IsActive()) _sequence.Kill();
    _sequence = engine::DOTween::Sequence().SetTarget(this);
    if (_hintMaterial) _sequence.Append(engine::DOFade(_hintMaterial, to, duration).SetTarget(this));
    // Cancelling the token kills the sequence; nobody waits for it to finish.
    _sequence.AwaitForComplete(token).Forget();
    const engine::Sequence fade = _sequence;
    co_await engine::Delay(duration, false, engine::PlayerLoopTiming::Update, token);
    // The fade is over when the wait ends. The wait can end one tween update
    // before the tween does (waits resume before tweens update), and the next
    // fade or move would then kill it just short of its end value: land it.
    if (fade.IsActive()) fade.Complete();
}

engine::Task<> HintView::PlayClipAsync(std::string stateName, engine::CancellationToken token) {
    engine::Animator* animator = _animator.get();
    if (!animator) co_return;
    animator->Play(stateName);
    engine::AnimationClipRef clip;
    if (const auto& controller = animator->runtimeAnimatorController()) {
        for (const auto& candidate : controller->animationClips()) {
            if (candidate && candidate->name() == stateName) {
                clip = candidate;
                break;
            }
        }
    }
    if (!clip) throw engine::NoMatchingElement();
    co_await engine::Delay(clip->length(), false, engine::PlayerLoopTiming::Update, token);
}

}  // namespace Hints::Views
