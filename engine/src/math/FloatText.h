#pragma once
// Text of the math types for logs and test output: each float in its shortest
// form that reads back to the same value.
#include <charconv>
#include <initializer_list>
#include <ostream>

namespace engine::detail {

inline std::ostream& WriteFloat(std::ostream& out, float value) {
    char text[32];
    auto result = std::to_chars(text, text + sizeof text, value);
    return out.write(text, result.ptr - text);
}

// "(a, b, c)".
inline std::ostream& WriteFloats(std::ostream& out, std::initializer_list<float> values) {
    out << '(';
    bool first = true;
    for (float v : values) {
        if (!first) out << ", ";
        first = false;
        WriteFloat(out, v);
    }
    return out << ')';
}

}  // namespace engine::detail
