/*
 * Converts between UTF-8 and UTF-16 with ICU and provides line splitting, word wrapping and digit
 * reversal for right-to-left text. Wrapping and digit reversal work on whole code points: text
 * goes from UTF-8 through UTF-16 to UTF-32, is changed there and comes back the same way, so a
 * surrogate pair is never cut or counted twice.
 */
#include "RtlText.h"

#include <algorithm>

#include <unicode/utf16.h>
#include <unicode/ustring.h>

namespace engine::rtl {
namespace {

// Code points of a UTF-16 string, for counting and run detection.
std::u32string CodePoints(std::u16string_view text) {
    std::u32string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        UChar32 c;
        // Moves i on by one unit, or by two for a surrogate pair, which is why the loop has no
        // step of its own.
        U16_NEXT(text.data(), i, text.size(), c);
        out.push_back(static_cast<char32_t>(c));
    }
    return out;
}

std::u16string FromCodePoints(std::u32string_view points) {
    std::u16string out;
    out.reserve(points.size());
    for (char32_t c : points) {
        // Code points above U+FFFF need two units: U+1F600 becomes D83D DE00.
        if (c > 0xFFFF) {
            out.push_back(static_cast<char16_t>(U16_LEAD(c)));
            out.push_back(static_cast<char16_t>(U16_TRAIL(c)));
        } else {
            out.push_back(static_cast<char16_t>(c));
        }
    }
    return out;
}

// The three ranges count alike, so neighbouring digits of different scripts form a single run.
bool IsDigit(char32_t c) {
    return (c >= U'0' && c <= U'9') || (c >= 0x0660 && c <= 0x0669) || (c >= 0x06F0 && c <= 0x06F9);
}

}  // namespace

std::u16string ToUtf16(std::string_view text) {
    if (text.empty()) return {};
    UErrorCode status = U_ZERO_ERROR;
    int32_t length = 0;
    std::u16string out(text.size(), u'\0');  // UTF-16 never needs more units than UTF-8 has bytes
    u_strFromUTF8WithSub(out.data(), static_cast<int32_t>(out.size()), &length, text.data(),
                         static_cast<int32_t>(text.size()), 0xFFFD, nullptr, &status);
    // A conversion that fails as a whole gives an empty string, the same as empty input.
    if (U_FAILURE(status)) return {};
    out.resize(static_cast<std::size_t>(length));
    return out;
}

std::string ToUtf8(std::u16string_view text) {
    if (text.empty()) return {};
    UErrorCode status = U_ZERO_ERROR;
    int32_t length = 0;
    std::string out(text.size() * 3, '\0');  // at most three bytes per UTF-16 unit
    u_strToUTF8WithSub(out.data(), static_cast<int32_t>(out.size()), &length, text.data(),
                       static_cast<int32_t>(text.size()), 0xFFFD, nullptr, &status);
    if (U_FAILURE(status)) return {};
    out.resize(static_cast<std::size_t>(length));
    return out;
}

// The views point into the given text, which must outlive them. Empty text gives one empty line.
std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (true) {
        std::size_t end = text.find('\n', start);
        std::string_view line = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        if (end == std::string_view::npos) return lines;
        start = end + 1;
    }
}

std::vector<std::string> WrapWords(std::string_view line, int maxCharacters) {
    // Zero or a negative limit turns wrapping off.
    if (maxCharacters <= 0) return {std::string(line)};
    auto points = CodePoints(ToUtf16(line));
    std::vector<std::u32string> words;
    std::u32string word;
    for (char32_t c : points) {
        if (c == U' ') {
            // Each space ends a word, so two spaces in a row give an empty word between them, and
            // joining the words again restores both spaces.
            words.push_back(std::move(word));
            word.clear();
        } else {
            word.push_back(c);
        }
    }
    words.push_back(std::move(word));

    std::vector<std::string> lines;
    std::u32string current;
    // Tells a line that holds an empty word from one that holds none yet; current is empty in both
    // cases, but only the first needs a space before the next word.
    bool started = false;
    const auto limit = static_cast<std::size_t>(maxCharacters);
    for (auto& w : words) {
        // The 1 is the joining space. With a limit of 5, "ab cd ef" first gets 2 + 1 + 2 = 5,
        // which fits, then 5 + 1 + 2 = 8, which does not, giving "ab cd" and "ef". The space at
        // the break is dropped.
        if (started && current.size() + 1 + w.size() > limit) {
            lines.push_back(ToUtf8(FromCodePoints(current)));
            current.clear();
            started = false;
        }
        if (started) current.push_back(U' ');
        current += w;
        started = true;
    }
    lines.push_back(ToUtf8(FromCodePoints(current)));
    return lines;
}

// "a12b345" becomes "a21b543"; separators are not digits, so "1,234" becomes "1,432".
std::string ReverseDigitRuns(std::string_view text) {
    auto points = CodePoints(ToUtf16(text));
    for (std::size_t i = 0; i < points.size();) {
        if (!IsDigit(points[i])) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < points.size() && IsDigit(points[end])) ++end;
        std::reverse(points.begin() + static_cast<std::ptrdiff_t>(i), points.begin() + static_cast<std::ptrdiff_t>(end));
        i = end;
    }
    return ToUtf8(FromCodePoints(points));
}

}  // namespace engine::rtl
