// The hint system's example scenes, loaded and played on the frame loop: they are
// the hello-world of the hint library and its integration test.
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/FrameDriver.h"
#include "hints/HintExampleScenes.h"
#include "hints/Runtime/ISingleActionHintsService.h"
#include "hints/Runtime/Models/HintsModel.h"
#include "hints/Runtime/UsageExample/SingleActionTestUsage.h"
#include "hints/Runtime/UsageExample/TestLifetimeScope.h"
#include "hints/Runtime/UsageExample/TestUsage.h"
#include "hints/Runtime/Views/HintView.h"

namespace Hints::UsageExample {
namespace {

using engine::GameObject;
using engine::Vector3;

// The fixture plays an example scene frame by frame and watches the hand through its view and its
// hints model. Load has to run first in a test, since view and container are null until then. The
// view belongs to the scene and is a plain pointer, not to be used after an unload, while the
// container is shared with the test and lives at least as long as the test holds it.
class HintUsageExamplesTest : public ::testing::Test {
protected:
    void Load(const char* scene) {
        Content::Hints::RegisterHintExampleScenes();
        engine::SceneManager::LoadScene(scene);
        driver.Step();  // the scope starts its container
        view = engine::Object::FindObjectOfType<Views::HintView>();
        // ASSERT macros need a function that returns void, and a failure leaves Load before the
        // container is set.
        ASSERT_NE(view, nullptr);
        container = engine::Object::FindObjectOfType<TestLifetimeScope>()->Container();
    }
    Vector3 Hand() const { return view->transform()->position(); }
    float Alpha() const { return view->HintMaterial()->color().a; }
    Vector3 PositionOf(const char* name) const { return GameObject::Find(name)->transform()->position(); }
    bool RunUntil(const std::function<bool()>& done, int frames = 900) { return driver.RunUntil(done, frames); }
    bool Moving() { return container->Resolve<Models::HintsModel>()->IsMoving; }

