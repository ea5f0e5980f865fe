#pragma once
// HashtableExtensions: typed reads of an untyped hash table, the library's
// DynamicMap (untyped keys to untyped values, in insertion order), looked up by
// a text key. A missing key and a key that holds null read alike.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/math/Color32.h"
#include "utility-library/Prefs/Serialization/DynamicValue.h"
#include "utility-library/Prefs/Serialization/TextEncoding.h"

namespace OstrelCore::Utils::Extensions::HashtableExtensions {

using Hashtable = Prefs::Serialization::DynamicMap;
using Value = Prefs::Serialization::DynamicValue;

namespace detail {
// The value under the text key, or null.
const Value* Find(const Hashtable& data, std::string_view key);

template <class T>
const T* TryAs(const Value& value) {
    return value.TryGet<T>();
}
}  // namespace detail

// Missing: T's empty value; otherwise the value as T (engine::InvalidCastException
// when it is not one). std::string reads a text value as UTF-8.
template <class T>
T Get(const Hashtable& data, std::string_view key) {
    const Value* value = detail::Find(data, key);
    if (value == nullptr) return T{};
    if constexpr (std::is_same_v<T, std::string>) {
        return Prefs::Serialization::ToUtf8(value->AsString());
    } else {
        return value->As<T>();
    }
}

// The value when it is a T, else defaultValue.
template <class T>
T Get(const Hashtable& data, std::string_view key, T defaultValue) {
    const Value* value = detail::Find(data, key);
    if (value == nullptr) return defaultValue;
    if constexpr (std::is_same_v<T, std::string>) {
        if (const auto* text = value->TryGet<std::u16string>()) return Prefs::Serialization::ToUtf8(*text);
    } else {
        if (const T* typed = value->TryGet<T>()) return *typed;
    }
    return defaultValue;
}

// A 32-bit integer, a float or a double as a float; anything else: defaultValue.
float GetFloat(const Hashtable& data, std::string_view key, float defaultValue);
// Missing: defaultValue. A float or double truncated toward zero; otherwise a
// 32-bit integer, or a value of a registered enumeration; else InvalidCastException.
int GetInt(const Hashtable& data, std::string_view key, int defaultValue);
// Missing: defaultValue. A float or double truncated toward zero, a 32-bit
// integer widened, a 64-bit integer; else InvalidCastException.
std::int64_t GetLong(const Hashtable& data, std::string_view key, std::int64_t defaultValue);
// The stored colour (defaultColor when the value is not one) with its alpha set
// to the low 8 bits of opacity × 255 truncated toward zero.
engine::Color32 GetColor32(const Hashtable& data, std::string_view key, engine::Color32 defaultColor, float opacity);

// Adds the pair; a key already present raises engine::ArgumentException. Returns data.
Hashtable& AddValue(Hashtable& data, Value key, Value value);
// Adds (keys[0], keys[1]), (keys[2], keys[3]), ...; a last unpaired element is ignored.
Hashtable& AddValues(Hashtable& data, const std::vector<Value>& keys);

// Every entry under its key's text form; two keys with one text form raise engine::ArgumentException.
std::unordered_map<std::string, Value> ToDictionary(const Hashtable& data);

}  // namespace OstrelCore::Utils::Extensions::HashtableExtensions
