#pragma once
// DynamicMap: a map from dynamic values to dynamic values that keeps its entries
// in insertion order. Setting a key that is already present replaces its value in
// place, so the order of first insertion is the iteration order, which the
// writers follow. Keys compare by kind and value (DynamicValue ==) and are never
// null. Small maps are searched linearly; larger ones keep a hash index.
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "utility-library/Prefs/Serialization/DynamicValue.h"

namespace OstrelCore::Utils::Prefs::Serialization {

struct MapEntry {
    // User-provided, so that an entry made empty (emplace_back()) is not zero-filled first.
    MapEntry() noexcept {}
    MapEntry(DynamicValue k, DynamicValue v) noexcept : key(std::move(k)), value(std::move(v)) {}

    DynamicValue key;
    DynamicValue value;
};

class DynamicMap {
public:
    using const_iterator = std::vector<MapEntry>::const_iterator;

    DynamicMap() = default;
    // Room for `capacity` entries, each added without growing.
    explicit DynamicMap(std::size_t capacity);
    DynamicMap(std::initializer_list<MapEntry> entries);
    // The entries in order, as if each were Set: an equal key later on replaces
    // the earlier one's value in place. Raises engine::ArgumentNullException for
    // a null key. What the readers build, each key hashed at most once.
    explicit DynamicMap(std::vector<MapEntry> entries);

    // Inserts the entry, or replaces the value of an equal key in place.
    // Raises engine::ArgumentNullException for a null key.
    void Set(DynamicValue key, DynamicValue value);
    // Removes the key; true when it was present. Later entries keep their order.
    bool Remove(const DynamicValue& key);
    void Clear();

    DynamicValue* Find(const DynamicValue& key);
    const DynamicValue* Find(const DynamicValue& key) const;
    bool Contains(const DynamicValue& key) const { return Find(key) != nullptr; }
    // The value of the key, or the null value when absent.
    const DynamicValue& Get(const DynamicValue& key) const;

    std::size_t Count() const noexcept { return entries_.size(); }
    bool Empty() const noexcept { return entries_.empty(); }
    const_iterator begin() const noexcept { return entries_.begin(); }
    const_iterator end() const noexcept { return entries_.end(); }
    // The value of the i-th entry in iteration order, for changing it in place.
    DynamicValue& ValueAt(std::size_t i) { return entries_[i].value; }

    // Same entries, whatever their order.
    friend bool operator==(const DynamicMap& a, const DynamicMap& b);

private:
    static constexpr std::size_t kLinearLimit = 8;

    static std::size_t TableSize(std::size_t entries);
    // The entry among the first `count` that has the key, or `count`.
    std::size_t IndexOf(const DynamicValue& key, std::size_t hash, std::size_t count) const;
    std::size_t IndexOf(const DynamicValue& key, std::size_t hash) const { return IndexOf(key, hash, entries_.size()); }
    void InsertIndex(std::size_t entry, std::size_t hash);
    void RebuildIndex();

    std::vector<MapEntry> entries_;
    std::vector<std::size_t> hashes_;  // per entry, kept once the index exists
    std::vector<std::uint32_t> table_;  // open addressing: 0 empty, else entry index + 1
};

}  // namespace OstrelCore::Utils::Prefs::Serialization