    engine::testing::FrameDriver driver;
    Views::HintView* view = nullptr;
    std::shared_ptr<engine::IObjectResolver> container;
};

TEST_F(HintUsageExamplesTest, TheOperationsOfTestUsagePlayTheirQueuesToTheirEnd) {
    Load(Content::Hints::TestUsageScene);
    auto* usage = engine::Object::FindObjectOfType<TestUsage>();
    const Vector3 red = Content::Hints::RedCirclePosition;
    struct Case {
        std::string name;
        void (TestUsage::*operation)();
        Vector3 end;
        float alpha;
    };
    // The cases run one after another in the same scene, so their order matters: Show leaves the
    // hand where it stands and therefore comes first, while it is still at the origin. Point2 is
    // looked up as the table is built, which is possible only after Load.
    const Case cases[] = {
        {"Show", &TestUsage::Show, Vector3::zero, 1.0f},  // the hand stood at its parent's origin
        {"ShowDoubleTap", &TestUsage::ShowDoubleTap, red, 0.0f},
        {"ShowDrag", &TestUsage::ShowDrag, red, 0.0f},
        {"MoveByPoints", &TestUsage::MoveByPoints, GameObject::Find("PointsPath")->transform()->Find("Point2")->position(), 0.0f},
        {"ShowTap", &TestUsage::ShowTap, Vector3::zero, 0.0f},
        {"ShowDoubleTapWithFollow", &TestUsage::ShowDoubleTapWithFollow, red, 0.0f},
        {"ShowDragWithFollow", &TestUsage::ShowDragWithFollow, red, 0.0f},
        {"Hide", &TestUsage::Hide, Vector3(999.0f, 999.0f, 0.0f), 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        (usage->*c.operation)();
        // Some neighbours share an end point, such as ShowDoubleTap and ShowDrag at the red
        // circle. This frame lets the new operation begin before the wait looks at the hand.
        driver.Step();
        ASSERT_TRUE(RunUntil([&] { return !Moving() && Hand() == c.end; }));
        driver.Step(120);  // whatever fades are left
        // Checking again after the extra frames shows that the hand rests at the end point and was
        // not just passing through.
        EXPECT_EQ(Hand(), c.end);
        EXPECT_FLOAT_EQ(Alpha(), c.alpha);
    }
    // Eight operations were run, and Hide leaves no source, which makes seven; the timer variant
    // below adds the eighth.
    EXPECT_EQ(usage->Tokens().size(), 7u) << "every operation but Hide records its source";
    usage->ShowTapAfterInactiveTimer();
    EXPECT_EQ(usage->Tokens().size(), 8u);
    driver.Step(60);
    EXPECT_EQ(Hand(), Vector3(999.0f, 999.0f, 0.0f)) << "that queue is built, not played";
}

TEST_F(HintUsageExamplesTest, ATapWithFollowKeepsTheHandOnTheMovingCircleUntilTheTapsFinalMove) {
    Load(Content::Hints::TestUsageScene);
    auto* usage = engine::Object::FindObjectOfType<TestUsage>();
    engine::Transform* circle = GameObject::Find("GreenCircle")->transform();
    usage->MoveObject();
    usage->ShowTapWithFollow();
    driver.Step(2);  // the follow raises IsMoving for its first frame

    int followed = 0;
    // While the hand follows, IsMoving is false; it rises again when the tap's final move begins.
    // The check after the step leaves the loop before comparing, because the hand is then already
    // on its way from the circle. The limit of 600 keeps a follow that does not end from hanging
    // the test.
    while (!Moving() && followed < 600) {
        driver.Step();
        if (Moving()) break;
        EXPECT_EQ(Hand(), circle->position()) << "frame " << driver.frame();
        ++followed;
    }
    // Without this a loop that ended at once would pass, having compared nothing.
    EXPECT_GT(followed, 200) << "the follow lasted through both taps";
    // A circle standing still would make the comparisons above meaningless.
    EXPECT_NE(circle->position(), Content::Hints::GreenCirclePosition) << "the circle was moving";

    RunUntil([&] { return !Moving(); });
    driver.Step(30);
    EXPECT_EQ(Hand(), Vector3::zero) << "the tap's final move ended the follow";
    EXPECT_NE(circle->position(), Vector3::zero);
}

TEST_F(HintUsageExamplesTest, ADragWithTheRedShadowCarriesACopyAndTheSecondStepRemovesIt) {
    Load(Content::Hints::TestUsageScene);
    auto* usage = engine::Object::FindObjectOfType<TestUsage>();
    usage->ShowDragWithShadowRed();
    ASSERT_TRUE(RunUntil([&] { return Moving(); }));
    ASSERT_NE(view->CurrentShadow(), nullptr);
    // The shadow copy hangs under the hand, so the hand's child count shows that it is there and,
    // later, that it is gone.
    EXPECT_EQ(view->transform()->childCount(), 1);

    ASSERT_TRUE(RunUntil([&] { return !Moving(); }));
    driver.Step(120);
    EXPECT_EQ(view->CurrentShadow(), nullptr);
    EXPECT_EQ(view->transform()->childCount(), 0);
    EXPECT_EQ(Hand(), Content::Hints::GreenCirclePosition);
}

TEST_F(HintUsageExamplesTest, CancellingTheWorkInProgressStopsTheHandWhereItIsAndForgetsTheSources) {
    Load(Content::Hints::TestUsageScene);
    auto* usage = engine::Object::FindObjectOfType<TestUsage>();
    usage->ShowDrag();
    ASSERT_TRUE(RunUntil([&] { return Moving(); }));
    // Twenty frames into the move the hand is between its start and the red circle, so a stop can
    // be told from an arrival.
    driver.Step(20);
    usage->CancelInProgressWork();
    EXPECT_TRUE(usage->Tokens().empty());
    const Vector3 stopped = Hand();
    EXPECT_NE(stopped, Content::Hints::RedCirclePosition);
    // A move that had survived the cancellation would carry the hand on during these two seconds.
    driver.Step(120);
    EXPECT_EQ(Hand(), stopped);
    EXPECT_FALSE(Moving());
}

TEST_F(HintUsageExamplesTest, TheSingleActionExampleReplaysItsTapAtEveryFreeTimerElapse) {
    Load(Content::Hints::SingleActionTestUsageScene);
    auto* usage = engine::Object::FindObjectOfType<SingleActionTestUsage>();
    auto service = container->Resolve<ISingleActionHintsService>();
    const Vector3 green = PositionOf("GreenObject");

    usage->ShowTap();
    const int shown = driver.frame();
    EXPECT_EQ(Hand(), green);
    std::vector<int> starts;
    // Read after ShowTap, so that the first play is not recorded as a start; the loop notes only
    // changes from idle to playing.
    bool playing = service->IsPlaying();
    // The 600 frames cover elapses at 180, 360 and 540. The replay begun at 360 is still running
    // at 540, so that elapse is dropped like the first, and one start remains.
    for (int i = 0; i < 600; ++i) {
        driver.Step();
        if (service->IsPlaying() && !playing) starts.push_back(driver.frame() - shown);
        playing = service->IsPlaying();
    }
    // The tap lasts longer than the 3 s interval: the elapse at 3 s finds the
    // service busy and is dropped, the one at 6 s plays the same queue again.
    EXPECT_EQ(starts, (std::vector<int>{360}));

    usage->StopTimer();
    usage->Hide();
    ASSERT_TRUE(RunUntil([&] { return !service->IsPlaying(); }));
    // 400 frames are longer than two intervals of 180, so a timer still running would have
    // replayed the tap.
    driver.Step(400);
    EXPECT_EQ(Hand(), Vector3(999.0f, 999.0f, 0.0f));
    EXPECT_FALSE(service->IsPlaying()) << "the stopped timer plays nothing";
}

TEST_F(HintUsageExamplesTest, UnloadingTheSceneMidHintEndsEverythingCleanly) {
    Load(Content::Hints::TestUsageScene);
    auto* usage = engine::Object::FindObjectOfType<TestUsage>();
    // Three kinds of work are under way at the unload: the circle's own movement, a drag that
    // follows it and a waiting inactivity timer.
    usage->MoveObject();
    usage->ShowDragWithFollow();
    usage->ShowTapAfterInactiveTimer();
    driver.Step(40);
    engine::SceneManager::UnloadSceneAsync(Content::Hints::TestUsageScene);
    // The test's own reference would otherwise keep the container alive after its scene.
    container.reset();
    // These frames give work left over from the scene a chance to run against destroyed objects
    // and so to show itself.
    driver.Step(5);
    EXPECT_EQ(engine::Object::FindObjectOfType<Views::HintView>(), nullptr);
}

}  // namespace
}  // namespace Hints::UsageExample
