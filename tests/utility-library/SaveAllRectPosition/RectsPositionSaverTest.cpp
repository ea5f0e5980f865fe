/*
 * Saves the layouts of active rectangles, disturbs them and checks what a revert brings back.
 * SaveProperties records values during the call itself, though its task ends only after frames
 * have passed; RevertRects writes two frames later. The tests therefore change rectangles right
 * after saving and step the driver before they look. Depth is the exception to a faithful restore:
 * it comes back as zero.
 */
#include "utility-library/SaveAllRectPosition/RectsPositionSaver.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/testing/FrameDriver.h"
#include "engine/testing/VectorAssertions.h"
#include "engine/ui/Canvas.h"

namespace OstrelCore::Utils::SaveAllRectPosition {
namespace {

using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;
using engine::testing::Near;

// The driver is a fixture member, so each test starts with its own and the rectangles it creates
// belong to that run.
struct RectsFixture : testing::Test {
    static RectTransform* MakeRect(const std::string& name, RectTransform* parent = nullptr) {
        // Created with a RectTransform as its transform, which is what makes the cast below valid.
        auto* object = engine::GameObject::Create<RectTransform>(name, parent);
        return static_cast<RectTransform*>(object->transform());
    }
    // A layout unlike the default one, so that a restore shows.
    static void Stretch(RectTransform& rect, float shift) {
        rect.SetAnchorMin({0.1f, 0.2f});
        rect.SetAnchorMax({0.9f, 0.8f});
        rect.SetPivot({0.0f, 1.0f});
        // The shift sets one rectangle's record apart from another's: with 3 the width delta is
        // -17 and the x position 8, instead of -20 and 5.
        rect.SetSizeDelta({-20.0f + shift, -10.0f});
        rect.SetAnchoredPosition3D({5.0f + shift, 6.0f, 0.0f});
    }
    // Differs from Stretch in all five properties, including a depth of 12, so a property left out
    // of a restore would show.
    static void Scramble(RectTransform& rect) {
        rect.SetAnchorMin({0.5f, 0.5f});
        rect.SetAnchorMax({0.5f, 0.5f});
        rect.SetPivot({0.5f, 0.5f});
        rect.SetSizeDelta({300.0f, 40.0f});
        rect.SetAnchoredPosition3D({-70.0f, 90.0f, 12.0f});
    }
    static void ExpectSameLayout(const RectTransform& actual, const RectTransform& expected) {
        EXPECT_TRUE(Near(actual.pivot(), expected.pivot(), 1e-4f));
        EXPECT_TRUE(Near(actual.anchorMin(), expected.anchorMin(), 1e-4f));
        EXPECT_TRUE(Near(actual.anchorMax(), expected.anchorMax(), 1e-4f));
        EXPECT_TRUE(Near(actual.sizeDelta(), expected.sizeDelta(), 1e-4f));
        EXPECT_TRUE(Near(actual.anchoredPosition(), expected.anchoredPosition(), 1e-4f));
        // The offsets follow from the other values; comparing them too catches a layout whose
        // parts were written in an order that disturbed one another.
        EXPECT_TRUE(Near(actual.offsetMin(), expected.offsetMin(), 1e-4f));
        EXPECT_TRUE(Near(actual.offsetMax(), expected.offsetMax(), 1e-4f));
    }

