#include "engine/localization/ArabicFixer.h"

#include <memory>

#include <unicode/ubidi.h>
#include <unicode/ushape.h>

#include "RtlText.h"

namespace engine {
namespace {

bool IsHarakah(char16_t c) { return (c >= 0x064B && c <= 0x065F) || c == 0x0670; }

// The shaper turns diacritics into spacing presentation forms (U+FE70..U+FE7F),
// which a renderer would draw as glyphs of their own, and which the reordering
// would then place before their letter. They are turned back into the combining
// marks, which keep to their letter through the reordering.
char16_t CombiningFormOf(char16_t c) {
    switch (c) {
        case 0xFE70: case 0xFE71: return 0x064B;  // fathatan
        case 0xFE72: return 0x064C;               // dammatan
        case 0xFE74: return 0x064D;               // kasratan
        case 0xFE76: case 0xFE77: return 0x064E;  // fatha
        case 0xFE78: case 0xFE79: return 0x064F;  // damma
        case 0xFE7A: case 0xFE7B: return 0x0650;  // kasra
        case 0xFE7C: case 0xFE7D: return 0x0651;  // shadda
        case 0xFE7E: case 0xFE7F: return 0x0652;  // sukun
        default: return c;
    }
}

std::u16string Shape(std::u16string text, bool keepDiacritics, bool useArabicIndicDigits) {
    if (!keepDiacritics) std::erase_if(text, IsHarakah);
    if (text.empty()) return text;
    uint32_t options = U_SHAPE_LETTERS_SHAPE | U_SHAPE_LENGTH_GROW_SHRINK | U_SHAPE_TEXT_DIRECTION_LOGICAL;
    options |= useArabicIndicDigits ? (U_SHAPE_DIGITS_EN2AN | U_SHAPE_DIGIT_TYPE_AN) : U_SHAPE_DIGITS_NOOP;

    UErrorCode status = U_ZERO_ERROR;
    const auto length = static_cast<int32_t>(text.size());
    int32_t needed = u_shapeArabic(text.data(), length, nullptr, 0, options, &status);
    if (status != U_BUFFER_OVERFLOW_ERROR && U_FAILURE(status)) return text;
    std::u16string shaped(static_cast<std::size_t>(needed), u'\0');
    status = U_ZERO_ERROR;
    needed = u_shapeArabic(text.data(), length, shaped.data(), needed, options, &status);
    if (U_FAILURE(status)) return text;
    shaped.resize(static_cast<std::size_t>(needed));
    for (char16_t& c : shaped) c = CombiningFormOf(c);
    return shaped;
}

struct BidiCloser {
    void operator()(UBiDi* bidi) const { ubidi_close(bidi); }
};

// One right-to-left paragraph in visual order.
std::u16string Reorder(const std::u16string& line) {
    if (line.empty()) return line;
    std::unique_ptr<UBiDi, BidiCloser> bidi(ubidi_open());
    if (!bidi) return line;
    UErrorCode status = U_ZERO_ERROR;
    const auto length = static_cast<int32_t>(line.size());
    ubidi_setPara(bidi.get(), line.data(), length, UBIDI_RTL, nullptr, &status);
    if (U_FAILURE(status)) return line;
    const uint16_t options = UBIDI_DO_MIRRORING | UBIDI_KEEP_BASE_COMBINING;
    std::u16string visual(line.size(), u'\0');  // these options never lengthen the text
    int32_t written = ubidi_writeReordered(bidi.get(), visual.data(), length, options, &status);
    if (U_FAILURE(status)) return line;
    visual.resize(static_cast<std::size_t>(written));
    return visual;
}

}  // namespace

std::string ArabicFixer::Fix(std::string_view text, bool keepDiacritics, bool useArabicIndicDigits) {
    std::string out;
    bool first = true;
    for (std::string_view line : rtl::SplitLines(text)) {
        if (!first) out.push_back('\n');
        first = false;
        out += rtl::ToUtf8(Reorder(Shape(rtl::ToUtf16(line), keepDiacritics, useArabicIndicDigits)));
    }
    return out;
}

}  // namespace engine
