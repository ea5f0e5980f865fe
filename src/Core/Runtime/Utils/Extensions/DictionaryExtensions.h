#pragma once
// DictionaryExtensions::Shuffle: the pairs of a dictionary in a random order.
// One new generator is made per call (engine::SystemRandom, whose seed source
// tests can fix); each pair gets that generator's next draw as its sort key,
// and the pairs are sorted by key, stably. The standard maps do not keep an
// insertion order, so the result is the ordered list of pairs itself.
#include <algorithm>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/SystemRandom.h"

namespace Core::Utils::Extensions::DictionaryExtensions {

template <class Map>
auto Shuffle(const Map& source) {
    using Key = std::remove_cv_t<typename Map::key_type>;
    using Value = typename Map::mapped_type;
    engine::SystemRandom random;
    std::vector<std::pair<int, std::pair<Key, Value>>> keyed;
    for (const auto& [key, value] : source) keyed.push_back({random.Next(), {key, value}});
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::pair<Key, Value>> shuffled;
    shuffled.reserve(keyed.size());
    for (auto& entry : keyed) shuffled.push_back(std::move(entry.second));
    return shuffled;
}

}  // namespace Core::Utils::Extensions::DictionaryExtensions
