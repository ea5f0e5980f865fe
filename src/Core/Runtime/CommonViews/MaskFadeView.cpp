/*
 * Sends both fades through FadeTo, which replaces _currentTween, so the latest call decides the
 * alpha that is reached.
 */
#include "Core/Runtime/CommonViews/MaskFadeView.h"

#include "engine/tween/RenderTweens.h"

namespace Core::Runtime::CommonViews {

void MaskFadeView::Configure(const Settings& settings) {
    _mask = settings.Mask;
    _fadeInPercent = settings.FadeInPercent;
    _fadeOutPercent = settings.FadeOutPercent;
    _fadeInDuration = settings.FadeInDuration;
    _fadeOutDuration = settings.FadeOutDuration;
}

void MaskFadeView::Awake() {
    // Fills only an empty reference, so a renderer given to Configure before Awake is kept.
    if (!_mask) _mask = GetComponent<engine::SpriteRenderer>();
}

void MaskFadeView::FadeTo(float alpha, float duration) {
    if (_currentTween.IsActive()) _currentTween.Kill();
    _currentTween = engine::DOFade(_mask.get(), alpha, duration);
}

}  // namespace Core::Runtime::CommonViews
