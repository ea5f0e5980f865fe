#include "utility-library/Prefs/Serialization/TextEncoding.h"

namespace OstrelCore::Utils::Prefs::Serialization {
namespace {

constexpr char16_t kReplacement = 0xFFFD;

bool IsHighSurrogate(char32_t u) { return u >= 0xD800 && u <= 0xDBFF; }
bool IsLowSurrogate(char32_t u) { return u >= 0xDC00 && u <= 0xDFFF; }

void PutCodePoint(char32_t cp, std::string& out) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

}  // namespace

void AppendUtf8(std::u16string_view text, std::string& out) {
    const std::size_t n = text.size();
    for (std::size_t i = 0; i < n; ++i) {
        char32_t u = text[i];
        if (u < 0x80) {
            out.push_back(static_cast<char>(u));
            continue;
        }
        if (IsHighSurrogate(u) && i + 1 < n && IsLowSurrogate(text[i + 1])) {
            char32_t low = text[++i];
            PutCodePoint(0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00), out);
        } else if (IsHighSurrogate(u) || IsLowSurrogate(u)) {
            PutCodePoint(kReplacement, out);
        } else {
            PutCodePoint(u, out);
        }
    }
}

std::string ToUtf8(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    AppendUtf8(text, out);
    return out;
}

std::size_t Utf8Length(std::u16string_view text) {
    std::size_t bytes = 0;
    const std::size_t n = text.size();
    for (std::size_t i = 0; i < n; ++i) {
        char32_t u = text[i];
        if (u < 0x80) {
            bytes += 1;
        } else if (u < 0x800) {
            bytes += 2;
        } else if (IsHighSurrogate(u) && i + 1 < n && IsLowSurrogate(text[i + 1])) {
            bytes += 4;
            ++i;
        } else {
            bytes += 3;  // a BMP character, or U+FFFD for a lone surrogate
        }
    }
    return bytes;
}

std::size_t WriteUtf8(std::u16string_view text, std::uint8_t* out) {
    std::uint8_t* const start = out;
    const std::size_t n = text.size();
    for (std::size_t i = 0; i < n; ++i) {
        const char32_t u = text[i];
        if (u < 0x80) {
            *out++ = static_cast<std::uint8_t>(u);
        } else if (u < 0x800) {
            *out++ = static_cast<std::uint8_t>(0xC0 | (u >> 6));
            *out++ = static_cast<std::uint8_t>(0x80 | (u & 0x3F));
        } else {
            char32_t cp = u;
            if (IsHighSurrogate(u) && i + 1 < n && IsLowSurrogate(text[i + 1])) {
                cp = 0x10000 + ((u - 0xD800) << 10) + (text[++i] - 0xDC00);
                *out++ = static_cast<std::uint8_t>(0xF0 | (cp >> 18));
                *out++ = static_cast<std::uint8_t>(0x80 | ((cp >> 12) & 0x3F));
            } else {
                if (IsHighSurrogate(u) || IsLowSurrogate(u)) cp = kReplacement;
                *out++ = static_cast<std::uint8_t>(0xE0 | (cp >> 12));
            }
            *out++ = static_cast<std::uint8_t>(0x80 | ((cp >> 6) & 0x3F));
            *out++ = static_cast<std::uint8_t>(0x80 | (cp & 0x3F));
        }
    }
    return static_cast<std::size_t>(out - start);
}

std::u16string Utf16Of(const std::uint8_t* bytes, std::size_t count) {
    std::u16string out;
    AppendUtf16(bytes, count, out);
    return out;
}

std::u16string AsciiOf(const std::uint8_t* bytes, std::size_t count) {
    std::u16string out(count, u'\0');
    char16_t* p = out.data();
    for (std::size_t i = 0; i < count; ++i) p[i] = bytes[i] < 0x80 ? bytes[i] : u'?';
    return out;
}

void AppendUtf16(const std::uint8_t* bytes, std::size_t count, std::u16string& out) {
    // ASCII runs, the common case, go straight into the string.
    std::size_t ascii = 0;
    while (ascii < count && bytes[ascii] < 0x80) ++ascii;
    const std::size_t before = out.size();
    out.resize(before + ascii);
    for (std::size_t k = 0; k < ascii; ++k) out[before + k] = bytes[k];
    if (ascii == count) return;
    out.reserve(before + count);
    std::size_t i = ascii;
    auto continuation = [&](std::size_t at) { return at < count && (bytes[at] & 0xC0) == 0x80; };
    while (i < count) {
        const std::uint8_t c = bytes[i];
        if (c < 0x80) {
            out.push_back(c);
            ++i;
        } else if (c >= 0xC2 && c < 0xE0 && continuation(i + 1)) {
            out.push_back(static_cast<char16_t>(((c & 0x1F) << 6) | (bytes[i + 1] & 0x3F)));
            i += 2;
        } else if (c >= 0xE0 && c < 0xF0 && continuation(i + 1) && continuation(i + 2)) {
            char32_t cp = ((c & 0x0F) << 12) | ((bytes[i + 1] & 0x3F) << 6) | (bytes[i + 2] & 0x3F);
            if (cp < 0x800) {
                out.push_back(kReplacement);  // overlong
            } else {
                out.push_back(static_cast<char16_t>(cp));  // surrogate halves are kept as written
            }
            i += 3;
        } else if (c >= 0xF0 && c < 0xF5 && continuation(i + 1) && continuation(i + 2) && continuation(i + 3)) {
            char32_t cp = ((c & 0x07) << 18) | ((bytes[i + 1] & 0x3F) << 12) | ((bytes[i + 2] & 0x3F) << 6) |
                          (bytes[i + 3] & 0x3F);
            if (cp < 0x10000 || cp > 0x10FFFF) {
                out.push_back(kReplacement);
            } else {
                cp -= 0x10000;
                out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
                out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
            }
            i += 4;
        } else {
            out.push_back(kReplacement);
            ++i;
            while (i < count && (bytes[i] & 0xC0) == 0x80) ++i;  // skip the rest of the broken sequence
        }
    }
}

std::u16string ToUtf16(std::string_view utf8) {
    std::u16string out;
    out.reserve(utf8.size());
    AppendUtf16(reinterpret_cast<const std::uint8_t*>(utf8.data()), utf8.size(), out);
    return out;
}

bool IsAscii(std::u16string_view text) {
    for (char16_t u : text) {
        if (u >= 0x80) return false;
    }
    return true;
}

}  // namespace OstrelCore::Utils::Prefs::Serialization
