#pragma once
// A sprite mask (state only): the sprite whose shape a front end would use to show
// the sprites that ask for it (maskInteraction) only inside or only outside it.
// With a custom range the mask covers the renderers from backSortingOrder to
// frontSortingOrder, each order with its own sorting layer.
#include "engine/render/Renderer.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/Sprite.h"

namespace engine {

class SpriteMask : public Renderer {
public:
    const SpriteRef& sprite() const { return sprite_; }
    void SetSprite(SpriteRef sprite) { sprite_ = std::move(sprite); }

    // Pixels of the sprite with an alpha below this are outside the mask.
    float alphaCutoff = 0.2f;

    bool isCustomRangeActive = false;
    int frontSortingOrder = 0;
    int backSortingOrder = 0;
    int frontSortingLayerID() const { return frontLayerId_; }
    void SetFrontSortingLayerID(int id) { frontLayerId_ = SortingLayer::CheckedID(id); }
    int backSortingLayerID() const { return backLayerId_; }
    void SetBackSortingLayerID(int id) { backLayerId_ = SortingLayer::CheckedID(id); }

    Bounds bounds() const override;

private:
    SpriteRef sprite_;
    int frontLayerId_ = 0;
    int backLayerId_ = 0;
};

}  // namespace engine
