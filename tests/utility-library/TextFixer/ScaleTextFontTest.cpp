// Per-language font sizes and the right-to-left re-wrap of a UI label.
#include "utility-library/TextFixer/ScaleTextFont.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/localization/LocalizationManager.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/FrameDriver.h"
#include "engine/ui/RectTransform.h"

namespace OstrelCore::Utils::TextFixer {
namespace {

using engine::LocalizationManager;

// The code points of a word in reverse: how the engine's fix shows a Hebrew word.
std::string Reversed(const std::string& utf8) {
    // Cuts the string into whole code points first and then joins them from the back. Reversing
    // the bytes themselves would break every multi-byte character.
    std::vector<std::string> points;
    for (std::size_t i = 0; i < utf8.size();) {
        auto byte = static_cast<unsigned char>(utf8[i]);
        // The lead byte gives the length of the code point. A Hebrew letter such as א starts with
        // 0xD7, which is at least 0xC0 but below 0xE0, so two bytes are taken. The input must be
        // well-formed UTF-8.
        std::size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
        points.push_back(utf8.substr(i, length));
        i += length;
    }
    std::string out;
    for (auto it = points.rbegin(); it != points.rend(); ++it) out += *it;
    return out;
}

// Each test starts in English with its own driver, then calls Make to build the label and its
// fitter. Tests that need another language at wake-up select it before Make.
class ScaleTextFontTest : public ::testing::Test {
protected:
    engine::testing::FrameDriver driver;
    engine::Text* label = nullptr;
    ScaleTextFont* fitter = nullptr;

    ScaleTextFontTest() {
        // The source and the current language are static state of the manager, so they are set
        // anew for each test. "ko-KR" has its own column so that it can be selected separately
        // from "ko".
        LocalizationManager::SetSource(engine::LanguageSource::Parse(
            "Term\tEnglish (en)\tKorean (ko)\tHebrew (he)\tArabic (ar)\tJapanese (ja)\tKorean Korea (ko-KR)\n"
            "Hello\tHello\tA\tB\tC\tD\tE\n"));
        LocalizationManager::SetCurrentLanguageCode("en");
    }

