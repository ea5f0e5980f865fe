/*
 * Keeps a sprite renderer's size in step with its sprite and computes its world bounds. Simple
 * mode draws at the sprite's own size; other modes use the stored size.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <utility>

#include "engine/scene/Transform.h"

namespace engine {

Bounds SpriteRectBounds(const Transform& transform, const Vector2& size, const Vector2& normalizedPivot, bool flipX,
                        bool flipY) {
    float xMin = -normalizedPivot.x * size.x;
    float xMax = xMin + size.x;
    float yMin = -normalizedPivot.y * size.y;
    float yMax = yMin + size.y;
    // Mirrors the range about the pivot: -0.5 to 1.5 becomes -1.5 to 0.5. The swap keeps the
    // minimum below the maximum.
    if (flipX) {
        std::swap(xMin, xMax);
        xMin = -xMin;
        xMax = -xMax;
    }
    if (flipY) {
        std::swap(yMin, yMax);
        yMin = -yMin;
        yMax = -yMax;
    }
    Matrix4x4 toWorld = transform.localToWorldMatrix();
    Vector3 first = toWorld.MultiplyPoint3x4(Vector3(xMin, yMin, 0.0f));
    Vector3 low = first;
    Vector3 high = first;
    // All four corners are needed, because a rotation can make any of them the extreme one.
    for (const Vector3& corner : {Vector3(xMax, yMin, 0.0f), Vector3(xMin, yMax, 0.0f), Vector3(xMax, yMax, 0.0f)}) {
        Vector3 p = toWorld.MultiplyPoint3x4(corner);
        low = Vector3::Min(low, p);
        high = Vector3::Max(high, p);
    }
    Bounds box;
    box.SetMinMax(low, high);
    return box;
}

void SpriteRenderer::SetSprite(SpriteRef sprite) {
    sprite_ = std::move(sprite);
    // Clearing the sprite keeps the last size, and in the other modes a new sprite leaves the
    // chosen size alone.
    if (sprite_ && drawMode_ == SpriteDrawMode::Simple) size_ = sprite_->size();
}

void SpriteRenderer::SetDrawMode(SpriteDrawMode mode) {
    drawMode_ = mode;
    if (sprite_ && mode == SpriteDrawMode::Simple) size_ = sprite_->size();
}

Bounds SpriteRenderer::bounds() const {
    if (!sprite_ || !transform()) return Renderer::bounds();
    Vector2 drawn = drawMode_ == SpriteDrawMode::Simple ? sprite_->size() : size_;
    return SpriteRectBounds(*transform(), drawn, sprite_->normalizedPivot(), flipX, flipY);
}

}  // namespace engine
