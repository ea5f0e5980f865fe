#pragma once
// Arabic letter shaping and right-to-left reordering, for renderers that draw
// code points left to right one glyph each and know nothing of bidirectional text.
//
// Fix turns logical text (the order it is typed and stored in) into display
// order: each Arabic letter becomes the presentation form its neighbours call for
// (initial, medial, final, isolated; lam-alef pairs become one ligature), and each
// line is laid out as a right-to-left paragraph, so a left-to-right renderer shows
// it correctly. Runs of Latin letters and of digits keep their own left-to-right
// order inside the line; brackets are mirrored. Diacritics stay combining marks
// placed after their letter, as a left-to-right renderer expects.
//
// Lines are separated by "\n" (a "\r" before it is dropped); each line is
// reordered on its own and the lines keep their order.
#include <string>
#include <string_view>

namespace engine {

class ArabicFixer {
public:
    // keepDiacritics false removes the Arabic diacritics (harakat); useArabicIndicDigits
    // turns Western digits into Arabic-Indic ones. Invalid UTF-8 becomes U+FFFD.
    static std::string Fix(std::string_view text, bool keepDiacritics = true, bool useArabicIndicDigits = false);
};

}  // namespace engine
