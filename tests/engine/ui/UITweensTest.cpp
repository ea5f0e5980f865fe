/*
 * Runs the UI tween shortcuts on one object that carries an image, a rect transform and a canvas
 * group. A test sets a known starting value, starts a tween, steps the frame driver and reads the
 * value back from the component. Frames last 1/60 s, so a tween of 0.5 s takes 30 steps and one of
 * 0.1 s takes 6. Beyond the values, the tests fix when a tween handle stops being active: at its
 * end, on the death of its object, or from the start for a null target.
 */
#include "engine/ui/UITweens.h"

#include <gtest/gtest.h>

#include <functional>

#include "UiFixtures.h"
#include "engine/testing/FrameDriver.h"
#include "engine/testing/VectorAssertions.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace engine::testing {
namespace {

// Members initialise in declaration order, and the order matters: the image needs the canvas, and
// the rect and the group come from the image. The group sits on the image's own object, so
// destroying that object ends tweens on both.
class UiTweens : public ::testing::Test {
protected:
    FrameDriver driver;
    Canvas* canvas = MakeCanvas("ui");
    Image* image = MakeUi<Image>("image", canvas->transform(), {0, 0, 100, 100});
    RectTransform* rect = image->rectTransform();
    CanvasGroup* group = image->gameObject()->AddComponent<CanvasGroup>();
};

TEST_F(UiTweens, ShortcutsAreHalfwayAtHalfTimeAndEndOnTheirValue) {
    struct Case {
        const char* name;
        std::function<Tweener()> start;
        std::function<Vector2()> read;  // the tweened value (scalars in x)
        Vector2 half, end;
    };
    // The lambdas capture by reference and start nothing until the loop calls them, so a tween
    // begins from the values reset there. The group's fade goes from 1 to 0.3 and is at 0.65
    // halfway.
    const Case cases[] = {
        {"DOFade(Image)", [&] { return DOFade(image, 0.0f, 0.5f); }, [&] { return Vector2(image->color.a, 0); },
         {0.5f, 0}, {0, 0}},
        {"DOFade(CanvasGroup)", [&] { return DOFade(group, 0.3f, 0.5f); }, [&] { return Vector2(group->alpha, 0); },
         {0.65f, 0}, {0.3f, 0}},
        {"DOFillAmount", [&] { return DOFillAmount(image, 0.0f, 0.5f); },
         [&] { return Vector2(image->fillAmount(), 0); }, {0.5f, 0}, {0, 0}},
        {"DOAnchorPos", [&] { return DOAnchorPos(rect, {100, -50}, 0.5f); }, [&] { return rect->anchoredPosition(); },
         {50, -25}, {100, -50}},
        {"DOAnchorPosX", [&] { return DOAnchorPosX(rect, 80, 0.5f); }, [&] { return rect->anchoredPosition(); },
         {40, 0}, {80, 0}},
        {"DOAnchorPosY", [&] { return DOAnchorPosY(rect, 80, 0.5f); }, [&] { return rect->anchoredPosition(); },
         {0, 40}, {0, 80}},
        {"DOSizeDelta", [&] { return DOSizeDelta(rect, {300, 200}, 0.5f); }, [&] { return rect->sizeDelta(); },
         {200, 150}, {300, 200}},
    };
    // The cases share one object, so the starting values are restored each time. Without this
    // DOAnchorPosX would start from the {100, -50} left by DOAnchorPos.
    for (const Case& c : cases) {
        image->color = Color::white;
        image->SetFillAmount(1);
        group->alpha = 1;
        rect->SetAnchoredPosition({0, 0});
        rect->SetSizeDelta({100, 100});
        // The halfway values hold for a linear ease; a curved one need not be at half its way at
        // half time.
        Tweener tween = c.start().SetEase(Ease::Linear);
        driver.Step(15);
        EXPECT_TRUE(Near(c.read(), c.half, 1e-3f)) << c.name;
        driver.Step(15);
        EXPECT_TRUE(Near(c.read(), c.end, 1e-5f)) << c.name;
        EXPECT_FALSE(tween.IsActive()) << c.name;
    }
}

// Ten frames outlast the six of 0.1 s, so the end values are read. The fade must leave red alone,
// while DOColor tweens alpha too and brings it from 0.25 back to 1.
TEST_F(UiTweens, FadeAndColourKeepWhatTheyDoNotTween) {
    image->color = Color(1, 0, 0, 1);
    DOFade(image, 0.25f, 0.1f);
    driver.Step(10);
    EXPECT_EQ(image->color, Color(1, 0, 0, 0.25f));
    DOColor(image, Color(0, 0, 1, 1), 0.1f);
    driver.Step(10);
    EXPECT_EQ(image->color, Color(0, 0, 1, 1));
    rect->SetAnchoredPosition({0, 7});
    // Snapping rounds 33.3 to 33, and y keeps its 7 because this shortcut drives x alone.
    DOAnchorPosX(rect, 33.3f, 0.1f, /*snapping=*/true);
    driver.Step(10);
    EXPECT_EQ(rect->anchoredPosition(), Vector2(33, 7));
}

// A target of 2 is beyond a full image, so the fill stops at 1.
TEST_F(UiTweens, FillAmountEndsWithinTheFillRange) {
    image->SetFillAmount(0);
    DOFillAmount(image, 2.0f, 0.1f);
    driver.Step(10);
    EXPECT_FLOAT_EQ(image->fillAmount(), 1.0f);
}

TEST_F(UiTweens, TweenDiesWithItsComponentAndIsFoundByIt) {
    // Both tweens last 60 frames and ten are run, so they end here because of the destroy and not
    // by finishing.
    Tweener move = DOAnchorPos(rect, {100, 0}, 1.0f);
    Tweener fade = DOFade(group, 0, 1.0f);
    driver.Step(5);
    EXPECT_TRUE(DOTween::IsTweening(group));
    Object::Destroy(image->gameObject());
    driver.Step(5);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(fade.IsActive());
}

TEST_F(UiTweens, NullTargetLogsAnErrorAndGivesAnInactiveTween) {
    driver.logs().ExpectErrors();
    // The cast picks the Image overload; a bare nullptr would fit the CanvasGroup one equally well
    // and not compile.
    EXPECT_FALSE(DOFade(static_cast<Image*>(nullptr), 0, 1).IsActive());
    EXPECT_FALSE(DOAnchorPos(nullptr, {}, 1).IsActive());
    EXPECT_TRUE(driver.logs().Contains(LogType::Error, "DOAnchorPos: the rect transform is null."));
}

}  // namespace
}  // namespace engine::testing
