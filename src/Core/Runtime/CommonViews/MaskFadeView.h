#pragma once
// Fades a sprite mask's alpha in or out; a new fade kills the one running. With
// no renderer set it uses the sprite renderer of its own object.
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"

namespace Core::Runtime::CommonViews {

class MaskFadeView : public engine::MonoBehaviour {
public:
    struct Settings {
        engine::Ref<engine::SpriteRenderer> Mask;
        float FadeInPercent = 0.0f;   // the alpha to fade in to, 0 to 1
        float FadeOutPercent = 0.0f;  // the alpha to fade out to
        float FadeInDuration = 0.1f;
        float FadeOutDuration = 0.1f;
    };

    void Configure(const Settings& settings);
    void Awake() override;

    void FadeIn() { FadeTo(_fadeInPercent, _fadeInDuration); }
    void FadeOut() { FadeTo(_fadeOutPercent, _fadeOutDuration); }

private:
    void FadeTo(float alpha, float duration);

    engine::Ref<engine::SpriteRenderer> _mask;
    float _fadeInPercent = 0.0f;
    float _fadeOutPercent = 0.0f;
    float _fadeInDuration = 0.1f;
    float _fadeOutDuration = 0.1f;
    engine::Tween _currentTween;
};

}  // namespace Core::Runtime::CommonViews
