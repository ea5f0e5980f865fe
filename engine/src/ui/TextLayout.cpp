/*
 * Turns UTF-8 text into placed lines and characters, giving each character except a newline the
 * same advance. Layout decodes the text, breaks it into lines, aligns the whole block vertically
 * and then each line horizontally. Lines refer to characters by index, and byte offsets lead back
 * to the source text. The text is broken a second time without a width limit to find the preferred
 * width.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {

// byteIndex is where the character starts in the source text, which differs from its index once a
// character takes several bytes.
struct CodePoint {
    char32_t value;
    int byteIndex;
};

// Decodes UTF-8; a malformed byte becomes U+FFFD and decoding goes on after it.
std::vector<CodePoint> Decode(std::string_view text) {
    std::vector<CodePoint> out;
    std::size_t i = 0;
    while (i < text.size()) {
        auto byte = static_cast<unsigned char>(text[i]);
        // The leading bits tell the length of the sequence; 0 marks a byte that cannot start one.
        int length = byte < 0x80 ? 1 : (byte >> 5) == 0x6 ? 2 : (byte >> 4) == 0xE ? 3 : (byte >> 3) == 0x1E ? 4 : 0;
        char32_t value = 0xFFFD;
        if (length == 1) {
            value = byte;
        } else if (length > 1 && i + static_cast<std::size_t>(length) <= text.size()) {
            // Keeps only the payload bits of the first byte. For C3 A9 the mask is 0x1F, leaving
            // 3, and adding six bits from A9 gives 0xE9.
            value = byte & (0x7F >> length);
            for (int k = 1; k < length; ++k) {
                auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
                if ((next & 0xC0) != 0x80) {
                    // Length 0 makes the loop step on by one byte, so the byte that broke the
                    // sequence is decoded afresh and not lost.
                    length = 0;
                    break;
                }
                value = (value << 6) | (next & 0x3F);
            }
            if (length == 0) value = 0xFFFD;
        } else {
            length = 0;
        }
        out.push_back(CodePoint{value, static_cast<int>(i)});
        i += static_cast<std::size_t>(length > 0 ? length : 1);
    }
    return out;
}

struct Line {
    int first;  // first character
    int end;    // one past the last character
};

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t'; }

// Where each line starts and ends, in characters.
std::vector<Line> BreakLines(const std::vector<CodePoint>& chars, float advance, float width) {
    // There is at least one line: empty text gives 0 to 0, and text ending in a newline gets an
    // empty last line.
    std::vector<Line> lines;
    const int n = static_cast<int>(chars.size());
    int start = 0;
    while (true) {
        int lastSpace = -1;
        int j = start;
        int end = -1;
        int next = -1;
        for (; j < n && chars[static_cast<std::size_t>(j)].value != U'\n'; ++j) {
            if (IsSpace(chars[static_cast<std::size_t>(j)].value)) {
                lastSpace = j;
                // Spaces do not cause a break, so they may hang over the right edge.
                continue;
            }
            if (static_cast<float>(j - start + 1) * advance <= width + 1e-3f) continue;
            if (lastSpace >= start) end = next = lastSpace + 1;
            else if (j > start) end = next = j;
            else end = next = j + 1;
            break;
        }
        if (end < 0) {
            // The paragraph (or the text) ended on this line.
            if (j < n) {
                // The newline belongs to the line it ends, so no character is missing from the
                // lines.
                lines.push_back(Line{start, j + 1});
                start = j + 1;
                continue;
            }
            lines.push_back(Line{start, n});
            break;
        }
        lines.push_back(Line{start, end});
        start = next;
        if (start >= n) break;
    }
    return lines;
}

float WidthWithoutTrailingSpaces(const std::vector<CodePoint>& chars, const Line& line, float advance) {
    int last = line.end - 1;
    while (last >= line.first && (IsSpace(chars[static_cast<std::size_t>(last)].value) ||
                                  chars[static_cast<std::size_t>(last)].value == U'\n'))
        --last;
    return static_cast<float>(last - line.first + 1) * advance;
}

}  // namespace

TextLayoutResult TextLayout::Layout(std::string_view text, const TextLayoutSettings& settings) {
    TextLayoutResult result;
    const float size = settings.fontSize;
    const float advance = Advance * size;
    const float lineHeight = size * settings.lineSpacing;
    const Rect& rect = settings.rect;
    std::vector<CodePoint> chars = Decode(text);

    // Without wrapping, or in a rectangle without width, the limit is infinite and only newlines
    // break lines.
    float wrapWidth = settings.wrap && rect.width > 0.0f ? rect.width : std::numeric_limits<float>::infinity();
    std::vector<Line> lines = BreakLines(chars, advance, wrapWidth);
    for (const Line& paragraph : BreakLines(chars, advance, std::numeric_limits<float>::infinity()))
        result.preferredWidth = std::max(result.preferredWidth, WidthWithoutTrailingSpaces(chars, paragraph, advance));

    float blockHeight = static_cast<float>(lines.size()) * lineHeight;
    // Counts the wrapped lines, so the preferred height depends on the rectangle's width, while
    // the preferred width does not.
    result.preferredHeight = blockHeight;
    float alignX = AlignmentOnAxis(settings.alignment, 0);
    float alignY = AlignmentOnAxis(settings.alignment, 1);
    // Height 100, yMax 50, a block of 40 and alignY 0.5 put the top at 50 - 30 = 20. A block
    // taller than the rectangle makes the difference negative and rises above it.
    float top = rect.yMax() - (rect.height - blockHeight) * alignY;

    bool anyVisible = false;
    Vector3 boundsMin, boundsMax;
    int vertex = 0;
    for (std::size_t l = 0; l < lines.size(); ++l) {
        const Line& line = lines[l];
        TextLineInfo info;
        info.firstCharacterIndex = line.first;
        info.lastCharacterIndex = line.end - 1;
        info.characterCount = line.end - line.first;
        // An empty last line has no first character, so it points at the end of the text.
        info.firstByteIndex = line.first < static_cast<int>(chars.size())
                                  ? chars[static_cast<std::size_t>(line.first)].byteIndex
                                  : static_cast<int>(text.size());
        info.width = WidthWithoutTrailingSpaces(chars, line, advance);
        info.lineHeight = lineHeight;
        info.ascender = top - static_cast<float>(l) * lineHeight;
        info.baseline = info.ascender - Ascent * size;
        info.descender = info.ascender - lineHeight;
        result.lines.push_back(info);

        // info.width leaves out trailing spaces, so they do not push centered or right-aligned
        // text to the left.
        float x = rect.xMin() + (rect.width - info.width) * alignX;
        for (int c = line.first; c < line.end; ++c) {
            const CodePoint& cp = chars[static_cast<std::size_t>(c)];
            TextCharacterInfo ch;
            ch.character = cp.value;
            ch.index = cp.byteIndex;
            ch.lineNumber = static_cast<int>(l);
            ch.baseLine = info.baseline;
            ch.pointSize = size;
            // A newline stays in the character list with zero width, so list positions match those
            // in the lines.
            float width = cp.value == U'\n' ? 0.0f : advance;
            ch.bottomLeft = Vector3(x, info.baseline - Descent * size, 0.0f);
            ch.topRight = Vector3(x + width, info.baseline + Ascent * size, 0.0f);
            ch.isVisible = cp.value != U'\n' && !IsSpace(cp.value);
            if (ch.isVisible) {
                // Only visible characters take up vertices, four each: in "a b" the "b" starts at
                // vertex 4.
                ch.vertexIndex = vertex;
                vertex += 4;
                // The first visible character sets the bounds outright; starting from zero would
                // pull the origin into them.
                boundsMin = anyVisible ? Vector3::Min(boundsMin, ch.bottomLeft) : ch.bottomLeft;
                boundsMax = anyVisible ? Vector3::Max(boundsMax, ch.topRight) : ch.topRight;
                anyVisible = true;
            }
            x += width;
            result.characters.push_back(ch);
        }
    }
    if (anyVisible) result.bounds.SetMinMax(boundsMin, boundsMax);
    return result;
}

}  // namespace engine
