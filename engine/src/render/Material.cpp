/*
 * Builds shared materials, either from a name and color or as a renamed copy.
 */
#include "engine/render/Material.h"

namespace engine {

std::shared_ptr<Material> Material::Create(std::string name, const Color& color) {
    auto material = std::make_shared<Material>();
    material->name = std::move(name);
    material->color_ = color;
    return material;
}

std::shared_ptr<Material> Material::Instance(const Material& source) {
    auto copy = std::make_shared<Material>(source);
    // Instancing an instance appends the suffix a second time.
    copy->name = source.name + " (Instance)";
    return copy;
}

}  // namespace engine
