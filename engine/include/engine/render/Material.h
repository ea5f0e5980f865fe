#pragma once
// A material asset: a name and a main colour (what the game fades). Assets are
// shared: every renderer that holds the same material sees a change. A renderer's
// material() gives it an instance of its own (see Renderer.h).
#include <memory>
#include <string>

#include "engine/math/Color.h"

namespace engine {

class Material {
public:
    static std::shared_ptr<Material> Create(std::string name, const Color& color = Color::white);
    // A copy of `source` named "<source name> (Instance)".
    static std::shared_ptr<Material> Instance(const Material& source);

    std::string name;

    const Color& color() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }

private:
    Color color_ = Color::white;
};

using MaterialRef = std::shared_ptr<Material>;

}  // namespace engine
