#pragma once
#include <algorithm>
#include <initializer_list>
#include <iterator>

namespace Core::Utils::Extensions::CommonExtensions {

// True when `options` holds an element equal to `item`.
template <class T, class Options>
bool IsOneOf(const T& item, const Options& options) {
    return std::find(std::begin(options), std::end(options), item) != std::end(options);
}
template <class T>
bool IsOneOf(const T& item, std::initializer_list<T> options) {
    return std::find(options.begin(), options.end(), item) != options.end();
}

}  // namespace Core::Utils::Extensions::CommonExtensions
