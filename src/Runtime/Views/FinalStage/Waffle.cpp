/*
 * Switches the waffle's look: which flavour picture is active, how its sprites react to masks, and
 * how strong its two shadows are. The two shadow fades are separate tasks that share _duration, so
 * they take equally long and the caller decides whether they overlap.
 */
#include "Runtime/Views/FinalStage/Waffle.h"

#include "Runtime/Utils/TweenExtensions.h"
#include "engine/core/Exceptions.h"
#include "engine/tween/RenderTweens.h"

namespace PizzaGame::Views::FinalStage {

void Waffle::SelectWaffleType(Configs::DoughIngredient waffleType) {
    for (const auto& picture : _typesWaffles)
        if (picture) picture->SetActive(false);
    // A negative enum value would turn into a huge index here, so the single upper bound check
    // covers both ends.
    const auto index = static_cast<std::size_t>(waffleType);
    if (index >= _typesWaffles.size()) throw engine::IndexOutOfRangeException();
    // An empty slot within the range raises nothing and leaves every picture hidden.
    if (const auto& picture = _typesWaffles[index]) picture->SetActive(true);
}

void Waffle::ChangeInteractionOfMask() {
    for (const auto& sprite : _spritesWithMaskInteraction)
        if (sprite) sprite->maskInteraction = engine::SpriteMaskInteraction::VisibleOutsideMask;
}

engine::Task<> Waffle::EnableSmallWaffleShadowAsync(engine::CancellationToken token) {
    engine::Tweener fade = engine::DOFade(_smallShadow.get(), SmallShadowAlpha, _duration);
    engine::Task<> fading = Utils::TweenExtensions::AwaitForCompleteWithKilling(fade, token);
    co_await fading;
}

engine::Task<> Waffle::DisableBigWaffleShadowAsync(engine::CancellationToken token) {
    engine::Tweener fade = engine::DOFade(_bigShadow.get(), 0.0f, _duration);
    engine::Task<> fading = Utils::TweenExtensions::AwaitForCompleteWithKilling(fade, token);
    co_await fading;
}

}  // namespace PizzaGame::Views::FinalStage
