/*
 * Fades the end panel in and then grows its two buttons back to the size they had. ScaleButton
 * shrinks a button and hands back its former scale, which the coroutine keeps across the fade.
 */
#include "Runtime/Views/FinalStage/CanvasForBakeButton.h"

#include "Runtime/Utils/TweenExtensions.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/UITweens.h"

namespace PizzaGame::Views::FinalStage {

engine::Task<> CanvasForBakeButton::ShowEndGamePanelAsync(engine::CancellationToken token) {
    _endGamePanel->gameObject()->SetActive(true);
    engine::Vector3 nextLevelScale;
    engine::Vector3 repeatScale;
    ScaleButton(*_nextLevelButton, nextLevelScale);
    ScaleButton(*_repeatButton, repeatScale);

    engine::Ref<CanvasForBakeButton> self(this);
    engine::Tweener fade = engine::DOFade(_endGamePanel.get(), EndGamePanelAlpha, _fadeDuration);
    engine::Task<> fading = Utils::TweenExtensions::AwaitForCompleteWithKilling(fade, token);
    co_await fading;
    // The canvas or a button may be destroyed during the fade, so they are tested again before
    // use.
    if (!self || !_nextLevelButton || !_repeatButton) co_return;
    engine::DOScale(_nextLevelButton->transform(), nextLevelScale, _scaleDuration);
    engine::DOScale(_repeatButton->transform(), repeatScale, _scaleDuration);
}

void CanvasForBakeButton::ScaleButton(engine::Button& button, engine::Vector3& scale) const {
    scale = button.transform()->localScale();
    // With a ratio of 0.2, a button at scale 1 starts at 0.8.
    button.transform()->SetLocalScale(scale * (1.0f - _scaleRatio));
}

}  // namespace PizzaGame::Views::FinalStage
