#pragma once
// ArrayExtensions::Shuffle: permutes an array in place by the forward shuffle
// with the engine's shared generator: for i from 0 to n - 1, swap element i with
// the element at an index drawn from [i, n). Seed engine::Random for a fixed order.
#include <cstddef>
#include <utility>

#include "engine/core/Random.h"

namespace Core::Utils::Extensions::ArrayExtensions {

template <class Array>
void Shuffle(Array& array) {
    const int count = static_cast<int>(std::size(array));
    for (int i = 0; i < count; ++i) {
        const int j = engine::Random::Range(i, count);
        using std::swap;
        swap(array[static_cast<std::size_t>(i)], array[static_cast<std::size_t>(j)]);
    }
}

}  // namespace Core::Utils::Extensions::ArrayExtensions
