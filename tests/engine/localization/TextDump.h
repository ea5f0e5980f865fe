#pragma once
// Code points of UTF-8 text as "U+XXXX" words, so that failures of text tests
// show what differs.
#include <cstdio>
#include <string>
#include <string_view>

namespace engine {

inline std::string Dump(std::string_view utf8) {
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) {
        auto byte = static_cast<unsigned char>(utf8[i]);
        int extra = byte >= 0xF0 ? 3 : byte >= 0xE0 ? 2 : byte >= 0xC0 ? 1 : 0;
        unsigned point = extra == 0 ? byte : byte & (0x3Fu >> extra);
        for (int k = 1; k <= extra && i + static_cast<std::size_t>(k) < utf8.size(); ++k)
            point = (point << 6) | (static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]) & 0x3Fu);
        i += static_cast<std::size_t>(extra) + 1;
        char word[16];
        std::snprintf(word, sizeof word, "%sU+%04X", out.empty() ? "" : " ", point);
        out += word;
    }
    return out;
}

}  // namespace engine
