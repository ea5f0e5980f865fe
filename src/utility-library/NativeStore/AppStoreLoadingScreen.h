#pragma once
// AppStoreLoadingScreen: the full-screen overlay that covers the game while a
// store page is up, shown and hidden through AppStoreHandler::SetLoadingScreenState.
// A show fades the overlay in and, should it stay up for 2 s, fades a waiting
// image in after it; a hide fades the overlay out and then switches it and the
// waiting image off. Every fade replaces the running fade of the same target
// without completing it. Hidden (object off, alpha 0) from the moment it wakes.
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "utility-library/Reusable/SceneSingleton.h"

namespace OstrelCore::Utils::NativeStore {

class AppStoreLoadingScreen : public Reusable::SceneSingleton<AppStoreLoadingScreen> {
public:
    // Seconds the overlay shows before the waiting image starts to fade in.
    static constexpr float ReloadImageDelay = 2.0f;

    // Set in the scene.
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    float _fadeAnimationTime = 0.3f;
    engine::Ref<engine::Image> _reloadImage;

protected:
    void OnAwakened() override;
    void OnDestroyed() override;

private:
    void OnSetLoadingScreenState(bool show);
    void Show();
    void Hide();
    void Disable();
    void DisableReloadImage();

    engine::Tween _showTween;
    engine::Tween _reloadImageTween;
};

}  // namespace OstrelCore::Utils::NativeStore
