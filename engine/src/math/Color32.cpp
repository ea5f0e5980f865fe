/*
 * Converts float colors to four bytes and gives those bytes indexed access and a text form.
 */
#include "engine/math/Color32.h"

#include <ostream>
#include <string>

#include "engine/core/Exceptions.h"
#include "engine/math/Mathf.h"

namespace engine {
namespace {

std::uint8_t ToByte(float component) {
    // Clamping first keeps the product within 0 to 255, so the cast fits a byte: 0.5 becomes
    // 127.5, which rounds to the even 128. NaN passes through the clamp.
    float v = Mathf::Round(Mathf::Clamp01(component) * 255.0f);
    if (!(v >= 0.0f)) return 0;  // NaN
    return static_cast<std::uint8_t>(v);
}

}  // namespace

Color32::Color32(const Color& c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}

std::uint8_t& Color32::operator[](int index) {
    switch (index) {
        case 0: return r;
        case 1: return g;
        case 2: return b;
        case 3: return a;
        default: throw IndexOutOfRangeException("Invalid Color32 index(" + std::to_string(index) + ")!");
    }
}

std::uint8_t Color32::operator[](int index) const {
    switch (index) {
        case 0: return r;
        case 1: return g;
        case 2: return b;
        case 3: return a;
        default: throw IndexOutOfRangeException("Invalid Color32 index(" + std::to_string(index) + ")!");
    }
}

std::ostream& operator<<(std::ostream& out, const Color32& c) {
    // int{} makes the stream print numbers; a uint8_t would come out as a character.
    return out << "RGBA(" << int{c.r} << ", " << int{c.g} << ", " << int{c.b} << ", " << int{c.a} << ')';
}

}  // namespace engine
