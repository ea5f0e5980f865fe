/*
 * Gives a color access by index in r, g, b, a order, a clamped blend and a text form. Both index
 * operators throw outside 0 to 3.
 */
#include "engine/math/Color.h"

#include "FloatText.h"
#include "engine/core/Exceptions.h"
#include "engine/math/Mathf.h"

namespace engine {

float& Color::operator[](int index) {
    switch (index) {
        case 0: return r;
        case 1: return g;
        case 2: return b;
        case 3: return a;
        default: throw IndexOutOfRangeException("Invalid Color index(" + std::to_string(index) + ")!");
    }
}

float Color::operator[](int index) const {
    switch (index) {
        case 0: return r;
        case 1: return g;
        case 2: return b;
        case 3: return a;
        default: throw IndexOutOfRangeException("Invalid Color index(" + std::to_string(index) + ")!");
    }
}

// Alpha is left out: (0.2, 0.7, 0.1, 1) gives 0.7.
float Color::maxColorComponent() const { return Mathf::Max(Mathf::Max(r, g), b); }

Color Color::Lerp(const Color& from, const Color& to, float t) {
    // Holding t to [0, 1] makes 1.5 blend like 1.
    return LerpUnclamped(from, to, Mathf::Clamp01(t));
}

std::ostream& operator<<(std::ostream& out, const Color& c) {
    out << "RGBA";
    return detail::WriteFloats(out, {c.r, c.g, c.b, c.a});
}

}  // namespace engine
