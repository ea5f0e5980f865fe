#pragma once
// Base of the components that a front end would draw: an enabled flag, a place in
// the draw order (sorting layer and order) and a material. State only: nothing
// draws here.
//
// Materials: sharedMaterial() is the asset as assigned (shared with every other
// holder); material() gives this renderer an instance of its own on first use
// (a copy named "<name> (Instance)", or of a white "Default" material when none
// is assigned) and keeps returning it until another material is assigned.
#include <string>
#include <string_view>

#include "engine/math/Bounds.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace engine {

class Renderer : public Component {
public:
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled) { enabled_ = enabled; }
    // Enabled and on an object that is active in the hierarchy.
    bool isVisible() const;

    int sortingOrder = 0;
    int sortingLayerID() const { return sortingLayerId_; }
    // An unknown id logs a warning and selects the Default layer.
    void SetSortingLayerID(int id);
    std::string sortingLayerName() const;
    // An unknown name logs a warning and selects the Default layer.
    void SetSortingLayerName(std::string_view name);

    const MaterialRef& sharedMaterial() const { return sharedMaterial_; }
    void SetSharedMaterial(MaterialRef material);
    const MaterialRef& material();
    void SetMaterial(MaterialRef material);

    // World-space box around what would be drawn; an empty box at the object's
    // position when there is nothing to draw.
    virtual Bounds bounds() const;

private:
    bool enabled_ = true;
    int sortingLayerId_ = 0;
    MaterialRef sharedMaterial_;
    bool ownsMaterial_ = false;
};

}  // namespace engine
