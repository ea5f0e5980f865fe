/*
 * Reads numbers and colours out of an untyped hash table and adds entries to it without
 * overwriting. The getters share one lookup that turns a stored null into absence, then try the
 * stored kinds one by one. They differ when no kind fits: GetFloat and GetColor32 fall back to the
 * default, while GetInt and GetLong throw. AddValues builds on AddValue, so both refuse duplicate
 * keys, as ToDictionary does for keys whose texts coincide.
 */
#include "utility-library/Extensions/HashtableExtensions.h"

#include <cmath>

#include "engine/core/TypeRegistry.h"

namespace OstrelCore::Utils::Extensions::HashtableExtensions {
namespace {

using Prefs::Serialization::OpaqueValue;

[[noreturn]] void ThrowDuplicate(const Value& key) {
    throw engine::ArgumentException("An item with the same key has already been added. Key: " + key.ToString());
}

[[noreturn]] void ThrowCast(const Value& value, const char* target) {
    throw engine::InvalidCastException("Unable to cast a value of kind " +
                                       std::string(Prefs::Serialization::ToString(value.Kind())) + " to " + target +
                                       ".");
}

}  // namespace

namespace detail {
// The returned pointer refers to the value inside the table, so use it before the table changes.
const Value* Find(const Hashtable& data, std::string_view key) {
    const Value* value = data.Find(Value(std::string(key)));
    return value == nullptr || value->IsNull() ? nullptr : value;
}
}  // namespace detail

float GetFloat(const Hashtable& data, std::string_view key, float defaultValue) {
    const Value* value = detail::Find(data, key);
    if (value == nullptr) return defaultValue;
    if (const auto* i = value->TryGet<std::int32_t>()) return static_cast<float>(*i);
    if (const auto* f = value->TryGet<float>()) return *f;
    if (const auto* d = value->TryGet<double>()) return static_cast<float>(*d);
    // A 64-bit integer or a numeric text also ends here: it gives the default and no exception.
    return defaultValue;
}

// The default covers only a missing or null entry. A 64-bit integer is not narrowed but raises the
// cast exception, even when it would fit.
int GetInt(const Hashtable& data, std::string_view key, int defaultValue) {
    const Value* value = detail::Find(data, key);
    if (value == nullptr) return defaultValue;
    // Truncation drops the fraction: 2.7 gives 2 and -2.7 gives -2.
    if (const auto* f = value->TryGet<float>()) return static_cast<int>(std::trunc(*f));
    if (const auto* d = value->TryGet<double>()) return static_cast<int>(std::trunc(*d));
    if (const auto* i = value->TryGet<std::int32_t>()) return *i;
    if (const auto* opaque = value->TryGet<OpaqueValue>()) {
        // An opaque value carries just a type name and bits, so the registry has to confirm that
        // the name is an enumeration before the bits are read as a number.
        const engine::TypeInfo* type = engine::TypeRegistry::FindByName(opaque->typeName);
        if (type != nullptr && type->IsEnum()) return static_cast<int>(opaque->bits);
    }
    ThrowCast(*value, "Int32");
}

// Unlike GetInt this accepts 64-bit integers, but enumeration values raise the cast exception.
std::int64_t GetLong(const Hashtable& data, std::string_view key, std::int64_t defaultValue) {
    const Value* value = detail::Find(data, key);
    if (value == nullptr) return defaultValue;
    if (const auto* f = value->TryGet<float>()) return static_cast<std::int64_t>(std::trunc(*f));
    if (const auto* d = value->TryGet<double>()) return static_cast<std::int64_t>(std::trunc(*d));
    if (const auto* i = value->TryGet<std::int32_t>()) return *i;
    if (const auto* l = value->TryGet<std::int64_t>()) return *l;
    ThrowCast(*value, "Int64");
}

engine::Color32 GetColor32(const Hashtable& data, std::string_view key, engine::Color32 defaultColor, float opacity) {
    const Value* value = detail::Find(data, key);
    engine::Color32 color = defaultColor;
    if (value != nullptr) {
        if (const auto* stored = value->TryGet<engine::Color32>()) color = *stored;
    }
    // The alpha is replaced even when the default colour is used. Opacity 0.5 gives 127; the mask
    // wraps larger values, so 1.5 gives 382 and then 126.
    color.a = static_cast<std::uint8_t>(static_cast<int>(opacity * 255.0f) & 0xFF);
    return color;
}

Hashtable& AddValue(Hashtable& data, Value key, Value value) {
    // A null key skips the duplicate test and is left to Set.
    if (!key.IsNull() && data.Contains(key)) ThrowDuplicate(key);
    data.Set(std::move(key), std::move(value));
    return data;
}

Hashtable& AddValues(Hashtable& data, const std::vector<Value>& keys) {
    // Writing the bound as i + 1 avoids an unsigned underflow on an empty list. A duplicate stops
    // the loop by exception, with the earlier pairs already added.
    for (std::size_t i = 0; i + 1 < keys.size(); i += 2) AddValue(data, keys[i], keys[i + 1]);
    return data;
}

std::unordered_map<std::string, Value> ToDictionary(const Hashtable& data) {
    std::unordered_map<std::string, Value> dictionary;
    for (const auto& entry : data) {
        // Text keys are held as UTF-16 and converted directly; other kinds use their general text
        // form.
        std::string text = entry.key.Is<std::u16string>() ? Prefs::Serialization::ToUtf8(entry.key.AsString())
                                                          : entry.key.ToString();
        // The error names the original key because the text has been moved from by then.
        if (!dictionary.emplace(std::move(text), entry.value).second) ThrowDuplicate(entry.key);
    }
    return dictionary;
}

}  // namespace OstrelCore::Utils::Extensions::HashtableExtensions
