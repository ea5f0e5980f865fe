// The game's hint facade end to end on the frame loop: the inactivity delay, the
// doubled show requests, hides on drags and right actions, the table's order and
// the factories of the five kinds of hint.
#include "Runtime/HInt/ProxyPizzaHintService.h"

#include <vector>

#include <gtest/gtest.h>

#include "Runtime/HInt/HintPauseSwitcher.h"
#include "engine/core/Exceptions.h"
#include "engine/scene/Application.h"
#include "engine/testing/FrameDriver.h"
#include "engine/tween/DOTween.h"
#include "hints/HintsTestKit.h"

namespace PizzaGame::HInt {
namespace {

using engine::GameObject;
using engine::Vector3;

// Frames of one tap hint of the test hand (two cycles of idle 15, fade in 30, tap
// 30 and fade out 30 frames, then the 0.1 s slide to the origin).
constexpr int TapHintFrames = 215;
constexpr int Delay = 180;  // DefaultInactivityInterval, 3 s

// The fixture adds the game's hint model and facade to the container of the hint library's scope,
// so that a hint travels the whole way: the facade's table, the inactivity delay, the
// single-action service and the hand in the view. A test usually registers hints, enables them and
// reads the outcome from Watch in exact frames. Registration has to come before the delay expires
// for a hint to be found.
class ProxyPizzaHintServiceTest : public ::testing::Test {
protected:
    // The start is the frame in which playing was first seen and the end the first frame in which
    // it was no longer seen, so their difference is the length in frames: 180 to 395 is 215.
    struct Play {
        int start;
        int end;  // -1 while playing
    };

    // Singletons make the facade and the tests work on the same model, and AsSelf lets the fixture
    // resolve the facade by its own class.
    static void Install(engine::ContainerBuilder& builder) {
        builder.Register<HintModel>(engine::Lifetime::Singleton);
        builder.Register<ProxyPizzaHintService>(engine::Lifetime::Singleton).AsImplementedInterfaces().AsSelf();
    }

    engine::Transform* Point(const char* name, const Vector3& position) {
        GameObject* object = GameObject::Create(name);
        object->transform()->SetPosition(position);
        return object->transform();
    }

    // Steps `frames` frames and returns the spans during which the single-action
    // service was playing (a queue or a hide), by frame.
    std::vector<Play> Watch(int frames) {
        std::vector<Play> plays;
        bool playing = service->IsPlaying();
        // A play already under way is entered with the current frame as its start. This also
        // guarantees that the list has an entry to close when that play ends.
        if (playing) plays.push_back({driver.frame(), -1});
        for (int i = 0; i < frames; ++i) {
            driver.Step();
            // Playing is sampled once a frame, so an end and a new start within the same step
            // would appear as one long play.
            if (service->IsPlaying() == playing) continue;
            playing = service->IsPlaying();
            if (playing) {
                plays.push_back({driver.frame(), -1});
            } else {
                plays.back().end = driver.frame();
            }
        }
        return plays;
    }

