#pragma once
// The members of a JSON object in the order they were added, found by name in
// constant time. nlohmann's own insertion-ordered map finds a member by walking
// all of them, so reading an object of n members cost n² steps: a preferences
// file of 60,000 keys took most of a minute to open. This one keeps the same
// vector of members (iteration, order and iterators are unchanged) and, once an
// object has more than a few members, an open-addressing table of their
// positions beside it. Small objects, the common case, allocate nothing more.
//
// Same rules as nlohmann's map: a member added under a name that is already
// there leaves the old one (operator[] returns it); erasing moves the later
// members down and rebuilds the table (linear, as erasing from a vector is).
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <new>
#include <stdexcept>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

namespace json_detail {
template <class K>
concept MemberName = std::is_convertible_v<const K&, std::string_view>;
}  // namespace json_detail

template <class Key, class T, class IgnoredLess = std::less<Key>,
          class Allocator = std::allocator<std::pair<const Key, T>>>
class JsonObjectMap : public std::vector<std::pair<const Key, T>, Allocator> {
public:
    using key_type = Key;
    using mapped_type = T;
    using Container = std::vector<std::pair<const Key, T>, Allocator>;
    using iterator = typename Container::iterator;
    using const_iterator = typename Container::const_iterator;
    using size_type = typename Container::size_type;
    using value_type = typename Container::value_type;
    using key_compare = std::equal_to<>;

    JsonObjectMap() noexcept(noexcept(Container())) : Container{} {}
    explicit JsonObjectMap(const Allocator& alloc) noexcept(noexcept(Container(alloc))) : Container{alloc} {}
    template <class It>
    JsonObjectMap(It first, It last, const Allocator& alloc = Allocator()) : Container{alloc} {
        insert(first, last);
    }
    JsonObjectMap(std::initializer_list<value_type> init, const Allocator& alloc = Allocator()) : Container{alloc} {
        insert(init.begin(), init.end());
    }

    template <class K>
        requires json_detail::MemberName<K>
    iterator find(const K& key) {
        return Container::begin() + static_cast<std::ptrdiff_t>(IndexOf(key));
    }
    template <class K>
        requires json_detail::MemberName<K>
    const_iterator find(const K& key) const {
        return Container::begin() + static_cast<std::ptrdiff_t>(IndexOf(key));
    }
    template <class K>
        requires json_detail::MemberName<K>
    size_type count(const K& key) const {
        return IndexOf(key) == this->size() ? 0 : 1;
    }

    template <class K>
        requires json_detail::MemberName<K>
    std::pair<iterator, bool> emplace(K&& key, T&& value) {
        const size_type at = IndexOf(key);
        if (at != this->size()) return {Container::begin() + static_cast<std::ptrdiff_t>(at), false};
        Container::emplace_back(std::forward<K>(key), std::move(value));
        Added();
        return {std::prev(Container::end()), true};
    }
    std::pair<iterator, bool> insert(value_type&& value) { return emplace(value.first, std::move(value.second)); }
    std::pair<iterator, bool> insert(const value_type& value) {
        const size_type at = IndexOf(value.first);
        if (at != this->size()) return {Container::begin() + static_cast<std::ptrdiff_t>(at), false};
        Container::push_back(value);
        Added();
        return {std::prev(Container::end()), true};
    }
    template <class It, class = std::enable_if_t<std::is_convertible_v<
                            typename std::iterator_traits<It>::iterator_category, std::input_iterator_tag>>>
    void insert(It first, It last) {
        for (; first != last; ++first) insert(*first);
    }

    template <class K>
        requires json_detail::MemberName<K>
    T& operator[](K&& key) {
        return emplace(std::forward<K>(key), T{}).first->second;
    }
    template <class K>
        requires json_detail::MemberName<K>
    const T& operator[](K&& key) const {
        return at(key);
    }
    template <class K>
        requires json_detail::MemberName<K>
    T& at(const K& key) {
        auto it = find(key);
        if (it == Container::end()) throw std::out_of_range("key not found");
        return it->second;
    }
    template <class K>
        requires json_detail::MemberName<K>
    const T& at(const K& key) const {
        auto it = find(key);
        if (it == Container::end()) throw std::out_of_range("key not found");
        return it->second;
    }

    template <class K>
        requires json_detail::MemberName<K>
    size_type erase(const K& key) {
        const size_type at = IndexOf(key);
        if (at == this->size()) return 0;
        erase(Container::begin() + static_cast<std::ptrdiff_t>(at));
        return 1;
    }
    iterator erase(iterator pos) { return erase(pos, std::next(pos)); }
    iterator erase(iterator first, iterator last) {
        if (first == last) return first;
        const auto removed = std::distance(first, last);
        const auto offset = std::distance(Container::begin(), first);
        // Keys are const: the later members are re-created in place, not assigned.
        for (auto it = first; std::next(it, removed) != Container::end(); ++it) {
            it->~value_type();
            new (&*it) value_type{std::move(*std::next(it, removed))};
        }
        Container::resize(this->size() - static_cast<size_type>(removed));
        Reindex();
        return Container::begin() + offset;
    }
    void clear() noexcept {
        Container::clear();
        slots_.clear();
    }

private:
    // Objects up to this size are searched member by member.
    static constexpr size_type kIndexedFrom = 16;

    static std::size_t Hash(std::string_view key) { return std::hash<std::string_view>{}(key); }
    static std::string_view View(const Key& key) { return std::string_view(key.data(), key.size()); }
    const Key& KeyAt(size_type index) const { return Container::operator[](index).first; }

    // The position of the member named `key`, or size() when there is none.
    template <class K>
    size_type IndexOf(const K& key) const {
        const std::string_view name(key);
        if (slots_.empty()) {
            for (size_type i = 0; i < this->size(); ++i)
                if (View(KeyAt(i)) == name) return i;
            return this->size();
        }
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t slot = Hash(name) & mask; slots_[slot] != 0; slot = (slot + 1) & mask)
            if (View(KeyAt(slots_[slot] - 1)) == name) return slots_[slot] - 1;
        return this->size();
    }

    // The last member was just added.
    void Added() {
        if (slots_.empty() ? this->size() > kIndexedFrom : this->size() * 2 > slots_.size()) Reindex();
        else if (!slots_.empty()) Place(this->size() - 1);
    }
    void Place(size_type index) {
        const std::size_t mask = slots_.size() - 1;
        std::size_t slot = Hash(View(KeyAt(index))) & mask;
        while (slots_[slot] != 0) slot = (slot + 1) & mask;
        slots_[slot] = index + 1;
    }
    void Reindex() {
        slots_.clear();
        if (this->size() <= kIndexedFrom) return;
        std::size_t capacity = 64;
        while (capacity < this->size() * 4) capacity *= 2;
        slots_.assign(capacity, 0);
        for (size_type i = 0; i < this->size(); ++i) Place(i);
    }

    std::vector<size_type> slots_;  // a member's position + 1; 0 is a free slot
};

}  // namespace engine
