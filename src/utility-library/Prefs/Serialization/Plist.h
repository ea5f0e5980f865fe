#pragma once
// Binary property lists ("bplist00") for dynamic values, and a lightweight
// view that reads single objects of a property list by number or by key.
//
// Written: null (only as the top value; containers drop null items and
// entries), booleans, integers (1, 2 or 4 bytes unsigned when the value is 0 to
// 4294967295, 8 bytes signed when negative or larger), reals (8 bytes), dates,
// byte arrays as data, strings (ASCII, else UTF-16 big-endian; strings shorter
// than 256 units are written once per file), lists and maps with string keys.
// Any other kind raises PlistException "Not found type for: " and its text.
//
// Read: integers of 1, 2 and 4 bytes as unsigned, of 8 bytes as signed (each
// as a 32-bit integer when it fits, else 64-bit), reals of 4 and 8 bytes as
// 64-bit floats, dates in local time, data as byte arrays, strings, arrays and
// dictionaries; other objects read as null. The reader treats its input as
// untrusted: the trailer is validated, every reference is checked against the
// offset table, reference cycles and containers nested deeper than
// kMaxNestingDepth raise PlistException, and so does a file whose shared
// containers would expand far beyond its own size.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "utility-library/Prefs/Serialization/CodecErrors.h"
#include "utility-library/Prefs/Serialization/DynamicValue.h"

namespace OstrelCore::Utils::Prefs::Serialization {

class Plist {
public:
    // One entry of a dictionary: its key and the object number of its value.
    struct KeyValue {
        std::u16string Key;
        std::int32_t Value = 0;
    };

    static std::vector<std::uint8_t> Encode(const DynamicValue& value);
    // Null for input of 32 bytes or less.
    static DynamicValue Decode(std::span<const std::uint8_t> bytes);

    // The view: reads and validates the trailer and the offset table. The bytes
    // must outlive the view.
    explicit Plist(std::span<const std::uint8_t> bytes);

    // The top object as a value.
    DynamicValue Decode() const;

    // In these three, a negative object number means the top object; nothing
    // when the object is not of that type.
    std::optional<std::vector<KeyValue>> GetDict(std::int32_t object) const;
    std::optional<std::vector<std::int32_t>> GetArray(std::int32_t object) const;
    std::optional<DynamicMap> GetHashtable(std::int32_t object) const;

    std::optional<std::u16string> GetString(std::int32_t object) const;
    // Integers and reals; -2147483648 for NaN, infinities and values outside
    // the 32-bit range; reals are truncated toward zero; 0 for other objects.
    std::int32_t GetInt(std::int32_t object) const;
    // Reals and integers; 0 for other objects.
    double GetNumber(std::int32_t object) const;
    bool GetBool(std::int32_t object) const;
    // The zero date-time (0001-01-01) for objects that are not dates.
    engine::DateTime GetDate(std::int32_t object) const;
    std::optional<std::vector<std::uint8_t>> GetData(std::int32_t object) const;

    // By key: the first entry whose key equals `key`; when none does, nothing,
    // 0, 0.0, false or the zero date-time.
    std::optional<std::vector<KeyValue>> GetDict(std::u16string_view key, const std::vector<KeyValue>& dict) const;
    std::optional<std::vector<std::int32_t>> GetArray(std::u16string_view key,
                                                      const std::vector<KeyValue>& dict) const;
    std::optional<std::u16string> GetString(std::u16string_view key, const std::vector<KeyValue>& dict) const;
    std::int32_t GetInt(std::u16string_view key, const std::vector<KeyValue>& dict) const;
    double GetNumber(std::u16string_view key, const std::vector<KeyValue>& dict) const;
    bool GetBool(std::u16string_view key, const std::vector<KeyValue>& dict) const;
    engine::DateTime GetDate(std::u16string_view key, const std::vector<KeyValue>& dict) const;
    std::optional<std::vector<std::uint8_t>> GetData(std::u16string_view key, const std::vector<KeyValue>& dict) const;

    std::int32_t ObjectCount() const noexcept { return static_cast<std::int32_t>(count_); }
    std::int32_t TopObject() const noexcept { return top_; }

private:
    class Reader;
    std::size_t OffsetOf(std::int32_t object) const;
    const KeyValue* Find(std::u16string_view key, const std::vector<KeyValue>& dict) const;

    std::span<const std::uint8_t> data_;
    // The offset table stays in the file (checked whole when the view is made).
    std::size_t table_ = 0;
    std::size_t offsetBytes_ = 1;
    std::size_t count_ = 0;
    std::size_t refSize_ = 1;  // bytes per object reference
    std::int32_t top_ = 0;
};

}  // namespace OstrelCore::Utils::Prefs::Serialization
