#include "engine/json/Json.h"

#include <algorithm>
#include <cctype>

namespace engine {
namespace {

// Counted before parsing, not by a parser callback: nlohmann's callback parser
// looks through the whole enclosing object each time a nested one ends, which
// makes reading an object of n objects cost n² steps. Brackets inside strings do
// not count; in text that is not JSON the count may be off, but the parser
// refuses such text anyway.
void RequireDepthAtMost(std::string_view text, int maxDepth) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > maxDepth)
                throw SerializationException("JSON text is nested deeper than " + std::to_string(maxDepth) +
                                             " levels");
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
}

}  // namespace

JsonValue Json::Parse(std::string_view text) {
    if (std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; }))
        return nullptr;
    // The parser takes a NUL byte for the end of the text; JSON has none anywhere,
    // so whatever follows one would be ignored instead of refused.
    if (auto nul = text.find('\0'); nul != std::string_view::npos)
        throw SerializationException("JSON text is not valid: a NUL byte at offset " + std::to_string(nul));
    RequireDepthAtMost(text, MaxDepth);
    try {
        return JsonValue::parse(text.begin(), text.end());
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