    // What the view's event handlers record; declared first, so that it outlives
    // the scope whose disposal still raises the events.
    std::vector<Vector3> stops, trail;
    engine::testing::FrameDriver driver;
    HintsTest::HintsScope scope{{}, &Install};
    std::shared_ptr<ProxyPizzaHintService> hints = scope.Container().Resolve<ProxyPizzaHintService>();
    std::shared_ptr<Hints::ISingleActionHintsService> service = scope.Service();
    std::shared_ptr<HintModel> model = hints->Model();
    Hints::Views::HintView& view = scope.View();
};

TEST_F(ProxyPizzaHintServiceTest, TheFirstHintShowsAfterTheDelayPlaysTwoCyclesAndTheNextComesOneDelayAfterItsEnd) {
    hints->AddTapHintAction("tap", Point("TapPoint", Vector3(1.0f, 2.0f, 0.0f)));
    hints->EnableHint();
    // The first hint should run from frame 180 to 395 and the second should start at 575. The
    // watch lasts 585 frames, which leaves the second hint open at the end.
    auto plays = Watch(Delay + TapHintFrames + Delay + 10);

    ASSERT_EQ(plays.size(), 2u);
    EXPECT_EQ(plays[0].start, Delay);
    EXPECT_EQ(plays[0].end - plays[0].start, TapHintFrames);
    EXPECT_EQ(plays[1].start, plays[0].end + Delay);
    EXPECT_EQ(scope.HandPosition(), Vector3(1.0f, 2.0f, 0.0f)) << "the second hint taps at the same point";
}

TEST_F(ProxyPizzaHintServiceTest, ADragStartHidesTheHandAndNoHintShowsUntilTheDragCompletes) {
    hints->AddTapHintAction("tap", Point("TapPoint", Vector3(1.0f, 2.0f, 0.0f)));
    hints->EnableHint();
    // Idle and fade-in take 45 frames, so 60 frames into the hint the hand is visible and tapping,
    // and the drag has something to hide.
    driver.Step(Delay + 60);
    ASSERT_TRUE(service->IsPlaying());
    ASSERT_GT(scope.HandAlpha(), 0.5f);

    hints->ItemDragStart();
    // The service counts as playing during a hide as well, so the hide itself is the one span
    // expected here.
    auto hiding = Watch(60);
    ASSERT_EQ(hiding.size(), 1u) << "the hide plays, then nothing";
    EXPECT_EQ(hiding[0].end - hiding[0].start, 35) << "fade out, then the slide off screen";
    EXPECT_EQ(scope.HandPosition(), Vector3(999.0f, 999.0f, 0.0f));
    EXPECT_FLOAT_EQ(scope.HandAlpha(), 0.0f);
    // 600 frames hold three full delays, so a delay that ignored the drag would have shown itself.
    EXPECT_TRUE(Watch(10 * 60).empty()) << "no hint while something is dragged";

    hints->ItemDragComplete();
    // The new delay is measured from the end of the drag, not from its start or from the end of
    // the hide.
    const int released = driver.frame();
    auto after = Watch(Delay + 5);
    ASSERT_EQ(after.size(), 1u);
    EXPECT_EQ(after[0].start, released + Delay);
}

TEST_F(ProxyPizzaHintServiceTest, DisableHintBeforeTheDelayExpiresShowsNothingUntilEnableHint) {
    hints->AddTapHintAction("tap", Point("TapPoint", Vector3::zero));
    hints->EnableHint();
    // 100 of the 180 frames have passed when hints are disabled. Enabling them later starts a full
    // delay again, not the remaining 80 frames.
    driver.Step(100);
    hints->DisableHint();
    EXPECT_TRUE(Watch(10 * 60).empty());

    hints->EnableHint();
    const int enabled = driver.frame();
    auto plays = Watch(Delay + 5);
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].start, enabled + Delay);
}

TEST_F(ProxyPizzaHintServiceTest, DisableHintDuringAHintHidesItAndTheHidesDelayShowsNothing) {
    hints->AddTapHintAction("tap", Point("TapPoint", Vector3::zero));
    hints->EnableHint();
    driver.Step(Delay + 60);
    hints->DisableHint();
    // The hide is already playing when the watch begins, so it is the first span. Its end would
    // normally lead to the next hint, but with hints disabled that expiry must show nothing.
    auto plays = Watch(10 * 60);
    ASSERT_EQ(plays.size(), 1u) << "only the hide";
    EXPECT_EQ(plays[0].end - plays[0].start, 35);
    EXPECT_FALSE(model->CanShowHint());
}

TEST_F(ProxyPizzaHintServiceTest, AnEmptyTableLetsTheDelayExpireOnceUntilADragReportStartsItAgain) {
    hints->EnableHint();
    // The delay runs out at frame 180 with an empty table, and the hint is registered ten frames
    // too late for it.
    driver.Step(Delay + 10);
    hints->AddTapHintAction("late", Point("TapPoint", Vector3::zero));
    EXPECT_TRUE(Watch(2 * Delay).empty()) << "the expiry found nothing and did not restart the delay";

    // A complete pair of drag reports is enough to start the delay again; EnableHint is not called
    // a second time.
    hints->ItemDragStart();
    hints->ItemDragComplete();
    const int reported = driver.frame();
    auto plays = Watch(Delay + 5);
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].start, reported + Delay);
}

TEST_F(ProxyPizzaHintServiceTest, ADragEndWithoutADragStartWarnsAndKeepsTheCountAtZero) {
    hints->ItemDragComplete();
    EXPECT_TRUE(driver.logs().Contains(engine::LogType::Warning, "Error with receive event of end drag in some object"));
    // At -1 the next drag start would bring the count only up to zero, and that drag would look
    // like no drag at all.
    EXPECT_EQ(model->DraggingObjectCount(), 0);
}

