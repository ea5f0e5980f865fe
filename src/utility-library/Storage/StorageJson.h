#pragma once
// The JSON conventions shared by the library's stores: compact text, type names
// ("$type") written only where a value's run-time type differs from its declared
// type, and read back only for types registered with engine::JsonTypeRegistry
// (stored data never chooses a type the program did not list).
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/json/Json.h"

namespace OstrelCore::Utils::Storage {

namespace detail {
template <class T>
struct IsNullable : std::false_type {};
template <class T>
struct IsNullable<std::shared_ptr<T>> : std::true_type {};
template <class T>
struct IsNullable<std::optional<T>> : std::true_type {};
}  // namespace detail

class StorageJson {
public:
    // True for an empty shared_ptr or optional, the values the stores keep as "no entry".
    template <class T>
    static bool IsNull(const T& value) {
        if constexpr (detail::IsNullable<T>::value) return !value;
        else return false;
    }

    template <class T>
    static std::string Encode(const T& value) {
        return engine::Json::Serialize(value);
    }
    // Throws engine::SerializationException for text that is not a T (blank text
    // is null, which only a type that can be null accepts).
    template <class T>
    static T Decode(std::string_view text) {
        return engine::Json::Deserialize<T>(text);
    }
};

}  // namespace OstrelCore::Utils::Storage
