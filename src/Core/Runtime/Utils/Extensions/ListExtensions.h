#pragma once
// ListExtensions of the game core (the utility library has a namesake in
// OstrelCore::Utils::Extensions): in-place shuffle with the engine's shared
// generator, random removal, and value replacement.
#include <algorithm>
#include <iterator>
#include <vector>

#include "Core/Runtime/Utils/Extensions/ArrayExtensions.h"
#include "Core/Runtime/Utils/Extensions/EnumerableExtensions.h"

namespace Core::Utils::Extensions::ListExtensions {

// The forward shuffle of ArrayExtensions::Shuffle.
template <class T>
void Shuffle(std::vector<T>& array) {
    ArrayExtensions::Shuffle(array);
}

// An element picked by EnumerableExtensions::GetRandomElement, then removed by
// value (the first equal element goes). An empty list raises
// engine::InvalidOperationException ("Sequence contains no elements").
template <class T>
T GetRandomElementWithDeletion(std::vector<T>& sourceList) {
    T element = EnumerableExtensions::GetRandomElement(sourceList);
    auto found = std::find(sourceList.begin(), sourceList.end(), element);
    if (found != sourceList.end()) sourceList.erase(found);
    return element;
}

// Replaces the first element equal to oldValue; its index, or -1 when there is none.
template <class T>
int Replace(std::vector<T>& source, const T& oldValue, const T& newValue) {
    auto found = std::find(source.begin(), source.end(), oldValue);
    if (found == source.end()) return -1;
    *found = newValue;
    return static_cast<int>(std::distance(source.begin(), found));
}

// Replaces every element equal to oldValue. Equal old and new values change
// nothing (searching again from the start would find the new value forever).
template <class T>
void ReplaceAll(std::vector<T>& source, const T& oldValue, const T& newValue) {
    if (oldValue == newValue) return;
    while (Replace(source, oldValue, newValue) != -1) {
    }
}

}  // namespace Core::Utils::Extensions::ListExtensions
