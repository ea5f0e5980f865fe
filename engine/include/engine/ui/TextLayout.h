#pragma once
// The deterministic text layout behind Text and RichTextLabel: every character is
// as wide as every other, so where lines break and where each character lands
// follow from the text, the font size and the rectangle alone.
//
// Characters are Unicode code points of the UTF-8 text. With s = fontSize:
//  - every character advances 0.6 s, spaces included; a line break ('\n') advances 0;
//  - a line is s × lineSpacing high; its baseline lies 0.8 s below its top; a
//    character's quad spans 0.6 s across, from 0.2 s below the baseline to 0.8 s
//    above it (so with lineSpacing 1 the quads of a line fill it);
//  - wrapping (when on and the width is above 0): a line takes words while they
//    fit; trailing spaces do not count and stay at the end of their line, so the
//    next line starts with the next word; a word wider than the line is broken
//    at the last character that fits (at least one character per line); '\n'
//    always ends its line, and the next line starts after it;
//  - lines run down from the rectangle's top edge; each line is aligned
//    horizontally by its width without trailing spaces, the block of lines
//    (lineCount × line height) vertically, both by the alignment.
// Coordinates are in the label's local space (its RectTransform's rect). An empty
// text has one empty line.
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

struct TextCharacterInfo {
    char32_t character = 0;
    int index = 0;           // byte offset of the character in the UTF-8 text
    int lineNumber = 0;
    bool isVisible = false;  // false for spaces and line breaks
    Vector3 bottomLeft;
    Vector3 topRight;
    float baseLine = 0.0f;   // y of the line's baseline
    float pointSize = 0.0f;
    int vertexIndex = -1;    // first of its four vertices in meshInfo[0]; -1 when not visible
    int materialReferenceIndex = 0;
};

struct TextLineInfo {
    int firstCharacterIndex = 0;  // into the character list
    int lastCharacterIndex = -1;  // inclusive; trailing spaces and the '\n' belong to the line
    int characterCount = 0;
    int firstByteIndex = 0;       // the first character's byte offset in the text
    float width = 0.0f;           // without trailing spaces
    float ascender = 0.0f;        // y of the line's top
    float baseline = 0.0f;
    float descender = 0.0f;       // y of the line's bottom
    float lineHeight = 0.0f;
};

struct TextLayoutSettings {
    float fontSize = 14.0f;
    float lineSpacing = 1.0f;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    Rect rect;
};

struct TextLayoutResult {
    std::vector<TextCharacterInfo> characters;
    std::vector<TextLineInfo> lines;
    Bounds bounds;                 // around the visible characters' quads; empty when none
    float preferredWidth = 0.0f;   // the widest paragraph, unwrapped
    float preferredHeight = 0.0f;  // lines × line height, wrapped at the rectangle's width
};

class TextLayout {
public:
    static constexpr float Advance = 0.6f;    // × fontSize
    static constexpr float Ascent = 0.8f;     // × fontSize, above the baseline
    static constexpr float Descent = 0.2f;    // × fontSize, below the baseline

    static TextLayoutResult Layout(std::string_view text, const TextLayoutSettings& settings);
};

}  // namespace engine
