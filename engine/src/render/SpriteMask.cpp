/*
 * Gives a mask the world box of its sprite's rectangle, or the base bounds without sprite or
 * transform.
 */
#include "engine/render/SpriteMask.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"

namespace engine {

Bounds SpriteMask::bounds() const {
    if (!sprite_ || !transform()) return Renderer::bounds();
    return SpriteRectBounds(*transform(), sprite_->size(), sprite_->normalizedPivot());
}

}  // namespace engine
