#pragma once
// A set of object layers (GameObject::layer, 0 to 31) as bits: layer n is bit n.
namespace engine {

struct LayerMask {
    int value = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(int value) : value(value) {}
    constexpr operator int() const { return value; }

    // Layers outside 0 to 31 are in no mask.
    static constexpr bool Includes(int mask, int layer) {
        return layer >= 0 && layer < 32 && ((static_cast<unsigned>(mask) >> layer) & 1u) != 0;
    }
    constexpr bool Includes(int layer) const { return Includes(value, layer); }
};

}  // namespace engine
