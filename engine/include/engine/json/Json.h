#pragma once
// Text ↔ value conversions for the game's stored data and web replies.
//
//     std::string text = Json::Serialize(record);            // compact, no indentation
//     auto record = Json::Deserialize<Record>(text);          // strict
//     auto reply = Json::Deserialize<std::shared_ptr<Reply>>(body, JsonOptions::Lenient());
//
// Error policy: every failure is a SerializationException with a message that
// says what failed (the member path for a member). In lenient mode (JsonOptions)
// decoding does not fail: what cannot be converted is skipped, and text that is
// not JSON gives the default-constructed T. Blank text reads as null, which only a
// type that can be null accepts. Nesting deeper than MaxDepth is refused before
// any conversion runs, so hostile replies cannot exhaust the stack.
#include <string>
#include <string_view>

#include "engine/core/Exceptions.h"
#include "engine/json/JsonObjectReader.h"
#include "engine/json/JsonOptions.h"
#include "engine/json/JsonTypeRegistry.h"
#include "engine/json/JsonValue.h"

namespace engine {

class Json {
public:
    static constexpr int MaxDepth = 128;

    template <class T>
    static JsonValue ToValue(const T& value);
    // Compact text unless `indent` ≥ 0 (spaces per level).
    template <class T>
    static std::string Serialize(const T& value, int indent = -1) {
        return Dump(ToValue(value), indent);
    }

    template <class T>
    static T FromValue(const JsonValue& json, const JsonOptions& options = {});
    template <class T>
    static T Deserialize(std::string_view text, const JsonOptions& options = {});

    // Blank text gives null. Throws SerializationException for text that is not
    // JSON or is nested deeper than MaxDepth.
    static JsonValue Parse(std::string_view text);
    // Throws SerializationException when a string is not valid UTF-8.
    static std::string Dump(const JsonValue& json, int indent = -1);

private:
    static void Report(const JsonOptions& options, const std::string& message);
};

template <class T>
JsonValue Json::ToValue(const T& value) {
    try {
        return JsonValue(value);
    } catch (const SerializationException&) {
        throw;
    } catch (const nlohmann::json::exception& error) {
        throw SerializationException("cannot write JSON: " + json_detail::Describe(error.what()));
    }
}

template <class T>
T Json::FromValue(const JsonValue& json, const JsonOptions& options) {
    JsonOptionsScope scope(options);
    try {
        return json_detail::Convert<T>(json);
    } catch (const SerializationException& error) {
        if (!options.lenient) throw;
        Report(options, error.what());
    } catch (const nlohmann::json::exception& error) {
        std::string message = "JSON value: " + json_detail::Describe(error.what());
        if (!options.lenient) throw SerializationException(message);
        Report(options, message);
    }
    return T{};
}

template <class T>
T Json::Deserialize(std::string_view text, const JsonOptions& options) {
    JsonValue json;
    try {
        json = Parse(text);
    } catch (const SerializationException& error) {
        if (!options.lenient) throw;
        Report(options, error.what());
        return T{};
    }
    return FromValue<T>(json, options);
}

}  // namespace engine