    engine::testing::FrameDriver driver;
};

TEST_F(RectsFixture, RevertWithNothingSavedCompletesAtOnceAndChangesNothing) {
    RectTransform* rect = MakeRect("Panel");
    Scramble(*rect);
    RectsPositionSaver saver;
    auto revert = saver.RevertRects();
    // With no records there is nothing to wait for, so the task is done before any frame runs.
    EXPECT_TRUE(revert.IsCompletedSuccessfully());
    driver.Step(3);
    EXPECT_TRUE(Near(rect->sizeDelta(), Vector2(300.0f, 40.0f), 1e-4f));
    EXPECT_FLOAT_EQ(rect->anchoredPosition3D().z, 12.0f);
}

TEST_F(RectsFixture, RevertRestoresSurvivorsTwoFramesLaterSkipsTheDestroyedAndLeavesNewOnesAlone) {
    RectTransform* root = MakeRect("Root");
    RectTransform* kept = MakeRect("Kept", root);
    RectTransform* doomed = MakeRect("Doomed", root);
    // Gets the same layout as Kept and is never scrambled, so it serves as the expected result.
    RectTransform* reference = MakeRect("Reference", root);
    Stretch(*kept, 0.0f);
    Stretch(*doomed, 3.0f);
    Stretch(*reference, 0.0f);

    RectsPositionSaver saver;
    auto save = saver.SaveProperties();
    // Root, Kept, Doomed and Reference; the count is complete although the save's task is still
    // waiting.
    EXPECT_EQ(saver.RecordedCount(), 4u);
    EXPECT_FALSE(save.IsCompleted());
    driver.Step(2);
    EXPECT_TRUE(save.IsCompletedSuccessfully());

    reference->gameObject()->SetActive(false);  // the witness keeps the saved layout
    Scramble(*kept);
    engine::Object::Destroy(doomed->gameObject());
    RectTransform* added = MakeRect("Added", root);
    Scramble(*added);
    // Lets the destruction finish, so the revert meets a record whose rectangle is gone.
    driver.Step();

    auto revert = saver.RevertRects();
    // One frame is deliberately too few: Kept must still have its scrambled size.
    driver.Step();
    EXPECT_TRUE(Near(kept->sizeDelta(), Vector2(300.0f, 40.0f), 1e-4f)) << "nothing is written before two frames";
    driver.Step();
    ASSERT_TRUE(revert.IsCompletedSuccessfully());
    ExpectSameLayout(*kept, *reference);
    // The saved depth was 0 here as well; the next test saves 25 to tell a reset from a restore.
    EXPECT_FLOAT_EQ(kept->anchoredPosition3D().z, 0.0f) << "the saved z is not kept";
    // Created after the save, so it has no record and keeps its scrambled size and depth.
    EXPECT_TRUE(Near(added->sizeDelta(), Vector2(300.0f, 40.0f), 1e-4f));
    EXPECT_FLOAT_EQ(added->anchoredPosition3D().z, 12.0f);
}

TEST_F(RectsFixture, ANonZeroDepthComesBackAsZero) {
    RectTransform* rect = MakeRect("Deep");
    rect->SetAnchoredPosition3D({4.0f, 8.0f, 25.0f});
    RectsPositionSaver saver;
    // The task can be dropped because the position (4, 8) is already recorded when the call
    // returns; the move below cannot affect it.
    saver.SaveProperties().Forget();
    rect->SetAnchoredPosition3D({40.0f, 80.0f, 25.0f});
    saver.RevertRects().Forget();
    driver.Step(2);
    // x and y return from 40 and 80 to the saved 4 and 8, while z becomes 0, neither the saved nor
    // the current 25.
    EXPECT_TRUE(Near(rect->anchoredPosition3D(), Vector3(4.0f, 8.0f, 0.0f), 1e-4f));
}

TEST_F(RectsFixture, InactiveRectanglesAreNeitherRecordedNorRestored) {
    RectTransform* shown = MakeRect("Shown");
    RectTransform* hidden = MakeRect("Hidden");
    hidden->gameObject()->SetActive(false);
    RectsPositionSaver saver;
    saver.SaveProperties().Forget();
    EXPECT_EQ(saver.RecordedCount(), 1u);

    // Active again before the revert, so its untouched size can only be due to the missing record.
    hidden->gameObject()->SetActive(true);
    Scramble(*shown);
    Scramble(*hidden);
    saver.RevertRects().Forget();
    driver.Step(2);
    // 100 by 100 is the size a new rectangle starts with, as Shown was never resized before the
    // save.
    EXPECT_TRUE(Near(shown->sizeDelta(), Vector2(100.0f, 100.0f), 1e-4f));
    EXPECT_TRUE(Near(hidden->sizeDelta(), Vector2(300.0f, 40.0f), 1e-4f));
}

// The restored layout is rebuilt as the revert ends, not only at the frame's own pass after it.
TEST_F(RectsFixture, TheRevertUpdatesTheCanvasesBeforeItCompletes) {
    RectTransform* rect = MakeRect("Panel");
    RectsPositionSaver saver;
    saver.SaveProperties().Forget();
    Scramble(*rect);
    // Lets the dropped save run out first, so that only the revert is under way during the
    // measurement.
    driver.Step(3);
    std::uint64_t atTheEnd = 0;
    // The lambda captures by reference and its coroutine uses those captures after suspending, so
    // it is kept in a named variable that outlives the task.
    auto revert = [&]() -> engine::Task<> {
        co_await saver.RevertRects();
        // Read the moment the revert's task ends, before the frame goes on to its own layout pass.
        atTheEnd = engine::Canvas::layoutPasses();
    };
    auto task = revert();
    std::uint64_t beforeTheLastFrame = engine::Canvas::layoutPasses();
    // The limit of five frames turns a revert that never ends into a failed assertion instead of
    // an endless loop.
    for (int frame = 0; frame < 5 && !task.IsCompleted(); ++frame) {
        // Sampled before each step, so after the loop it holds the count from just before the
        // frame in which the revert ended.
        beforeTheLastFrame = engine::Canvas::layoutPasses();
        driver.Step();
    }
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    // Exactly one pass lies between the samples, the revert's own: with 7 before the frame, 8 is
    // expected.
    EXPECT_EQ(atTheEnd, beforeTheLastFrame + 1);
}

TEST_F(RectsFixture, SavingAgainReplacesTheRectanglesAndTheRecords) {
    RectTransform* first = MakeRect("First");
    first->SetSizeDelta({10.0f, 10.0f});
    RectsPositionSaver saver;
    saver.SaveProperties().Forget();

    first->SetSizeDelta({20.0f, 20.0f});
    RectTransform* second = MakeRect("Second");
    second->SetSizeDelta({30.0f, 30.0f});
    saver.SaveProperties().Forget();
    // Two, not three: the first save's record of First is replaced rather than added to.
    EXPECT_EQ(saver.RecordedCount(), 2u);

    first->SetSizeDelta({1.0f, 1.0f});
    second->SetSizeDelta({2.0f, 2.0f});
    saver.RevertRects().Forget();
    driver.Step(2);
    // The second save's 20 wins over the 10 recorded earlier.
    EXPECT_TRUE(Near(first->sizeDelta(), Vector2(20.0f, 20.0f), 1e-4f));
    EXPECT_TRUE(Near(second->sizeDelta(), Vector2(30.0f, 30.0f), 1e-4f));
}

}  // namespace
}  // namespace OstrelCore::Utils::SaveAllRectPosition
