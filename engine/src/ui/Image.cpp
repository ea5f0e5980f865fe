/*
 * Reports a sprite's natural size in canvas units as the preferred layout size, and can apply that
 * size to the rect.
 */
#include "engine/ui/Image.h"

#include "engine/math/Mathf.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

bool Image::InputsChanged() {
    if (!sprite) return Keep(seen_, {enabled(), false, {}});
    return Keep(seen_, {enabled(), true, {sprite->rect().width, sprite->rect().height, sprite->pixelsPerUnit()}});
}

void Image::SetFillAmount(float amount) { fillAmount_ = Mathf::Clamp01(amount); }

Vector2 Image::NativeSize() const {
    if (!sprite) return Vector2::zero;
    Canvas* c = canvas();
    float reference = c ? c->referencePixelsPerUnit : 100.0f;
    // Sprite pixels per canvas unit: a 200-pixel sprite at 200 pixels per unit with reference 100
    // gives 2, hence 100 units.
    float pixelsPerUnit = sprite->pixelsPerUnit() / reference;
    return sprite->rect().size() / pixelsPerUnit;
}

void Image::SetNativeSize() {
    RectTransform* rect = rectTransform();
    if (!sprite || !rect) return;
    // Joined anchors make sizeDelta the full size.
    rect->SetAnchorMax(rect->anchorMin());
    rect->SetSizeDelta(NativeSize());
}

float Image::preferredWidth() const { return NativeSize().x; }
float Image::preferredHeight() const { return NativeSize().y; }

}  // namespace engine
