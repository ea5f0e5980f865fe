#pragma once
// Draws a sprite (state only). The drawn rectangle is the sprite's size in Simple
// mode and `size()` in Sliced and Tiled mode, placed around the sprite's pivot at
// the object's origin, mirrored about the pivot by flipX / flipY, and carried into
// the world by the transform (rotation and scale included).
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

enum class SpriteDrawMode { Simple = 0, Sliced = 1, Tiled = 2 };
enum class SpriteMaskInteraction { None = 0, VisibleInsideMask = 1, VisibleOutsideMask = 2 };

class SpriteRenderer : public Renderer {
public:
    const SpriteRef& sprite() const { return sprite_; }
    // In Simple mode this also sets size() to the sprite's size.
    void SetSprite(SpriteRef sprite);

    // Tint; white by default.
    const Color& color() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }

    bool flipX = false;
    bool flipY = false;
    SpriteMaskInteraction maskInteraction = SpriteMaskInteraction::None;

    SpriteDrawMode drawMode() const { return drawMode_; }
    void SetDrawMode(SpriteDrawMode mode);
    // World units before the transform's scale: the drawn size in Sliced and Tiled mode.
    const Vector2& size() const { return size_; }
    void SetSize(const Vector2& size) { size_ = size; }

    Bounds bounds() const override;

private:
    SpriteRef sprite_;
    Color color_ = Color::white;
    SpriteDrawMode drawMode_ = SpriteDrawMode::Simple;
    Vector2 size_;
};

// The world box of a rectangle of `size` around a normalised pivot at the origin
// of `transform`, optionally mirrored. Shared by the sprite-based renderers.
Bounds SpriteRectBounds(const Transform& transform, const Vector2& size, const Vector2& normalizedPivot,
                        bool flipX = false, bool flipY = false);

}  // namespace engine