TEST_F(ProxyPizzaHintServiceTest, ADuplicateKeyFailsAndTheEarlierHintStays) {
    engine::Transform* first = Point("First", Vector3(1.0f, 0.0f, 0.0f));
    hints->AddTapHintAction("tap", first);
    EXPECT_THROW(hints->AddTapHintAction("tap", Point("Second", Vector3(2.0f, 0.0f, 0.0f))), engine::ArgumentException);
    // The key is shared by all kinds of hint, so a drag hint cannot take the name of a tap hint
    // either.
    EXPECT_THROW(hints->AddDragHintAction("tap", first, first), engine::ArgumentException);
    EXPECT_EQ(hints->RegisteredKeys(), (std::vector<std::string>{"tap"}));

    hints->EnableHint();
    // The hint starts when the delay ends; one more frame makes sure that the hand is at its point
    // before it is read.
    driver.Step(Delay + 1);
    EXPECT_EQ(scope.HandPosition(), Vector3(1.0f, 0.0f, 0.0f));
}

TEST_F(ProxyPizzaHintServiceTest, TheFirstHintFollowsTheTablesSlotsAfterARemovalAndAfterRemovingAll) {
    hints->AddTapHintAction("A", Point("A", Vector3(1.0f, 0.0f, 0.0f)));
    hints->AddTapHintAction("B", Point("B", Vector3(2.0f, 0.0f, 0.0f)));
    hints->AddTapHintAction("C", Point("C", Vector3(3.0f, 0.0f, 0.0f)));
    hints->RemoveHintAction("A");
    // Removing an unknown key is allowed and must not disturb the slot that A has just freed.
    hints->RemoveHintAction("missing");
    hints->AddTapHintAction("D", Point("D", Vector3(4.0f, 0.0f, 0.0f)));
    hints->EnableHint();
    driver.Step(Delay + 1);
    EXPECT_EQ(scope.HandPosition(), Vector3(4.0f, 0.0f, 0.0f)) << "D took A's slot";

    // The hint for D is still playing when its entry goes. Emptying the table also forgets the
    // freed slots, so E comes first and F second.
    hints->RemoveAllHintAction();
    hints->AddTapHintAction("E", Point("E", Vector3(5.0f, 0.0f, 0.0f)));
    hints->AddTapHintAction("F", Point("F", Vector3(6.0f, 0.0f, 0.0f)));
    hints->OnRightAction();  // hides the playing hint; the hide's end restarts the delay
    driver.RunUntil([&] { return !service->IsPlaying(); });
    driver.Step(Delay + 1);
    EXPECT_EQ(scope.HandPosition(), Vector3(5.0f, 0.0f, 0.0f));
}

TEST_F(ProxyPizzaHintServiceTest, TheFifthTapOnScreenShowsAHintAndResetsTheCount) {
    hints->AddTapHintAction("tap", Point("TapPoint", Vector3::zero));
    hints->EnableHint();
    // No frame is stepped in this test, so the inactivity delay cannot be what starts the hint;
    // the fifth tap alone does it.
    for (int i = 0; i < 4; ++i) hints->TapOnScreen();
    EXPECT_FALSE(service->IsPlaying());
    EXPECT_EQ(model->CurrentWrongActionCount(), 4);
    hints->TapOnScreen();
    EXPECT_TRUE(service->IsPlaying());
    EXPECT_EQ(model->CurrentWrongActionCount(), 0);
}

