/*
 * Runs the mask transition as coroutines that share one tween, _tween. ShowAsync and HideAsync do
 * their immediate work during the call, register the reset on the caller's token, then return the
 * coroutine that waits and scales. ResetToDefault and PlayDoScaleAsync both kill an active tween
 * before setting a new scale or target, so an earlier one can't keep writing to the transform.
 */
#include "Core/Runtime/CommonViews/CircleMaskView.h"

#include "engine/async/CancellationTokenSource.h"
#include "engine/async/FrameWaits.h"
#include "engine/tween/TransformTweens.h"

namespace Core::Runtime::CommonViews {

void CircleMaskView::Configure(Settings settings) {
    _maskTransform = settings.MaskTransform;
    _maskObjects = std::move(settings.MaskObjects);
    _collider = settings.Collider;
    _targetScale = settings.TargetScale;
    _showDuration = settings.ShowDuration;
    _hideDuration = settings.HideDuration;
    _maskOnDelay = settings.MaskOnDelay;
    _showSoundDelay = settings.ShowSoundDelay;
    _hideMaskDelay = settings.HideMaskDelay;
    _showSound = std::move(settings.ShowSound);
    _hideSound = std::move(settings.HideSound);
    _audioSource = settings.AudioSource;
}

engine::Task<> CircleMaskView::ShowAsync(engine::CancellationToken token, bool playSound) {
    // The mask is on from the start of the shrink, whereas HideRunAsync switches it off only once
    // the growing has finished.
    SwitchMask(true);
    // Forgotten rather than awaited, so the sound's delay runs beside the scale tween: by default
    // it plays 0.3 s into the 1 s shrink.
    if (playSound) PlayShowSoundAsync(token).Forget();
    RegisterReset(token);
    return ShowRunAsync(token);
}

engine::Task<> CircleMaskView::HideAsync(engine::CancellationToken token, bool playSound) {
    if (playSound && _audioSource) _audioSource->PlayOneShot(_hideSound);
    RegisterReset(token);
    return HideRunAsync(token);
}

void CircleMaskView::ResetToDefault() {
    // The tween must go first; left running, it would overwrite the rest scale on its next update.
    if (_tween.IsActive()) _tween.Kill();
    if (_maskTransform) _maskTransform->SetLocalScale(RestScale());
    SwitchMask(false);
}

void CircleMaskView::SwitchMask(bool on) {
    if (_collider) _collider->SetEnabled(on);
    for (const auto& object : _maskObjects)
        if (object) object->SetActive(on);
}

void CircleMaskView::RegisterReset(const engine::CancellationToken& token) {
    engine::Ref<CircleMaskView> self(this);
    token.Register([self] {
        if (self) self->ResetToDefault();
    });
}

// The waits take the caller's token linked with the view's own, so that nothing
// resumes into a destroyed view.
engine::Task<> CircleMaskView::ShowRunAsync(engine::CancellationToken token) {
    auto linked = engine::CancellationTokenSource::CreateLinkedTokenSource(token, GetCancellationTokenOnDestroy());
    co_await PlayDoScaleAsync(engine::Vector3::zero, _showDuration, linked.Token());
    co_await engine::Delay(_maskOnDelay, linked.Token());
    linked.Token().ThrowIfCancellationRequested();
}

engine::Task<> CircleMaskView::HideRunAsync(engine::CancellationToken token) {
    auto linked = engine::CancellationTokenSource::CreateLinkedTokenSource(token, GetCancellationTokenOnDestroy());
    co_await engine::Delay(_hideMaskDelay, linked.Token());
    co_await PlayDoScaleAsync(RestScale(), _hideDuration, linked.Token());
    // A cancelled hide leaves here, so the line below doesn't run on a view that is being
    // destroyed.
    linked.Token().ThrowIfCancellationRequested();
    SwitchMask(false);
}

engine::Task<> CircleMaskView::PlayDoScaleAsync(engine::Vector3 scaleTo, float duration,
                                                engine::CancellationToken token) {
    // This is not a coroutine: the old tween is killed and the new one started during the call,
    // and the returned task only waits for the end.
    if (_tween.IsActive()) _tween.Kill();
    _tween = engine::DOScale(_maskTransform.get(), scaleTo, duration).SetEase(engine::Ease::InOutSine);
    return _tween.AwaitForComplete(token);
}

engine::Task<> CircleMaskView::PlayShowSoundAsync(engine::CancellationToken token) {
    auto linked = engine::CancellationTokenSource::CreateLinkedTokenSource(token, GetCancellationTokenOnDestroy());
    co_await engine::Delay(_showSoundDelay, linked.Token());
    if (_audioSource) _audioSource->PlayOneShot(_showSound);
}

}  // namespace Core::Runtime::CommonViews
