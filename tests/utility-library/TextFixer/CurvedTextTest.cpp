// Characters of a rich-text label bent along a curve, on the frame loop.
#include "utility-library/TextFixer/CurvedText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/testing/FrameDriver.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace OstrelCore::Utils::TextFixer {
namespace {

using engine::Vector3;

// A label at font size 10 on a canvas: every character 6 wide, side by side from x = 0.
class CurvedTextTest : public ::testing::Test {
protected:
    engine::testing::FrameDriver driver;
    engine::RichTextLabel* label = nullptr;
    CurvedText* curved = nullptr;

    CurvedTextTest() {
        engine::GameObject* canvas = engine::GameObject::Create<engine::RectTransform>("ui");
        canvas->AddComponent<engine::Canvas>()->UpdateRootRect();
        engine::GameObject* object = engine::GameObject::Create<engine::RectTransform>("label", canvas->transform());
        auto* rect = static_cast<engine::RectTransform*>(object->transform());
        rect->SetPivot({0, 1});
        rect->SetSizeDelta({300, 100});
        label = object->AddComponent<engine::RichTextLabel>();
        label->fontSize = 10;
        curved = object->AddComponent<CurvedText>();
        curved->_textComponent = label;
        curved->_curveScale = 2;
    }

    std::vector<Vector3> Laid(const std::string& text) {
        label->text = text;
        label->ForceMeshUpdate();
        return label->textInfo().meshInfo[0].vertices;
    }
    // The point a character turns about: the middle of its quad on the baseline,
    // which lies a fifth of the way up from its bottom edge.
    static Vector3 Pivot(const std::vector<Vector3>& v, int first) {
        const Vector3 bottom = (v[first] + v[first + 3]) / 2.0f;
        const Vector3 top = (v[first + 1] + v[first + 2]) / 2.0f;
        return bottom + (top - bottom) * 0.2f;
    }
    const std::vector<Vector3>& Mesh() { return label->textInfo().meshInfo[0].vertices; }
};

TEST_F(CurvedTextTest, EachCharacterRisesByItsBaselinePlusTheCurveAndFollowsItsSlope) {
    struct Case {
        std::string text;
        int vertex;    // first vertex of the checked character
        float centre;  // its centre's place across the text, 0 to 1
        int slope;     // sign of the turn
    };
    // "abcde": c is the middle; "ab cd": the space counts in the height but has no quad.
    const Case cases[] = {{"abcde", 8, 0.5f, 0}, {"abcde", 0, 0.1f, 1}, {"abcde", 16, 0.9f, -1}, {"ab cd", 4, 0.3f, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text + " " + std::to_string(c.vertex));
        const std::vector<Vector3> before = Laid(c.text);
        const float baseline = label->textInfo().characterInfo[0].baseLine;
        curved->StartCurveRoutine();
        EXPECT_FALSE(curved->IsCurving());  // a laid-out text is bent at once
        const float rise = baseline + curved->_vertexCurve.Evaluate(c.centre) * 2 * 5;
        const Vector3 moved = Pivot(Mesh(), c.vertex) - Pivot(before, c.vertex);
        EXPECT_NEAR(moved.x, 0, 1e-3f);
        EXPECT_NEAR(moved.y, rise, 1e-3f);
        const float topTilt = Mesh()[c.vertex + 2].y - Mesh()[c.vertex + 1].y;
        if (c.slope == 0)
            EXPECT_NEAR(topTilt, 0, 0.01f);
        else
            EXPECT_GT(topTilt * static_cast<float>(c.slope), 0.1f);
    }
}

TEST_F(CurvedTextTest, AnEmptyLabelIsBentOnceItGetsText) {
    label->text = "";
    curved->StartCurveRoutine();
    driver.Step(3);
    EXPECT_TRUE(curved->IsCurving());
    label->text = "abcde";
    driver.Step(2);  // the canvas lays it out, the routine bends it
    EXPECT_FALSE(curved->IsCurving());
    EXPECT_NEAR(Pivot(Mesh(), 8).y, -8 + -8 + 10, 1e-3f);  // baseline −8, raised by −8 + 1 × 2 × 5

    label->text = "abcdf";  // a later change is laid out again, unbent
    driver.Step();
    EXPECT_NEAR(Pivot(Mesh(), 8).y, -8, 1e-3f);
}

TEST_F(CurvedTextTest, StartingAgainStopsTheRoutineThatWaits) {
    label->text = "";
    curved->StartCurveRoutine();
    driver.Step();
    curved->StartCurveRoutine();
    label->text = "abcde";
    driver.Step(3);
    EXPECT_NEAR(Pivot(Mesh(), 8).y, -8 + -8 + 10, 1e-3f) << "bent once, not twice";
}

TEST_F(CurvedTextTest, TextWithoutWidthIsLeftAsItIs) {
    label->fontSize = 0;
    const std::vector<Vector3> before = Laid("ab");
    curved->StartCurveRoutine();
    ASSERT_EQ(Mesh().size(), before.size());
    for (std::size_t i = 0; i < before.size(); ++i) {
        EXPECT_TRUE(std::isfinite(Mesh()[i].y));
        EXPECT_EQ(Mesh()[i], before[i]);
    }
}

}  // namespace
}  // namespace OstrelCore::Utils::TextFixer