TEST_F(ProxyPizzaHintServiceTest, TheCurvedDragStartsAfterTheNearestPointTiesGoingToTheEarlierOne) {
    // Linear easing keeps the default ease from distorting the hand's progress along the path
    // while it is sampled.
    engine::DOTween::defaultEaseType = engine::Ease::Linear;
    // Distances from the start: 5, 2, 2 and 7.
    const std::vector<Vector3> points{Vector3(5.0f, 0.0f, 0.0f), Vector3(0.0f, 2.0f, 0.0f), Vector3(-2.0f, 0.0f, 0.0f),
                                      Vector3(0.0f, -7.0f, 0.0f)};
    // The second and third points are both 2 away from the start, and the earlier one, (0, 2),
    // wins. The path begins after it and wraps round: (-2, 0), then (0, -7), then (5, 0), while
    // (0, 2) itself is left out.
    hints->AddDragHintByPointsWithBezier("curve", Point("Stirrer", Vector3::zero), points, 0.0f);
    // Clearing at the start of a move keeps samples of an earlier move out of the trail.
    view.BeginMove.Add([this] { trail.clear(); });
    hints->EnableHint();
    driver.RunUntil([&] { return scope.Model()->IsMoving; }, Delay + 60, "the curved move");
    while (scope.Model()->IsMoving) {
        trail.push_back(scope.HandPosition());
        driver.Step();
    }
    ASSERT_FALSE(trail.empty());
    // Duration 0: TweenAnimationTime for the whole path, 60 tween updates, the
    // first in the frame the move began (before the first sample here).
    EXPECT_EQ(trail.size(), 59u);

    // Returns the index of the sample nearest to a point, which serves as the time the hand passed
    // it. It reads the first sample without a check, so the trail must not be empty, and on a tie
    // the earlier sample stays.
    auto closest = [&](const Vector3& point) {
        std::size_t best = 0;
        for (std::size_t i = 1; i < trail.size(); ++i)
            if (Vector3::Distance(trail[i], point) < Vector3::Distance(trail[best], point)) best = i;
        return best;
    };
    EXPECT_LT(closest(points[2]), closest(points[3]));
    EXPECT_LT(closest(points[3]), closest(points[0]));
    // The hand should pass within 0.2 of a point on the path, but stay more than 0.5 away from the
    // one left out.
    EXPECT_LT(Vector3::Distance(trail[closest(points[2])], points[2]), 0.2f);
    EXPECT_GT(Vector3::Distance(trail[closest(points[1])], points[1]), 0.5f) << "the nearest point is left out";
}

TEST_F(ProxyPizzaHintServiceTest, DragHintsReadTheirTransformsWhenShownAndThePointsPathIsCopiedAtRegistration) {
    // The first recorded stop is the end of the drag itself; later moves of the same hint, such as
    // the slide back, may add more.
    view.StopMove.Add([this] { stops.push_back(view.transform()->position()); });
    engine::Transform* from = Point("From", Vector3::zero);
    engine::Transform* to = Point("To", Vector3(1.0f, 0.0f, 0.0f));
    hints->AddDragHintAction("drag", from, to);
    // Moved after registration, so a hand that stops at (3, 1) and not at (1, 0) shows that the
    // target is read when the hint is shown.
    to->SetPosition(Vector3(3.0f, 1.0f, 0.0f));
    hints->EnableHint();
    driver.Step(Delay + 1);
    driver.RunUntil([&] { return !service->IsPlaying(); }, 600);
    ASSERT_FALSE(stops.empty());
    EXPECT_EQ(stops.front(), Vector3(3.0f, 1.0f, 0.0f));

    hints->RemoveAllHintAction();
    stops.clear();
    std::vector<Vector3> points{Vector3(0.0f, 2.0f, 0.0f)};
    hints->AddDragHintByPoints("path", from, points, 0.5f);
    // The caller's list and the start transform are both changed after registration, with opposite
    // results: the path keeps the old point (0, 2), but begins at the new position (1, 0).
    points[0] = Vector3(9.0f, 9.0f, 0.0f);
    from->SetPosition(Vector3(1.0f, 0.0f, 0.0f));
    // Registered second, so the path hint stays first in the table and is the one shown next.
    hints->AddDragHintActionForCut("cut", from, engine::Vector2(4.0f, 5.0f));
    // The way from (1, 0) to (0, 2) is about 2.236 units, and there and back about 4.472. At 0.5 s
    // per unit that takes 2.236 s, or some 134 frames.
    int moveFrames = 0;
    view.BeginMove.Add([this] { trail.clear(); });
    driver.RunUntil([&] { return scope.Model()->IsMoving; }, Delay + 60, "the path move");
    while (scope.Model()->IsMoving) {
        trail.push_back(scope.HandPosition());
        ++moveFrames;
        driver.Step();
    }
    // from (1,0) -> (0,2) -> from: planar length 2 * sqrt(5), at 0.5 s per unit.
    EXPECT_NEAR(moveFrames, 2.0f * std::sqrt(5.0f) * 0.5f * 60.0f, 1.5f);
    // The highest sample tells the two versions of the point apart: about 2 for the registered
    // one, up to 9 for the changed one.
    float highest = 0.0f;
    for (const Vector3& p : trail) highest = std::max(highest, p.y);
    EXPECT_NEAR(highest, 2.0f, 0.1f) << "through the point as registered, not as changed later";
    EXPECT_EQ(scope.HandPosition(), Vector3(1.0f, 0.0f, 0.0f)) << "and back to from";
}

