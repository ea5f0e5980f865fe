#pragma once
// Tween shortcuts of the UI, built on the tween library's getter and setter
// tweens. Each tween has the component it writes to as its target:
// DOTween::Kill(component) finds it, and it is killed, without a write, once the
// component is destroyed. A null component logs an error and gives an inactive
// tween. Fades tween the alpha only; the other channels may change meanwhile.
// Anchored positions and sizes are in the canvas units of RectTransform;
// snapping rounds every written value to whole units.
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/tween/Tween.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;

Tweener DOColor(Graphic* graphic, const Color& endValue, float duration);
Tweener DOFade(Graphic* graphic, float endValue, float duration);
Tweener DOFade(CanvasGroup* group, float endValue, float duration);
// Fill amounts are kept within [0, 1].
Tweener DOFillAmount(Image* image, float endValue, float duration);

Tweener DOAnchorPos(RectTransform* rect, const Vector2& endValue, float duration, bool snapping = false);
Tweener DOAnchorPosX(RectTransform* rect, float endValue, float duration, bool snapping = false);
Tweener DOAnchorPosY(RectTransform* rect, float endValue, float duration, bool snapping = false);
Tweener DOSizeDelta(RectTransform* rect, const Vector2& endValue, float duration, bool snapping = false);

}  // namespace engine