    // A label 45 wide at font size `size` (6 per character at size 10), with the
    // default table; `setUp` runs before the component wakes.
    void Make(int size, const std::function<void(ScaleTextFont&)>& setUp = {}) {
        engine::GameObject* object = engine::GameObject::Create<engine::RectTransform>("label");
        // The object stays inactive while the components are added and configured. Activating it
        // at the end lets the fitter wake with the label's size, spacing and the changes from
        // `setUp` already in place.
        object->SetActive(false);
        static_cast<engine::RectTransform*>(object->transform())->SetSizeDelta({45, 200});
        label = object->AddComponent<engine::Text>();
        label->fontSize = size;
        label->lineSpacing = 1.2f;
        fitter = object->AddComponent<ScaleTextFont>();
        fitter->AddDefaultLocales();
        if (setUp) setUp(*fitter);
        object->SetActive(true);
        driver.Step();
    }
    // A failed ASSERT_TRUE returns from this helper only, so the checks after the call in the test
    // still run.
    void RunFix() { ASSERT_TRUE(driver.RunUntil([&] { return !fitter->IsFixingRTL(); }, 60, "the fix")); }
};

TEST_F(ScaleTextFontTest, EachLanguageGetsItsSizeCappedAt300) {
    struct Case {
        int size;
        int expected[4];  // ko, he, ar, ja
    };
    // From 40 the sizes grow by 1.35, 1.5, 1.5 and 1.25. From 250 even the smallest factor gives
    // 312.5, so all four languages end at the cap of 300.
    const Case cases[] = {{40, {54, 60, 60, 50}}, {250, {300, 300, 300, 300}}};
    const char* codes[] = {"ko", "he", "ar", "ja"};
    for (const Case& c : cases) {
        Make(c.size);
        for (int i = 0; i < 4; ++i) {
            LocalizationManager::SetCurrentLanguageCode(codes[i]);
            // Each size must come from the label's starting size. Scaling the current size instead
            // would turn the 54 of "ko" into 81 for "he", not 60.
            EXPECT_EQ(label->fontSize, c.expected[i]) << codes[i] << " at " << c.size;
            EXPECT_FLOAT_EQ(label->lineSpacing, 1.2f);
        }
    }
}

TEST_F(ScaleTextFontTest, ALanguageNoRowContainsKeepsTheLabelsOwnSize) {
    Make(40);
    // This differs from the label's own 1.2, so the last check can tell a restored spacing from
    // one taken from a row.
    fitter->languagesForScale[0].lineSpacing = 2.0f;
    LocalizationManager::SetCurrentLanguageCode("ko");
    EXPECT_EQ(label->fontSize, 54);
    LocalizationManager::SetCurrentLanguageCode("ko-KR");  // "ko" does not contain "ko-KR"
    EXPECT_EQ(label->fontSize, 40);
    EXPECT_FLOAT_EQ(label->lineSpacing, 1.2f);
}

TEST_F(ScaleTextFontTest, WithoutSelfExecutionOnlyAForcedRunApplies) {
    // Chosen before the fitter wakes, so the first check covers waking and the second covers a
    // language event. Neither may touch the size.
    LocalizationManager::SetCurrentLanguageCode("ja");
    Make(40, [](ScaleTextFont& f) { f.isSelfExecute = false; });
    EXPECT_EQ(label->fontSize, 40);
    LocalizationManager::SetCurrentLanguageCode("ko");
    EXPECT_EQ(label->fontSize, 40);
    fitter->ForceScaleFontSize();
    EXPECT_EQ(label->fontSize, 54);
}

TEST_F(ScaleTextFontTest, ALabelOnTheSameObjectIsFoundWhenNoneIsSet) {
    LocalizationManager::SetCurrentLanguageCode("ko");
    Make(40, [](ScaleTextFont& f) {
        f.text = nullptr;
        // A wrong starting size that waking must replace with the 40 read from the label. Scaling
        // from 70 would not give the expected 54.
        f.startFontSize = 70;
    });
    EXPECT_EQ(fitter->startFontSize, 40);
    EXPECT_EQ(label->fontSize, 54);
}

TEST_F(ScaleTextFontTest, RightToLeftTextIsRewrappedSoEachLineReadsFromTheRight) {
    const std::string a = "אבג", b = "דהו", c = "זחט", d = "יכל", e = "מנס";
    Make(10);  // two three-letter words to a line; the table leaves "he" at size 15
    // Without rows the label stays at size 10, where 45 units hold seven characters of 6. At size
    // 15 a character would take 9 and only one word would fit on a line.
    fitter->languagesForScale.clear();
    label->text = a + " " + b + " " + c + "\r\n" + d + " " + e;
    LocalizationManager::SetCurrentLanguageCode("he");
    EXPECT_TRUE(fitter->IsFixingRTL());
    RunFix();
    // The first two words with their space take 42 units and share a line, while the third would
    // bring it to 66 and wraps. Words and letters are reversed within each line, the lines keep
    // their order, and "\r\n" comes out as "\n".
    const std::string expected = Reversed(b) + " " + Reversed(a) + "\n" + Reversed(c) + "\n" + Reversed(e) + " " +
                                 Reversed(d);
    EXPECT_EQ(label->text, expected);
    EXPECT_EQ(fitter->lastText, expected);

    // The same language again restores the finished text without fixing it anew.
    label->text = "replaced by a translation";
    LocalizationManager::SetSource(LocalizationManager::Source());  // a localize event, still Hebrew
    EXPECT_FALSE(fitter->IsFixingRTL());
    EXPECT_EQ(label->text, expected);
}

TEST_F(ScaleTextFontTest, StartingAFixStopsTheOneThatRuns) {
    const std::string a = "אבג", b = "דהו";
    Make(10);
    fitter->FixRTL(a + " " + b + "\n" + a);
    // One frame lets the first fix get under way before the second replaces it.
    driver.Step();
    fitter->FixRTL(b);
    RunFix();
    // Extra frames in which a first fix that was still alive would overwrite the label or
    // `lastText`.
    driver.Step(5);
    EXPECT_EQ(label->text, Reversed(b));
    EXPECT_EQ(fitter->lastText, Reversed(b));
}

TEST_F(ScaleTextFontTest, DisablingStopsTheFixThatRunsAndTheNextEventFixesAgain) {
    const std::string a = "אבג", b = "דהו";
    Make(10);
    fitter->languagesForScale.clear();
    label->text = a + " " + b;
    LocalizationManager::SetCurrentLanguageCode("he");
    ASSERT_TRUE(fitter->IsFixingRTL());
    fitter->SetEnabled(false);
    EXPECT_FALSE(fitter->IsFixingRTL());
    // The cleared language makes the next event for Hebrew start a new fix instead of restoring
    // `lastText` from the cache.
    EXPECT_TRUE(fitter->lastLanguage.empty());
    const std::string stopped = label->text;
    driver.Step(10);
    EXPECT_EQ(label->text, stopped) << "a stopped fix writes nothing later";

    fitter->SetEnabled(true);
    // The stopped fix may have left the label changed, so the source text is put back before the
    // event.
    label->text = a + " " + b;
    LocalizationManager::SetSource(LocalizationManager::Source());
    EXPECT_TRUE(fitter->IsFixingRTL());
    RunFix();
    EXPECT_EQ(label->text, Reversed(b) + " " + Reversed(a));
}

TEST_F(ScaleTextFontTest, AnEmptyRightToLeftTextStaysEmptyAndIsCached) {
    Make(10);
    // A stale value that shows the empty result is really written to the cache.
    fitter->lastText = "old";
    LocalizationManager::SetCurrentLanguageCode("ar");
    EXPECT_FALSE(fitter->IsFixingRTL());
    EXPECT_EQ(label->text, "");
    EXPECT_EQ(fitter->lastText, "");
    // The cache is keyed by the language's name from the column header, not by its code "ar".
    EXPECT_EQ(fitter->lastLanguage, "Arabic");
}

}  // namespace
}  // namespace OstrelCore::Utils::TextFixer
