#pragma once
// EnumerableExtensions: random order and random picks over any sequence.
// The order comes from a new random GUID (engine::Guid::NewSortKey, seedable) for
// every element, each time the sequence is enumerated; elements are sorted by
// these keys with a stable sort.
//  - Shuffle(source) is lazy: nothing is drawn until the result is enumerated,
//    every enumeration draws a new order, and an lvalue source is read at that
//    time (so it must outlive the result; an rvalue source is moved in).
//  - GetRandomElement(source) draws a key for every element and returns the
//    first; an empty source raises engine::InvalidOperationException
//    ("Sequence contains no elements").
//  - GetRandomElements(source, count): the first `count` elements of Shuffle
//    (all of them when there are fewer, none when count <= 0), lazily.
#include <algorithm>
#include <cstddef>
#include <iterator>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/core/Guid.h"

namespace Core::Utils::Extensions::EnumerableExtensions {
namespace detail {

template <class Range>
using ElementOf = std::remove_cvref_t<decltype(*std::begin(std::declval<const Range&>()))>;

template <class Range>
std::vector<ElementOf<Range>> InRandomOrder(const Range& source) {
    using Element = ElementOf<Range>;
    std::vector<std::pair<engine::Guid, Element>> keyed;
    for (const auto& element : source) keyed.emplace_back(engine::Guid::NewSortKey(), element);
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Element> ordered;
    ordered.reserve(keyed.size());
    for (auto& entry : keyed) ordered.push_back(std::move(entry.second));
    return ordered;
}

// An lvalue source is watched, an rvalue one kept.
template <class R>
class SourceHolder {
    using Plain = std::remove_cvref_t<R>;

public:
    explicit SourceHolder(R&& source) : source_(Keep(std::forward<R>(source))) {}
    const Plain& Get() const {
        if constexpr (std::is_lvalue_reference_v<R>) return *source_;
        else return source_;
    }

private:
    static auto Keep(R&& source) {
        if constexpr (std::is_lvalue_reference_v<R>) return static_cast<const Plain*>(&source);
        else return Plain(std::move(source));
    }

    std::conditional_t<std::is_lvalue_reference_v<R>, const Plain*, Plain> source_;
};

}  // namespace detail

// The lazy result of Shuffle and GetRandomElements.
template <class R>
class ShuffledSequence {
public:
    using Element = detail::ElementOf<std::remove_cvref_t<R>>;

    struct Sentinel {};
    class Iterator {
    public:
        using value_type = Element;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        Iterator(std::shared_ptr<const std::vector<Element>> items, std::size_t limit)
            : items_(std::move(items)), limit_(std::min(limit, items_->size())) {}
        const Element& operator*() const { return (*items_)[index_]; }
        const Element* operator->() const { return &(*items_)[index_]; }
        Iterator& operator++() {
            ++index_;
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++index_;
            return before;
        }
        friend bool operator==(const Iterator& it, Sentinel) { return it.index_ >= it.limit_; }

    private:
        std::shared_ptr<const std::vector<Element>> items_;
        std::size_t limit_ = 0;
        std::size_t index_ = 0;
    };

    ShuffledSequence(R&& source, std::size_t limit) : source_(std::forward<R>(source)), limit_(limit) {}

    // Draws a new order.
    Iterator begin() const {
        return Iterator(std::make_shared<const std::vector<Element>>(detail::InRandomOrder(source_.Get())), limit_);
    }
    Sentinel end() const { return {}; }
    // Enumerates once into a list.
    std::vector<Element> ToList() const {
        std::vector<Element> list;
        for (auto it = begin(); it != end(); ++it) list.push_back(*it);
        return list;
    }

private:
    detail::SourceHolder<R> source_;
    std::size_t limit_;
};

template <class R>
ShuffledSequence<R> Shuffle(R&& source) {
    return ShuffledSequence<R>(std::forward<R>(source), static_cast<std::size_t>(-1));
}

template <class R>
ShuffledSequence<R> GetRandomElements(R&& source, int count) {
    return ShuffledSequence<R>(std::forward<R>(source), count <= 0 ? 0 : static_cast<std::size_t>(count));
}

template <class Range>
detail::ElementOf<Range> GetRandomElement(const Range& source) {
    auto ordered = detail::InRandomOrder(source);
    if (ordered.empty()) throw engine::InvalidOperationException("Sequence contains no elements");
    return std::move(ordered.front());
}

}  // namespace Core::Utils::Extensions::EnumerableExtensions
