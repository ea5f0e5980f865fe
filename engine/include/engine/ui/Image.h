#pragma once
// A picture on a canvas: a sprite (or a plain rectangle without one) tinted by
// colour. Filled images show fillAmount (0 to 1) of the picture, by fillMethod
// from fillOrigin (a cut line grows this way). As a layout
// element its preferred size is the sprite's native size.
#include <array>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/WatchedLayoutInputs.h"

namespace engine {

class Image : public Graphic, public ILayoutElement, public WatchedLayoutInputs {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

    SpriteRef sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;

    float fillAmount() const { return fillAmount_; }
    // Clamped to [0, 1].
    void SetFillAmount(float amount);

    // The sprite's pixels at the canvas's reference pixels per unit: rect size ×
    // referencePixelsPerUnit ÷ the sprite's pixelsPerUnit. Anchors collapse to
    // anchorMin. Nothing without a sprite.
    void SetNativeSize() override;

    float preferredWidth() const override;
    float preferredHeight() const override;

protected:
    void OnEnable() final { StartWatching(); }
    void OnDisable() final { StopWatching(); }
    // The sprite's size (by value: a new sprite may reuse a freed one's address);
    // the canvas's referencePixelsPerUnit is the canvas's to watch.
    bool InputsChanged() override;

private:
    struct Inputs {
        bool enabled = false;
        bool hasSprite = false;
        std::array<float, 3> sprite{};  // width and height in pixels, pixels per unit
        bool operator==(const Inputs&) const = default;
    };
    Vector2 NativeSize() const;
    Inputs seen_;
    float fillAmount_ = 1.0f;
};

}  // namespace engine
