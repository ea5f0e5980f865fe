/*
 * Holds the state renderers share: visibility, sorting layer and material. The material is shared
 * until material() is called, which swaps in a private copy tracked by ownsMaterial_.
 */
#include "engine/render/Renderer.h"

#include "engine/render/SortingLayer.h"
#include "engine/scene/GameObject.h"

namespace engine {

bool Renderer::isVisible() const { return enabled_ && gameObject() && gameObject()->activeInHierarchy(); }

void Renderer::SetSortingLayerID(int id) { sortingLayerId_ = SortingLayer::CheckedID(id); }
std::string Renderer::sortingLayerName() const { return SortingLayer::IDToName(sortingLayerId_); }
void Renderer::SetSortingLayerName(std::string_view name) { sortingLayerId_ = SortingLayer::CheckedID(name); }

void Renderer::SetSharedMaterial(MaterialRef material) {
    sharedMaterial_ = std::move(material);
    ownsMaterial_ = false;
}

// The first call clones, so edits do not reach other users of the shared material; later calls
// return the same copy.
const MaterialRef& Renderer::material() {
    if (!ownsMaterial_) {
        sharedMaterial_ = sharedMaterial_ ? Material::Instance(*sharedMaterial_)
                                          : Material::Instance(*Material::Create("Default"));
        ownsMaterial_ = true;
    }
    return sharedMaterial_;
}

void Renderer::SetMaterial(MaterialRef material) {
    sharedMaterial_ = std::move(material);
    // A null material is not owned, so the next material() call creates a default one.
    ownsMaterial_ = sharedMaterial_ != nullptr;
}

// A zero-size box at the object's position.
Bounds Renderer::bounds() const {
    return Bounds(transform() ? transform()->position() : Vector3::zero, Vector3::zero);
}

}  // namespace engine
