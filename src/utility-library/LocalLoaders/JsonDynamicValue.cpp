/*
 * Converts between JSON trees and dynamic values with two recursive walks, each a switch over the
 * kind of the current node. Both carry a depth and throw once it passes the shared nesting limit,
 * so deep input ends in an exception rather than an exhausted stack. A round trip keeps the
 * content but not every type: what JSON cannot express comes back as a list, a map, a string or a
 * plain number.
 */
#include "utility-library/LocalLoaders/JsonDynamicValue.h"

#include <cmath>
#include <limits>

#include "utility-library/Prefs/Serialization/CodecErrors.h"
#include "utility-library/Prefs/Serialization/TextEncoding.h"
#include "utility-library/Prefs/Serialization/TypedArray.h"

namespace OstrelCore::Utils::LocalLoaders {
namespace {

using namespace Prefs::Serialization;

DynamicValue FromJson(const engine::JsonValue& json, int depth) {
    // The root has depth 0, so a value at exactly kMaxNestingDepth is still accepted and one level
    // further throws, even for a plain number.
    if (depth > kMaxNestingDepth) throw engine::SerializationException("JSON nested too deeply for the cache.");
    switch (json.type()) {
        case engine::JsonValue::value_t::null: return {};
        case engine::JsonValue::value_t::boolean: return json.get<bool>();
        case engine::JsonValue::value_t::number_integer: {
            const auto v = json.get<std::int64_t>();
            // 2147483647 stays an integer, while 2147483648 becomes a double. Doubles hold
            // integers exactly only up to 2^53, so 9007199254740993 is stored as 9007199254740992.
            if (v >= std::numeric_limits<std::int32_t>::min() && v <= std::numeric_limits<std::int32_t>::max()) {
                return static_cast<std::int32_t>(v);
            }
            return static_cast<double>(v);
        }
        // The JSON library keeps non-negative parsed integers in this separate kind. Reading them
        // as unsigned stops values above the signed 64-bit range from turning negative, and only
        // the upper bound needs a test.
        case engine::JsonValue::value_t::number_unsigned: {
            const auto v = json.get<std::uint64_t>();
            if (v <= static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) {
                return static_cast<std::int32_t>(v);
            }
            return static_cast<double>(v);
        }
        // A number written with a fraction stays a double even when it is whole: 3.0 does not
        // become the integer 3.
        case engine::JsonValue::value_t::number_float: return json.get<double>();
        // Dynamic values hold text as UTF-16 and JSON holds it as UTF-8, so strings and member
        // names are converted in both directions.
        case engine::JsonValue::value_t::string: return ToUtf16(json.get_ref<const std::string&>());
        case engine::JsonValue::value_t::array: {
            DynamicList items;
            items.reserve(json.size());
            for (const auto& item : json) items.push_back(FromJson(item, depth + 1));
            return items;
        }
        case engine::JsonValue::value_t::object: {
            DynamicMap map(json.size());
            for (const auto& [key, value] : json.items()) map.Set(ToUtf16(key), FromJson(value, depth + 1));
            return map;
        }
        default: return {};  // binary and discarded values
    }
}

// 32-bit floats arrive here widened to double, so 0.1f is written as 0.10000000149011612.
engine::JsonValue Number(double d) {
    if (!std::isfinite(d)) return nullptr;
    return d;
}

// Reads the value's memory as consecutive 32-bit floats and pairs them with the names in order. T
// must therefore be trivially copyable, consist of such floats without padding, and store them in
// the order of the names. There may be no more names than floats: a 12-byte Vector3 gives three,
// for "x", "y" and "z".
template <class T>
engine::JsonValue Components(const T& v, std::initializer_list<const char*> names) {
    float f[sizeof(T) / 4];
    std::memcpy(f, &v, sizeof(T));
    engine::JsonValue object = engine::JsonValue::object();
    std::size_t i = 0;
    for (const char* name : names) object[name] = Number(f[i++]);
    return object;
}

engine::JsonValue ToJson(const DynamicValue& value, int depth) {
    if (depth > kMaxNestingDepth) throw engine::SerializationException("A value nested too deeply for JSON.");
    switch (value.Kind()) {
        case ValueKind::Null: return nullptr;
        case ValueKind::Boolean: return value.As<bool>();
        case ValueKind::UInt8: return value.As<std::uint8_t>();
        // A single UTF-16 unit becomes a string, so FromJson later returns a string and not a
        // character.
        case ValueKind::Char: return ToUtf8(std::u16string(1, value.As<char16_t>()));
        case ValueKind::Int16: return value.As<std::int16_t>();
        case ValueKind::UInt16: return value.As<std::uint16_t>();
        case ValueKind::Int32: return value.As<std::int32_t>();
        case ValueKind::UInt32: return value.As<std::uint32_t>();
        // Written exactly here, but FromJson turns a value outside the 32-bit range into a double.
        case ValueKind::Int64: return value.As<std::int64_t>();
        case ValueKind::UInt64: return value.As<std::uint64_t>();
        case ValueKind::Float32: return Number(value.As<float>());
        case ValueKind::Float64: return Number(value.As<double>());
        case ValueKind::DateTime: return value.As<DateTime>().ToString("o");
        case ValueKind::Vector2: return Components(value.As<Vector2>(), {"x", "y"});
        case ValueKind::Vector3: return Components(value.As<Vector3>(), {"x", "y", "z"});
        case ValueKind::Vector4: return Components(value.As<Vector4>(), {"x", "y", "z", "w"});
        case ValueKind::Quaternion: return Components(value.As<Quaternion>(), {"x", "y", "z", "w"});
        case ValueKind::Color: return Components(value.As<Color>(), {"r", "g", "b", "a"});
        case ValueKind::Rect: return Components(value.As<Rect>(), {"x", "y", "width", "height"});
        case ValueKind::Bounds: {
            // A braced list of pairs that each start with a string builds a JSON object, not an
            // array.
            const Bounds& b = value.As<Bounds>();
            return engine::JsonValue{{"center", Components(b.center, {"x", "y", "z"})},
                                     {"extents", Components(b.extents, {"x", "y", "z"})}};
        }
        case ValueKind::Color32: {
            // The channels are written one by one because Components handles only types made of
            // floats.
            const Color32& c = value.As<Color32>();
            return engine::JsonValue{{"r", c.r}, {"g", c.g}, {"b", c.b}, {"a", c.a}};
        }
        case ValueKind::String: return ToUtf8(value.AsString());
        case ValueKind::List: {
            engine::JsonValue array = engine::JsonValue::array();
            for (const auto& item : value.AsList()) array.push_back(ToJson(item, depth + 1));
            return array;
        }
        // Elements keep the container's iteration order. The JSON array does not record that it
        // was a queue, so reading it back gives a list; the same holds for stacks and typed
        // arrays.
        case ValueKind::Queue: {
            engine::JsonValue array = engine::JsonValue::array();
            for (const auto& item : value.As<DynamicQueue>()) array.push_back(ToJson(item, depth + 1));
            return array;
        }
        case ValueKind::Stack: {
            engine::JsonValue array = engine::JsonValue::array();
            for (const auto& item : value.As<DynamicStack>()) array.push_back(ToJson(item, depth + 1));
            return array;
        }
        case ValueKind::Array: {
            const TypedArray& typed = value.AsArray();
            engine::JsonValue array = engine::JsonValue::array();
            // Each element passes through the same switch as a dynamic value, so the rules for its
            // own kind apply, such as null for a NaN.
            for (std::size_t i = 0; i < typed.Count(); ++i) array.push_back(ToJson(typed.Get(i), depth + 1));
            return array;
        }
        case ValueKind::Map: {
            engine::JsonValue object = engine::JsonValue::object();
            for (const auto& entry : value.AsMap()) {
                // Different keys can share one text form, for instance the integer 1 and the
                // string "1". They then land on the same member and the later entry replaces the
                // earlier.
                const std::string key = entry.key.Is<std::u16string>() ? entry.key.Utf8() : entry.key.ToString();
                object[key] = ToJson(entry.value, depth + 1);
            }
            return object;
        }
        default: return nullptr;  // record objects and values without a code
    }
}

}  // namespace

// The public forms start at depth 0; the overloads that take a depth stay private to this unit.
DynamicValue FromJson(const engine::JsonValue& json) { return FromJson(json, 0); }
engine::JsonValue ToJson(const DynamicValue& value) { return ToJson(value, 0); }

}  // namespace OstrelCore::Utils::LocalLoaders
