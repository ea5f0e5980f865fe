#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>

#include "engine/localization/ArabicFixer.h"
#include "TextDump.h"

namespace engine {
namespace {

// Expected results are presentation-form code points, left to right as drawn.
struct FixCase {
    const char* what;
    std::string input;
    bool keepDiacritics;
    bool arabicIndicDigits;
    std::string expected;

    friend void PrintTo(const FixCase& c, std::ostream* os) { *os << c.what; }
};

std::string CaseName(const ::testing::TestParamInfo<FixCase>& info) {
    std::string name;
    for (const char* p = info.param.what; *p; ++p)
        if (std::isalnum(static_cast<unsigned char>(*p))) name.push_back(*p);
    return name;
}

class ArabicFixerCases : public ::testing::TestWithParam<FixCase> {};

TEST_P(ArabicFixerCases, ShapesAndOrdersForALeftToRightRenderer) {
    const FixCase& c = GetParam();
    EXPECT_EQ(Dump(ArabicFixer::Fix(c.input, c.keepDiacritics, c.arabicIndicDigits)), Dump(c.expected)) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    ArabicFixer, ArabicFixerCases,
    ::testing::Values(
        // beh initial, yeh medial, teh final; the word then reads right to left.
        FixCase{"three joined letters", "\u0628\u064A\u062A", true, false, "\uFE96\uFEF4\uFE91"},
        // lam + alef join into the final lam-alef ligature; meem after alef stands alone.
        FixCase{"lam-alef ligature", "\u0633\u0644\u0627\u0645", true, false, "\uFEE1\uFEFC\uFEB3"},
        // fatha on beh: beh keeps its initial form and the mark follows its letter.
        FixCase{"diacritic kept after its letter", "\u0628\u064E\u064A\u062A", true, false,
                "\uFE96\uFEF4\uFE91\u064E"},
        FixCase{"diacritic removed", "\u0628\u064E\u064A\u062A", false, false, "\uFE96\uFEF4\uFE91"},
        // The number keeps its digit order and stands left of the word it follows.
        FixCase{"Western digits kept in order", "\u0628\u064A\u062A 25", true, false, "25 \uFE96\uFEF4\uFE91"},
        FixCase{"Arabic-Indic digits", "\u0628\u064A\u062A 25", true, true, "\u0662\u0665 \uFE96\uFEF4\uFE91"},
        FixCase{"brackets mirrored", "(\u0628\u064A\u062A)", true, false, "(\uFE96\uFEF4\uFE91)"},
        FixCase{"Latin run kept", "\u0628\u064A\u062A abc", true, false, "abc \uFE96\uFEF4\uFE91"},
        FixCase{"lines keep their order", "\u0628\u064A\u062A 1\n\u0644\u0627", true, false,
                "1 \uFE96\uFEF4\uFE91\n\uFEFB"},
        FixCase{"carriage return dropped", "\u0644\u0627\r\n\u0644\u0627", true, false, "\uFEFB\n\uFEFB"},
        FixCase{"empty text", "", true, false, ""},
        FixCase{"invalid UTF-8 replaced", "\u0644\u0627\xFF", true, false, "\uFFFD\uFEFB"}),
    CaseName);

}  // namespace
}  // namespace engine
