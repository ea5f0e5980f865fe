#pragma once
// ListExtensions of the utility library (the game core has a namesake in
// Core::Utils::Extensions).
#include <functional>
#include <iterator>
#include <string>

#include "utility-library/Extensions/ExtensionMethods.h"

namespace OstrelCore::Utils::Extensions::ListExtensions {

// The backward shuffle with a new generator of ExtensionMethods::Shuffle.
template <class List>
void Shuffle(List& list) {
    ExtensionMethods::Shuffle(list);
}

// The items that pass `checker` (every item when it is empty), joined in order.
// The separator goes before an item only once the text built so far is not
// empty, so an empty first item adds nothing and the next one gets no separator.
template <class Texts>
std::string GetSingleStringFromList(const Texts& enumerable, const std::string& separator,
                                    const std::function<bool(const std::string&)>& checker = {}) {
    std::string text;
    for (const auto& item : enumerable) {
        const std::string value(item);
        if (checker && !checker(value)) continue;
        if (!text.empty()) text += separator;
        text += value;
    }
    return text;
}

// The position of the first item for which `predicate` holds, or -1.
template <class Items, class Predicate>
int FindIndex(const Items& items, Predicate predicate) {
    int index = 0;
    for (const auto& item : items) {
        if (predicate(item)) return index;
        ++index;
    }
    return -1;
}

}  // namespace OstrelCore::Utils::Extensions::ListExtensions
