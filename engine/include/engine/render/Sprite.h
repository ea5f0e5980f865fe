#pragma once
// A picture asset: a rectangle of a texture in pixels, a pivot and the number of
// pixels per world unit, which together give its size in the world. Nothing is
// loaded or drawn; renderers and UI images read the numbers.
#include <memory>
#include <string>

#include "engine/math/Bounds.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

class Sprite {
public:
    static constexpr float DefaultPixelsPerUnit = 100.0f;

    // A sprite of `size` world units at 100 pixels per unit. `pivot` is normalised
    // in the rectangle ((0, 0) bottom-left, (0.5, 0.5) the centre). Negative sizes
    // throw ArgumentException.
    static std::shared_ptr<Sprite> Create(std::string name, const Vector2& size,
                                          const Vector2& pivot = {0.5f, 0.5f});
    // A sprite of a pixel rectangle; `pixelsPerUnit` must be above 0.
    static std::shared_ptr<Sprite> Create(std::string name, const Rect& rect, const Vector2& pivot,
                                          float pixelsPerUnit);

    const std::string& name() const { return name_; }
    // Pixels.
    const Rect& rect() const { return rect_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    // Pixels from the rectangle's bottom-left corner.
    Vector2 pivot() const { return {normalizedPivot_.x * rect_.width, normalizedPivot_.y * rect_.height}; }
    const Vector2& normalizedPivot() const { return normalizedPivot_; }
    // World units.
    Vector2 size() const { return {rect_.width / pixelsPerUnit_, rect_.height / pixelsPerUnit_}; }
    // In the sprite's own space (the pivot at the origin), world units, z extent 0.
    Bounds bounds() const;

private:
    std::string name_;
    Rect rect_;
    Vector2 normalizedPivot_{0.5f, 0.5f};
    float pixelsPerUnit_ = DefaultPixelsPerUnit;
};

using SpriteRef = std::shared_ptr<Sprite>;

}  // namespace engine
