/*
 * Builds sprites from either a size in world units or a pixel rectangle, and works out their local
 * bounds. The unit form converts to pixels and passes on to the rectangle form, which does the
 * remaining checks and fills in the object.
 */
#include "engine/render/Sprite.h"

#include <cmath>

#include "engine/core/Exceptions.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::Create(std::string name, const Vector2& size, const Vector2& pivot) {
    // Written as a negated test so that NaN, which fails every comparison, is rejected too.
    if (!(size.x >= 0.0f && size.y >= 0.0f)) throw ArgumentException("a sprite's size must not be negative");
    return Create(std::move(name), Rect(0.0f, 0.0f, size.x * DefaultPixelsPerUnit, size.y * DefaultPixelsPerUnit),
                  pivot, DefaultPixelsPerUnit);
}

std::shared_ptr<Sprite> Sprite::Create(std::string name, const Rect& rect, const Vector2& pivot, float pixelsPerUnit) {
    if (!(pixelsPerUnit > 0.0f) || !std::isfinite(pixelsPerUnit))
        throw ArgumentException("a sprite's pixels per unit must be above 0");
    if (!(rect.width >= 0.0f && rect.height >= 0.0f))
        throw ArgumentException("a sprite's rectangle must not have a negative size");
    auto sprite = std::make_shared<Sprite>();
    sprite->name_ = std::move(name);
    sprite->rect_ = rect;
    sprite->normalizedPivot_ = pivot;
    sprite->pixelsPerUnit_ = pixelsPerUnit;
    return sprite;
}

Bounds Sprite::bounds() const {
    Vector2 s = size();
    // The pivot is the local origin: a 2 by 4 sprite with pivot (0, 0) has its centre at (1, 2).
    Vector3 center((0.5f - normalizedPivot_.x) * s.x, (0.5f - normalizedPivot_.y) * s.y, 0.0f);
    return Bounds(center, Vector3(s.x, s.y, 0.0f));
}

}  // namespace engine
