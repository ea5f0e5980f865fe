/*
 * Builds tweens for UI components by handing DOTween a getter, a setter, an end value and a
 * duration, so the tween library drives the component through the two lambdas. Each shortcut first
 * checks its component with Present; on null it logs an error and returns a default-constructed
 * Tweener in place of a real tween. Both lambdas capture the component as a raw pointer, so they
 * don't keep it alive. Where snapping is offered, it is applied in the setter, to the value about
 * to be written.
 */
#include "engine/ui/UITweens.h"

#include <cmath>
#include <string>

#include "engine/core/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Takes a void pointer so that one check serves unrelated component types. A null group gives
// "DOFade: the canvas group is null."
bool Present(const void* subject, const char* shortcut, const char* what) {
    if (subject) return true;
    Debug::LogError(std::string(shortcut) + ": the " + what + " is null.");
    return false;
}

// std::round takes halves away from zero: 2.5 becomes 3 and -2.5 becomes -3.
float Snap(float value, bool snapping) { return snapping ? std::round(value) : value; }
Vector2 Snap(Vector2 value, bool snapping) { return {Snap(value.x, snapping), Snap(value.y, snapping)}; }

}  // namespace

Tweener DOColor(Graphic* graphic, const Color& endValue, float duration) {
    if (!Present(graphic, "DOColor", "graphic")) return {};
    return DOTween::To(
        graphic, [graphic] { return graphic->color; }, [graphic](Color c) { graphic->color = c; }, endValue, duration);
}

Tweener DOFade(Graphic* graphic, float endValue, float duration) {
    if (!Present(graphic, "DOFade", "graphic")) return {};
    // The lambdas exchange whole colours, but the end value is a single alpha; ToAlpha leaves red,
    // green and blue as the getter returned them.
    return DOTween::ToAlpha(
        graphic, [graphic] { return graphic->color; }, [graphic](Color c) { graphic->color = c; }, endValue, duration);
}

Tweener DOFade(CanvasGroup* group, float endValue, float duration) {
    if (!Present(group, "DOFade", "canvas group")) return {};
    return DOTween::To(
        group, [group] { return group->alpha; }, [group](float a) { group->alpha = a; }, endValue, duration);
}

Tweener DOFillAmount(Image* image, float endValue, float duration) {
    if (!Present(image, "DOFillAmount", "image")) return {};
    // The target is limited to 0..1 before the tween is built: 1.4 ends at 1 and -0.2 at 0.
    return DOTween::To(
        image, [image] { return image->fillAmount(); }, [image](float f) { image->SetFillAmount(f); },
        Mathf::Clamp01(endValue), duration);
}

Tweener DOAnchorPos(RectTransform* rect, const Vector2& endValue, float duration, bool snapping) {
    if (!Present(rect, "DOAnchorPos", "rect transform")) return {};
    return DOTween::To(
        rect, [rect] { return rect->anchoredPosition(); },
        [rect, snapping](Vector2 v) { rect->SetAnchoredPosition(Snap(v, snapping)); }, endValue, duration);
}

Tweener DOAnchorPosX(RectTransform* rect, float endValue, float duration, bool snapping) {
    if (!Present(rect, "DOAnchorPosX", "rect transform")) return {};
    // The setter reads y afresh at each write, so a DOAnchorPosY tween can run on the same rect
    // without either axis undoing the other.
    return DOTween::To(
        rect, [rect] { return rect->anchoredPosition().x; },
        [rect, snapping](float x) { rect->SetAnchoredPosition({Snap(x, snapping), rect->anchoredPosition().y}); },
        endValue, duration);
}

Tweener DOAnchorPosY(RectTransform* rect, float endValue, float duration, bool snapping) {
    if (!Present(rect, "DOAnchorPosY", "rect transform")) return {};
    return DOTween::To(
        rect, [rect] { return rect->anchoredPosition().y; },
        [rect, snapping](float y) { rect->SetAnchoredPosition({rect->anchoredPosition().x, Snap(y, snapping)}); },
        endValue, duration);
}

Tweener DOSizeDelta(RectTransform* rect, const Vector2& endValue, float duration, bool snapping) {
    if (!Present(rect, "DOSizeDelta", "rect transform")) return {};
    return DOTween::To(
        rect, [rect] { return rect->sizeDelta(); }, [rect, snapping](Vector2 v) { rect->SetSizeDelta(Snap(v, snapping)); },
        endValue, duration);
}

}  // namespace engine
