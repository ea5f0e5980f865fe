#pragma once
// The engine's JSON value: nlohmann's JSON whose objects keep their members in
// the order they were written (JsonObjectMap, which finds a member by name in
// constant time). Records write their members in declaration order and the
// text reads like the record.
//
// Per-type conversions are nlohmann's free functions, found by argument-dependent
// lookup in the type's namespace:
//     void to_json(engine::JsonValue& json, const T& value);
//     void from_json(const engine::JsonValue& json, T& value);
// ENGINE_JSON_RECORD (JsonObjectReader.h) writes both for a plain record.
// std::optional is added here (empty ↔ null); std::shared_ptr, with type names
// for polymorphic values, is in JsonTypeRegistry.h.
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/json/JsonObjectMap.h"

namespace engine {

using JsonValue = nlohmann::basic_json<JsonObjectMap>;

}  // namespace engine

namespace nlohmann {

template <class T>
struct adl_serializer<std::optional<T>> {
    template <class BasicJson>
    static void to_json(BasicJson& json, const std::optional<T>& value) {
        if (value)
            json = *value;
        else
            json = nullptr;
    }
    template <class BasicJson>
    static void from_json(const BasicJson& json, std::optional<T>& value) {
        if (json.is_null())
            value.reset();
        else
            value = json.template get<T>();
    }
};

}  // namespace nlohmann
