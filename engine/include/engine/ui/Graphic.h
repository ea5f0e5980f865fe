#pragma once
// Base of the UI's visible elements (Image, Text, RichTextLabel): a colour and
// whether pointers hit it. A graphic lives on an object with a RectTransform
// under a Canvas; it is hit where its rectangle contains the pointer, when
// raycastTarget is on and every CanvasGroup above it blocks raycasts (see
// CanvasGroup). Its colour's alpha does not change what it catches.
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

namespace engine {

class Camera;
class Canvas;
class RectTransform;

class Graphic : public Behaviour {
public:
    Color color = Color::white;
    bool raycastTarget = true;

    // Null when the object was not made with a RectTransform.
    RectTransform* rectTransform() const;
    // The nearest enabled canvas on this object or above it.
    Canvas* canvas() const;

    // Whether the canvas groups above let the pointer hit this graphic (the
    // rectangle test is the raycaster's).
    virtual bool Raycast(const Vector2& screenPoint, const Camera* eventCamera) const;
    // Sizes the rectangle to the graphic's own size (an image's sprite); no-op by default.
    virtual void SetNativeSize() {}
};

}  // namespace engine