TEST_F(ProxyPizzaHintServiceTest, AHintThatCannotBeBuiltIsLoggedAndTheNextDelayStillShowsTheOthers) {
    driver.logs().ExpectErrors();
    // An empty list is accepted at registration; the failure comes only when the hint is built for
    // showing.
    hints->AddDragHintByPointsWithBezier("empty", Point("Stirrer", Vector3::zero), {}, 0.0f);
    hints->EnableHint();
    driver.Step(Delay + 1);
    EXPECT_TRUE(driver.logs().Contains(engine::LogType::Error, "A hint could not be shown"));
    // A failed hint must leave no trace of a shown one, or the next expiry would be held back by
    // it.
    EXPECT_FALSE(model->IsInactiveHintShown());
    EXPECT_FALSE(service->IsPlaying());

    hints->RemoveHintAction("empty");
    engine::Transform* doomed = Point("Doomed", Vector3::zero);
    // This entry takes the slot freed by the removed one and so comes before the tap hint. The
    // next expiry tries it alone and does not fall through to the tap.
    hints->AddTapHintAction("destroyed", doomed);
    engine::Object::Destroy(doomed->gameObject());
    hints->AddTapHintAction("tap", Point("TapPoint", Vector3(2.0f, 0.0f, 0.0f)));
    // The earlier error has the same text and would otherwise satisfy the check below.
    driver.logs().Clear();
    // The first expiry came at frame 180 and the test stands at 181, so 180 more frames reach 361,
    // one past the second expiry at 360.
    driver.Step(Delay);
    EXPECT_TRUE(driver.logs().Contains(engine::LogType::Error, "A hint could not be shown")) << "the destroyed point";

    hints->RemoveHintAction("destroyed");
    auto plays = Watch(Delay + 5);
    ASSERT_EQ(plays.size(), 1u) << "no EnableHint needed: the delay kept running";
    EXPECT_EQ(scope.HandPosition(), Vector3(2.0f, 0.0f, 0.0f));
}

TEST_F(ProxyPizzaHintServiceTest, LosingFocusDisablesHintsAndRegainingItEnablesThem) {
    hints->AddTapHintAction("tap", Point("TapPoint", Vector3::zero));
    auto* switcher = GameObject::Create("HintPauseSwitcher")->AddComponent<HintPauseSwitcher>();
    // The component is created by hand here and not by the container, so it has to be given the
    // facade itself.
    switcher->Construct(hints);
    // EnableHint is not called in this test; gaining the focus has to do it.
    engine::Application::SetFocus(true);
    EXPECT_TRUE(model->CanShowHint());
    engine::Application::SetFocus(false);
    EXPECT_FALSE(model->CanShowHint());
    EXPECT_TRUE(Watch(Delay + 10).empty());
    engine::Application::SetFocus(true);
    // The ten frames beyond the delay are enough for one hint to start, counted from the moment
    // the focus returns.
    EXPECT_EQ(Watch(Delay + 10).size(), 1u);
}

TEST_F(ProxyPizzaHintServiceTest, DisposeCancelsTheHintAndTheDelay) {
    hints->AddTapHintAction("tap", Point("TapPoint", Vector3::zero));
    hints->EnableHint();
    driver.Step(Delay + 30);
    ASSERT_TRUE(service->IsPlaying());
    hints->Dispose();
    EXPECT_FALSE(service->IsPlaying()) << "the playing hint was cancelled";
    // The expiry is raised by hand, as a late timer would do it. The model is still alive through
    // the test's own reference, and the disposed facade must not answer it with a new hint.
    model->OnTimerComplete();
    EXPECT_TRUE(Watch(2 * Delay).empty());
}

}  // namespace
}  // namespace PizzaGame::HInt
