// Text labels: where lines break and where characters land (see TextLayout.h).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "UiFixtures.h"
#include "engine/testing/FrameDriver.h"
#include "engine/testing/VectorAssertions.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Text.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// The driver is declared before the canvas, so it is built first and destroyed last, and the
// canvas and its labels are made while it exists.
class Texts : public ::testing::Test {
protected:
    FrameDriver driver;
    Canvas* canvas = MakeCanvas("ui");

    // Labels whose rectangle is `width` × 100 with the local origin at its top-left corner.
    template <class T>
    T* Label(float width) {
        // MakeRect pivots the rectangle at its lower-left corner. Moving the pivot to {0, 1} puts
        // local y = 0 at the top edge, so text runs downwards into negative y: at font size 10 the
        // first line spans 0 to -10.
        RectTransform* rt = MakeRect("label", canvas->transform(), {0, 0, width, 100});
        rt->SetPivot({0, 1});
        return rt->gameObject()->AddComponent<T>();
    }
    // Makes a new label per call and reads the lines through the cached generator without running
    // a frame. The size is cast to int, so a fraction would be dropped.
    std::vector<int> TextLineStarts(const std::string& text, float width, float fontSize = 10) {
        auto* label = Label<Text>(width);
        label->text = text;
        label->fontSize = static_cast<int>(fontSize);
        std::vector<int> starts;
        for (const UILineInfo& line : label->cachedTextGenerator().lines) starts.push_back(line.startCharIdx);
        return starts;
    }
    std::vector<int> RichLineStarts(const std::string& text, float width, float fontSize = 10) {
        auto* label = Label<RichTextLabel>(width);
        label->text = text;
        label->fontSize = fontSize;
        // No frame runs in this helper, so the layout has to be forced before textInfo() is read.
        label->ForceMeshUpdate();
        std::vector<int> starts;
        for (const TextLineInfo& line : label->textInfo().lineInfo) starts.push_back(line.firstCharacterIndex);
        // The line list must hold exactly lineCount entries, otherwise the starts would include
        // leftover lines.
        EXPECT_EQ(label->textInfo().lineCount, static_cast<int>(starts.size()));
        return starts;
    }
};

// At 60 wide a line holds ten characters. "the quick " fills the first, "brown fox " the second,
// and "jumps" starts at 20. The trailing '\n' of "end\n" opens an empty line at 4, one past the
// last character, and an empty text still has one line.
TEST_F(Texts, WrappedParagraphLinesStartAtTheirFirstWord) {
    struct Case {
        std::string text;
        float width;  // 6 per character at font size 10
        std::vector<int> starts;
    };
    const Case cases[] = {
        {"the quick brown fox jumps", 60, {0, 10, 20}},
        {"the quick brown fox jumps", 1000, {0}},
        {"a  b", 6, {0, 3}},                   // the spaces stay at the end of the first line
        {"abcdefghij", 24, {0, 4, 8}},         // a word wider than the line is broken
        {"one\ntwo three", 36, {0, 4, 8}},     // '\n' always breaks
        {"end\n", 60, {0, 4}},
        {"", 60, {0}},
    };
    // Both label types share one table. The texts are plain ASCII, where a byte index and a
    // character index are the same number.
    for (const Case& c : cases) {
        EXPECT_EQ(TextLineStarts(c.text, c.width), c.starts) << '"' << c.text << "\" in " << c.width;
        EXPECT_EQ(RichLineStarts(c.text, c.width), c.starts) << '"' << c.text << "\" in " << c.width;
    }
}

// A line of 36 holds six characters, so the break falls after the space. "héllo " is six
// characters but seven bytes, because é takes two bytes in UTF-8.
TEST_F(Texts, TextCountsLineStartsInBytesAndTheRichLabelInCharacters) {
    const std::string text = "h\xC3\xA9llo w\xC3\xB6rld";  // "héllo wörld"
    EXPECT_THAT(TextLineStarts(text, 36), ElementsAre(0, 7));
    EXPECT_THAT(RichLineStarts(text, 36), ElementsAre(0, 6));
    // std::string is indexed in bytes, so a start taken from Text can go straight into substr. The
    // rich label's 6 would land on the space instead.
    EXPECT_EQ(text.substr(7), "w\xC3\xB6rld");
}

TEST_F(Texts, CharactersSitOnTheirLinesBaseline) {
    auto* label = Label<RichTextLabel>(30);
    label->text = "ab cd";
    label->fontSize = 20;  // 12 per character, 16 above and 4 below the baseline
    label->lineSpacing = 1.5f;
    label->ForceMeshUpdate();
    const TextInfo& info = label->textInfo();
    // The counts are asserted first, so that a wrong layout stops the test before the character
    // array is indexed.
    ASSERT_EQ(info.characterCount, 5);
    ASSERT_EQ(info.lineCount, 2);
    const auto& c = info.characterInfo;
    EXPECT_FLOAT_EQ(c[0].baseLine, -16);
    EXPECT_TRUE(Near(c[1].bottomLeft, {12, -20, 0}));
    EXPECT_TRUE(Near(c[1].topRight, {24, 0, 0}));
    // The space draws nothing but keeps its entry, so index 3 is 'c', the first character of the
    // second line.
    EXPECT_FALSE(c[2].isVisible) << "the space";
    EXPECT_EQ(c[3].lineNumber, 1);
    EXPECT_FLOAT_EQ(c[3].baseLine, -30 - 16);
    EXPECT_TRUE(Near(c[4].bottomLeft, {12, -50, 0}));
    EXPECT_FLOAT_EQ(info.lineInfo[1].ascender, -30);
    EXPECT_FLOAT_EQ(info.lineInfo[0].width, 24) << "the trailing space does not count";
}

