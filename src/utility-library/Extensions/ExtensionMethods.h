#pragma once
// ExtensionMethods of the utility library (the awaiter of web requests is added
// to this family by the network layer, in its own header).
#include <cstddef>
#include <functional>
#include <utility>

#include "engine/core/Exceptions.h"
#include "engine/core/Random.h"
#include "engine/core/SystemRandom.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace OstrelCore::Utils::Extensions::ExtensionMethods {

// Calls `action` once, after `time` seconds of game time (scaled), unless
// `script` is destroyed first.
void Timeout(engine::Behaviour& script, float time, std::function<void()> action);

inline engine::Color WithAlpha(engine::Color color, float a) {
    color.a = a;
    return color;
}

// number - epsilon <= self <= number + epsilon, both ends included.
inline bool IsNearlyEqual(float self, float number, float epsilon) {
    return number - epsilon <= self && self <= number + epsilon;
}

// The element at an index drawn from the engine's shared generator. An empty
// array raises engine::IndexOutOfRangeException.
template <class Array>
decltype(auto) GetRandomElement(Array& array) {
    const int count = static_cast<int>(std::size(array));
    if (count == 0) throw engine::IndexOutOfRangeException();
    return array[static_cast<std::size_t>(engine::Random::Range(0, count))];
}

// Permutes the array in place and returns it: with a new generator for this call
// (engine::SystemRandom), for k from the length down to 2, the element at k - 1
// is swapped with the one at an index drawn from 0 to k - 1. Every order is
// equally likely; arrays of 0 or 1 element are left alone and draw nothing.
template <class Array>
Array& Shuffle(Array& array) {
    const int count = static_cast<int>(std::size(array));
    if (count < 2) return array;
    engine::SystemRandom random;
    for (int k = count; k > 1; --k) {
        const int j = random.Next(k);
        using std::swap;
        swap(array[static_cast<std::size_t>(k - 1)], array[static_cast<std::size_t>(j)]);
    }
    return array;
}

}  // namespace OstrelCore::Utils::Extensions::ExtensionMethods
