#pragma once
// Tween shortcuts of sprite renderers and materials: colours and alpha fades.
// A sprite renderer's tween has the renderer as its target: DOTween::Kill(renderer)
// finds it, and it is killed, without a write, once the renderer is destroyed.
// A material is a shared asset: its tween keeps the material alive while it runs.
#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/tween/Tween.h"

namespace engine {

class SpriteRenderer;

Tweener DOColor(SpriteRenderer* renderer, const Color& endValue, float duration);
// Tweens the alpha only; the other channels may change meanwhile.
Tweener DOFade(SpriteRenderer* renderer, float endValue, float duration);

Tweener DOColor(const MaterialRef& material, const Color& endValue, float duration);
Tweener DOFade(const MaterialRef& material, float endValue, float duration);

}  // namespace engine