// Centred, the left edge is (100 - 24) / 2 = 38 and the top is -(100 - 10) / 2 = -45, so the
// bottom is -55. At the lower right the left edge is 100 - 24 = 76 and the bottom is the
// rectangle's own, -100.
TEST_F(Texts, AlignmentPlacesEachLineAndTheBlock) {
    struct Case {
        TextAnchor alignment;
        Vector2 firstBottomLeft;
    };
    // "abcd" is 24 wide and 10 high in a 100 × 100 rectangle whose top-left is (0, 0).
    for (Case c : {Case{TextAnchor::UpperLeft, {0, -10}}, Case{TextAnchor::MiddleCenter, {38, -55}},
                   Case{TextAnchor::LowerRight, {76, -100}}}) {
        auto* label = Label<Text>(100);
        label->text = "abcd";
        label->fontSize = 10;
        label->alignment = c.alignment;
        EXPECT_TRUE(Near(label->layout().characters[0].bottomLeft, Vector3(c.firstBottomLeft)));
        // The generator gives the same corner as the layout, as a 2D point.
        EXPECT_TRUE(Near(label->cachedTextGenerator().characters[0].cursorPos, c.firstBottomLeft));
    }
}

TEST_F(Texts, MeshHasAQuadPerVisibleCharacterAndKeepsEditsUntilTheNextUpdate) {
    auto* label = Label<RichTextLabel>(200);
    label->text = "a b";
    label->fontSize = 10;
    EXPECT_TRUE(label->havePropertiesChanged());
    driver.Step();  // the canvas update builds the mesh
    EXPECT_FALSE(label->havePropertiesChanged());
    const TextInfo& info = label->textInfo();
    // Quads are packed without gaps: 'a' takes vertices 0 to 3, the space takes none and is marked
    // -1, and 'b' starts at 4. Within a quad, vertex 0 is the bottom left and vertex 2 the top
    // right.
    EXPECT_EQ(info.characterInfo[0].vertexIndex, 0);
    EXPECT_EQ(info.characterInfo[1].vertexIndex, -1);
    EXPECT_EQ(info.characterInfo[2].vertexIndex, 4);
    ASSERT_EQ(info.meshInfo[0].vertices.size(), 8u);
    EXPECT_TRUE(Near(info.meshInfo[0].vertices[4], info.characterInfo[2].bottomLeft));
    EXPECT_TRUE(Near(info.meshInfo[0].vertices[6], info.characterInfo[2].topRight));
    // Three advances of 6 make the text 18 wide and 10 high, hence half sizes of 9 and 5.
    EXPECT_TRUE(Near(label->textBounds().center, {9, -5, 0}));
    EXPECT_TRUE(Near(label->textBounds().extents, {9, 5, 0}));

    // Vertex 0 is the bottom left of 'a' at y = -10, so the edit moves it to -7. A later -10 shows
    // that the mesh was rebuilt from the text.
    label->textInfo().meshInfo[0].vertices[0].y += 3;
    label->UpdateVertexData();
    driver.Step();
    EXPECT_FLOAT_EQ(label->textInfo().meshInfo[0].vertices[0].y, -7) << "nothing changed, the edit stays";
    // Setting the flag rebuilds nothing by itself. The next frame does the work and clears it,
    // while ForceMeshUpdate below rebuilds at once.
    label->SetHavePropertiesChanged(true);
    EXPECT_TRUE(label->havePropertiesChanged());
    driver.Step();
    EXPECT_FLOAT_EQ(label->textInfo().meshInfo[0].vertices[0].y, -10) << "the frame's pass rebuilt it";
    EXPECT_FALSE(label->havePropertiesChanged());
    label->textInfo().meshInfo[0].vertices[0].y += 3;
    label->ForceMeshUpdate();
    EXPECT_FLOAT_EQ(label->textInfo().meshInfo[0].vertices[0].y, -10);
    label->text = "changed";
    EXPECT_TRUE(label->havePropertiesChanged());
    driver.Step();
    EXPECT_EQ(label->textInfo().characterCount, 7) << "a new text is meshed on the next frame";
}

TEST_F(Texts, PreferredSizeIsTheWidestParagraphAndTheWrappedHeight) {
    auto* label = Label<Text>(60);
    label->text = "the quick brown fox jumps\nover";
    label->fontSize = 10;
    // The preferred width ignores the label's 60 and measures the longest paragraph unwrapped, 25
    // characters of 6. The preferred height does wrap at the current width.
    EXPECT_FLOAT_EQ(label->preferredWidth(), 25 * 6);
    EXPECT_FLOAT_EQ(label->preferredHeight(), 4 * 10) << "three wrapped lines and one more";
}

}  // namespace
}  // namespace engine::testing
