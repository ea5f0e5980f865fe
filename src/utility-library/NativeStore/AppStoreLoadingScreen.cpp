/*
 * Runs two tweens, one for the overlay and one for its waiting image, from the requests of a
 * static event. The screen listens from waking to destruction, where both tweens are killed
 * because the hide's callback captures this object.
 */
#include "utility-library/NativeStore/AppStoreLoadingScreen.h"

#include "engine/ui/UITweens.h"
#include "utility-library/NativeStore/AppStoreHandler.h"

namespace OstrelCore::Utils::NativeStore {

void AppStoreLoadingScreen::OnAwakened() {
    _canvasGroup->alpha = 0.0f;
    Disable();
    AppStoreHandler::SetLoadingScreenState.Add(this, &AppStoreLoadingScreen::OnSetLoadingScreenState);
}

void AppStoreLoadingScreen::OnDestroyed() {
    _showTween.Kill();
    _reloadImageTween.Kill();
    AppStoreHandler::SetLoadingScreenState.Remove(this, &AppStoreLoadingScreen::OnSetLoadingScreenState);
}

void AppStoreLoadingScreen::OnSetLoadingScreenState(bool show) {
    if (show)
        Show();
    else
        Hide();
}

void AppStoreLoadingScreen::Show() {
    // Kills the image's pending fade and resets its alpha, so a repeated show begins the wait
    // anew.
    DisableReloadImage();
    _canvasGroup->gameObject()->SetActive(true);
    _showTween.Kill();
    _showTween = engine::DOFade(_canvasGroup.get(), 1.0f, _fadeAnimationTime);
    _reloadImageTween = engine::DOFade(_reloadImage.get(), 1.0f, _fadeAnimationTime).SetDelay(ReloadImageDelay);
}

void AppStoreLoadingScreen::Hide() {
    _showTween.Kill();
    // The image's tween runs on until Disable; a Show before that kills this fade, and the
    // callback with it.
    _showTween = engine::DOFade(_canvasGroup.get(), 0.0f, _fadeAnimationTime).OnComplete([this] { Disable(); });
}

void AppStoreLoadingScreen::Disable() {
    _canvasGroup->gameObject()->SetActive(false);
    DisableReloadImage();
}

void AppStoreLoadingScreen::DisableReloadImage() {
    _reloadImageTween.Kill();
    _reloadImage->color.a = 0.0f;
}

}  // namespace OstrelCore::Utils::NativeStore
