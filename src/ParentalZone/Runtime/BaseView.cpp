/*
 * Drives a panel with two independent tweens, one for the backdrop's alpha and one for the
 * content's position, each held in its own handle so that a new request replaces the running one.
 * Show and Hide start both and end with the derived class's hook.
 */
#include "ParentalZone/Runtime/BaseView.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/UITweens.h"

namespace PizzaGame::ParentalZone {

void BaseView::Awake() {
    if (_fadeScreen) _fadeScreen->alpha = 0.0f;
    if (_content) _content->SetLocalPosition(_hidePosition);
    Awakened();
}

void BaseView::OnDestroy() {
    _moveTween.Kill();
    _fadeTween.Kill();
}

bool BaseView::IsOpen() const { return gameObject()->activeSelf(); }

void BaseView::Show() {
    StartedToShow.Invoke();
    gameObject()->SetActive(true);
    FadeScreen(1.0f, _showDuration);
    MoveContent(_showPosition, _showDuration);
    OnShow();
}

void BaseView::Hide() {
    FadeScreen(0.0f, _hideDuration);
    // The callback holds a Ref instead of this, so it can tell whether the object still exists
    // when the slide ends.
    engine::Ref<engine::GameObject> self(gameObject());
    MoveContent(_hidePosition, _hideDuration, [self] {
        if (self) self->SetActive(false);
    });
    StartedToHide.Invoke();
    OnHide();
}

void BaseView::FadeScreen(float endValue, float duration) {
    _fadeTween.Kill();
    if (!_fadeScreen) return;
    _fadeTween = engine::DOFade(_fadeScreen.get(), endValue, duration);
}

void BaseView::MoveContent(const engine::Vector3& endPosition, float moveDuration, std::function<void()> onComplete) {
    _moveTween.Kill();
    // With nothing to slide, completion runs at once, so Hide deactivates the object before it
    // raises StartedToHide.
    if (!_content) {
        if (onComplete) onComplete();
        return;
    }
    _moveTween = engine::DOLocalMove(_content.get(), endPosition, moveDuration).SetDelay(MoveDelay);
    if (onComplete) _moveTween.OnComplete(std::move(onComplete));
}

}  // namespace PizzaGame::ParentalZone
