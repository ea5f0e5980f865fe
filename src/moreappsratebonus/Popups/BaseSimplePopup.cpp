/*
 * Runs a popup's show and hide sequences as coroutines that share one tween for the backdrop's
 * alpha and one for the panel's position. Starting either sequence replaces both tweens, so the
 * latest call decides where the popup ends up. Subclasses add their behaviour through the hooks,
 * as the connection-error popup does by wiring its two buttons to Hide.
 */
#include "moreappsratebonus/Popups/BaseSimplePopup.h"

#include <memory>

#include "engine/scene/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/UITweens.h"

namespace MoreAppsRateBonus {

void BaseSimplePopup::Awake() {
    // The closed state is set before OnAwakened, so a subclass hook starts from a panel in its
    // hidden place.
    _content->SetLocalPosition(_hidePosition);
    _fadeScreen->alpha = 0.0f;
    OnAwakened();
}

void BaseSimplePopup::OnDestroy() {
    _fadeTweener.Kill();
    _moveTweener.Kill();
    OnDestroyed();
}

void BaseSimplePopup::Show() { ShowAsync(GetCancellationTokenOnDestroy()).Forget(); }
void BaseSimplePopup::Hide() { HideAsync(GetCancellationTokenOnDestroy()).Forget(); }

engine::Task<> BaseSimplePopup::ShowAsync(engine::CancellationToken token) {
    OnShowStart();
    _content->gameObject()->SetActive(true);
    _fadeScreen->blocksRaycasts = true;
    Fade(1.0f, _showDuration);
    // The wait can also end because the move was killed; only a real finish sets this flag.
    // Callback and coroutine share it, so it stays valid whichever of them goes first.
    auto completed = std::make_shared<bool>(false);
    // Named, not a temporary inside the co_await (GCC 12 frees such captures twice).
    std::function<void()> onComplete = [completed] { *completed = true; };
    engine::Tween move = Move(_showPosition, _showDuration, std::move(onComplete));
    co_await move.AwaitForComplete();
    // A newer show or hide killed this move: its sequence ends here.
    if (token.IsCancellationRequested() || !*completed) co_return;
    OnShowEnd();
}

engine::Task<> BaseSimplePopup::HideAsync(engine::CancellationToken token) {
    OnHideStart();
    _fadeScreen->blocksRaycasts = false;
    Fade(0.0f, _hideDuration);
    // The callback holds the panel itself and not this popup, and tests the reference before use
    // in case the panel is gone by then.
    engine::Ref<engine::GameObject> panel(_content->gameObject());
    auto completed = std::make_shared<bool>(false);
    std::function<void()> onComplete = [panel, completed] {
        *completed = true;
        if (panel) panel->SetActive(false);
    };
    engine::Tween move = Move(_hidePosition, _hideDuration, std::move(onComplete));
    co_await move.AwaitForComplete();
    if (token.IsCancellationRequested() || !*completed) co_return;
    OnHideEnd();
}

void BaseSimplePopup::Fade(float to, float duration) {
    _fadeTweener.Kill();
    _fadeTweener = engine::DOFade(_fadeScreen.get(), to, duration);
}

engine::Tween BaseSimplePopup::Move(const engine::Vector3& to, float duration, std::function<void()> onComplete) {
    _moveTweener.Kill();
    // With the default values the fade ends after 0.3 s but the move after 0.1 + 0.3 = 0.4 s, so
    // the end hooks run at about 0.4 s.
    _moveTweener = engine::DOLocalMove(_content.get(), to, duration).SetDelay(MoveDelay);
    _moveTweener.OnComplete(std::move(onComplete));
    return _moveTweener;
}

void ConnectionErrorPopup::OnAwakened() {
    BaseSimplePopup* popup = this;
    _okButton->onClick.AddListener(popup, &BaseSimplePopup::Hide);
    _closeButton->onClick.AddListener(popup, &BaseSimplePopup::Hide);
}

void ConnectionErrorPopup::OnDestroyed() {
    BaseSimplePopup* popup = this;
    // A button may be destroyed before its popup, hence the tests.
    if (_okButton) _okButton->onClick.RemoveListener(popup, &BaseSimplePopup::Hide);
    if (_closeButton) _closeButton->onClick.RemoveListener(popup, &BaseSimplePopup::Hide);
}

}  // namespace MoreAppsRateBonus
