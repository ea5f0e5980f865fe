#include "engine/json/Json.h"

#include <algorithm>
#include <cctype>

namespace engine {

JsonValue Json::Parse(std::string_view text) {
    if (std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; }))
        return nullptr;
    auto limitDepth = [](int depth, nlohmann::json::parse_event_t, JsonValue&) {
        if (depth >= MaxDepth)  // depth counts the containers around this one
            throw SerializationException("JSON text is nested deeper than " + std::to_string(MaxDepth) +
                                         " levels");
        return true;
    };
    // The parser takes a NUL byte for the end of the text; JSON has none anywhere,
    // so whatever follows one would be ignored instead of refused.
    if (auto nul = text.find('\0'); nul != std::string_view::npos)
        throw SerializationException("JSON text is not valid: a NUL byte at offset " + std::to_string(nul));
    try {
        return JsonValue::parse(text.begin(), text.end(), limitDepth);
    } catch (const nlohmann::json::exception& error) {
        throw SerializationException("JSON text is not valid: " + json_detail::Describe(error.what()));
    }
}

std::string Json::Dump(const JsonValue& json, int indent) {
    try {
        return json.dump(indent);
    } catch (const nlohmann::json::exception& error) {
        throw SerializationException("cannot write JSON: " + json_detail::Describe(error.what()));
    }
}

void Json::Report(const JsonOptions& options, const std::string& message) {
    if (options.onSkipped) options.onSkipped(message);
}

}  // namespace engine
