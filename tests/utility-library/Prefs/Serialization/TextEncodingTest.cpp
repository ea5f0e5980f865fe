#include "utility-library/Prefs/Serialization/TextEncoding.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace OstrelCore::Utils::Prefs::Serialization {
namespace {

// Standard UTF-8 one code point at a time, for texts without lone surrogates.
std::string OneByOne(std::u16string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        if (c >= 0xD800 && c <= 0xDBFF) c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += {static_cast<char>(0xC0 | (c >> 6)), static_cast<char>(0x80 | (c & 0x3F))};
        } else if (c < 0x10000) {
            out += {static_cast<char>(0xE0 | (c >> 12)), static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
                    static_cast<char>(0x80 | (c & 0x3F))};
        } else {
            out += {static_cast<char>(0xF0 | (c >> 18)), static_cast<char>(0x80 | ((c >> 12) & 0x3F)),
                    static_cast<char>(0x80 | ((c >> 6) & 0x3F)), static_cast<char>(0x80 | (c & 0x3F))};
        }
    }
    return out;
}

// The block paths (ASCII runs, runs of one- and two-byte units) stop and start
// at every unit that does not fit them; each placement below crosses a block
// boundary somewhere. The output is sized exactly, as AppendUtf8 sizes it.
TEST(TextEncoding, BlockPathsWriteWhatOneUnitAtATimeWrites) {
    const std::u16string backgrounds[] = {u"pizza with cheese, please! ", u"K\u00e4se \u00fcber Pizza \u00e0 la \u0444"};
    const std::u16string inserts[] = {u"\u00e9", u"\u6c34", u"\U0001F355", u"a"};
    for (const auto& background : backgrounds) {
        for (std::size_t length = 1; length <= 80; ++length) {
            std::u16string base;
            while (base.size() < length) base += background;
            base.resize(length);
            for (const auto& insert : inserts) {
                for (std::size_t at = 0; at < length; at += 3) {
                    std::u16string text = base;
                    text.replace(at, 1, insert);
                    const std::string expected = OneByOne(text);
                    ASSERT_EQ(Utf8Length(text), expected.size()) << length << " " << at;
                    std::vector<std::uint8_t> exact(expected.size());
                    ASSERT_EQ(WriteUtf8(text, exact.data()), expected.size());
                    EXPECT_EQ(std::string(exact.begin(), exact.end()), expected) << length << " " << at;
                    EXPECT_EQ(ToUtf16(expected), text) << length << " " << at;
                }
            }
        }
    }
}

}  // namespace
}  // namespace OstrelCore::Utils::Prefs::Serialization
