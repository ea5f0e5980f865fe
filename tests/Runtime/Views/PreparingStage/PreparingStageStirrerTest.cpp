// The stirrer on the frame loop, driven by fingers: what stirs and what does not,
// several fingers, the drag bounds and the tilt, and its appearance and exit.
#include "Runtime/Views/PreparingStage/PreparingStageStirrer.h"

#include <algorithm>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "Runtime/HInt/HintModel.h"
#include "Runtime/HInt/ProxyPizzaHintService.h"
#include "Runtime/Utils/GameplayTestScene.h"
#include "engine/async/CancellationTokenSource.h"
#include "engine/math/Quaternion.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/Animator.h"
#include "engine/render/RuntimeAnimatorController.h"
#include "engine/testing/FrameDriver.h"
#include "engine/testing/TouchDriver.h"
#include "hints/HintsTestKit.h"

namespace PizzaGame::Views::PreparingStage {
namespace {

using engine::Vector2;
using engine::Vector3;
using PizzaGame::Testing::ScreenOf;

// In world units, and used for both the drag bounds and the rotation bounds, so the stirrer
// reaches its full tilt just where it stops moving.
constexpr float Bound = 1.6f;
// Degrees about the view axis: positive at the left bound, negative at the right one.
constexpr float Tilt = 10.0f;
constexpr float Multiplier = 0.05f;  // progress per 100 px
constexpr float AppearSeconds = 0.5f;

// The order of the members matters, as C++ initialises them from top to bottom. The fingers need
// the driver, the hint scope's callback uses the config and the camera, and MakeStirrer injects
// from the hint scope's container.
class PreparingStageStirrerTest : public ::testing::Test {
protected:
    engine::testing::FrameDriver driver;
    engine::testing::TouchDriver fingers{driver};
    std::unique_ptr<Configs::VisualPizzaConfig> config = Testing::MakeVisualConfig(60.0f);
    MainCameraHolder* camera = Testing::MakeMainCamera();
    HintsTest::HintsScope hints{{}, [this](engine::ContainerBuilder& builder) {
                                    Testing::RegisterToolServices(builder, config.get(), camera);
                                }};
    std::shared_ptr<HInt::ProxyPizzaHintService> facade = hints.Container().Resolve<HInt::ProxyPizzaHintService>();
    // The default tool has no additional sounds; a test that wants them makes a second stirrer.
    PreparingStageStirrer* stirrer = MakeStirrer(false);
    // Counts the EndDrag events of every stirrer this fixture makes, not just the default one;
    // `prepared` does the same for StirrerPrepared.
    int ends = 0;
    int prepared = 0;

    // A stirrer at the origin, 1 × 3 units, its collider on.
    PreparingStageStirrer* MakeStirrer(bool additionalSounds) {
        engine::GameObject* object = engine::GameObject::Create("Spoon");
        auto* collider = object->AddComponent<engine::BoxCollider2D>();
        collider->size = {1.0f, 3.0f};
        auto appear = engine::AnimationClip::Create("SpoonAppear", AppearSeconds);
        auto controller = engine::RuntimeAnimatorController::Create("Spoon");
        controller->AddState("Hidden");
        // The state bears the clip's own name, and its length of AppearSeconds sets how long the
        // appearance lasts.
        controller->AddState(appear->name(), appear);
        auto* animator = object->AddComponent<engine::Animator>();
        animator->SetRuntimeAnimatorController(controller);
        // The name matters: the sounds test looks for it among the hint facade's registered keys.
        engine::GameObject* hintPoint = engine::GameObject::Create("SpoonHintPoint");
        hintPoint->transform()->SetPosition({0.0f, 0.5f, 0.0f});

        auto* made = object->AddComponent<PreparingStageStirrer>();
        made->_appearAnimation = appear;
        made->_collider2D = collider;
        made->_animator = animator;
        // Equal drag and rotation bounds let the tilt follow x in proportion: x 0.8 is half of 1.6
        // and gives half the tilt.
        made->_leftDragBound = made->_leftRotationDragBound = -Bound;
        made->_rightDragBound = made->_rightRotationDragBound = Bound;
        made->_leftRotationBound = Tilt;
        made->_rightRotationBound = -Tilt;
        made->_mixMultiplier = Multiplier;
        made->_hintPoint = hintPoint->transform();
        made->_additionalSounds = additionalSounds;
        // Injected after the fields are set and before any finger or animation can reach the tool.
        hints.Container().Inject(made);
        made->EndDrag.Add([this] { ++ends; });
        made->StirrerPrepared.Add([this] { ++prepared; });
        return made;
    }

    // Reads the hint facade's own count, so it shows whether drag starts and ends were reported in
    // pairs.
    int DraggedObjects() { return facade->Model()->DraggingObjectCount(); }
};

// A world unit is 100 px on this screen, so 2 units to the right add 0.05 × 2 = 0.1. The way up
// adds nothing, and the 4 units back bring the total to 0.05 × 6 = 0.3.
TEST_F(PreparingStageStirrerTest, OnlySidewaysFingerMovementStirsAndTheProgressNeverFalls) {
    fingers.Press(0, ScreenOf({0, 0, 0}));
    driver.Step();
    fingers.MoveInSteps(0, ScreenOf({2.0f, 0, 0}), 10);  // 200 px to the right
    EXPECT_NEAR(stirrer->MixValue(), Multiplier * 2.0f, 1e-5f);

    fingers.MoveInSteps(0, ScreenOf({2.0f, 3.0f, 0}), 10);  // 300 px up
    EXPECT_NEAR(stirrer->MixValue(), Multiplier * 2.0f, 1e-5f) << "vertical movement adds nothing";

    fingers.MoveInSteps(0, ScreenOf({-2.0f, 3.0f, 0}), 10);  // 400 px back to the left
    EXPECT_NEAR(stirrer->MixValue(), Multiplier * 6.0f, 1e-5f) << "either direction adds";

    // 2500 px would add 1.25 to the 0.3 already there, so the value has to be cut off at 1.
    fingers.MoveInSteps(0, ScreenOf({-2.0f, 3.0f, 0}) + Vector2(2500.0f, 0.0f), 25);
    EXPECT_FLOAT_EQ(stirrer->MixValue(), 1.0f) << "kept within 0 and 1";
}

TEST_F(PreparingStageStirrerTest, ASecondFingerWaitsForTheFirstAndThenCarriesOnWithoutANewStart) {
    fingers.Press(0, ScreenOf({0, 0, 0}));
    // One unit below the first finger and still on the stirrer, which is 3 units tall.
    fingers.Press(1, ScreenOf({0, -1.0f, 0}));
    driver.Step();
    fingers.MoveInSteps(0, ScreenOf({0.5f, 0, 0}), 5);
    const float byFirst = stirrer->MixValue();
    EXPECT_GT(byFirst, 0.0f);
    // A full unit sideways, which would add 0.05 if this finger counted.
    fingers.MoveInSteps(1, ScreenOf({-1.0f, -1.0f, 0}), 5);
    EXPECT_FLOAT_EQ(stirrer->MixValue(), byFirst) << "the second finger does not stir while the first is down";
    EXPECT_EQ(DraggedObjects(), 1);

    fingers.Release(0);
    driver.Step();
    EXPECT_EQ(ends, 0) << "a finger is still on the stirrer";
    // Ends at -1.2, inside the bound of 1.6, so the stirrer can get all the way to the finger.
    fingers.MoveInSteps(1, ScreenOf({-1.2f, -1.0f, 0}), 4);
    // The stirrer trails its target over several frames, so it gets half a second to settle before
    // its x is read.
    driver.Step(30);
    EXPECT_GT(stirrer->MixValue(), byFirst) << "the second finger carries on";
    EXPECT_NEAR(stirrer->transform()->position().x, -1.2f, 0.01f) << "and the stirrer follows it";
    EXPECT_EQ(DraggedObjects(), 1) << "no new drag start";

    fingers.Release(1);
    // EndDrag comes only when the last finger is gone, once for the whole stir and not once for
    // each finger.
    driver.Step();
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(DraggedObjects(), 0);
    EXPECT_FALSE(stirrer->IsFollowing());
}

// Two fingers on the stirrer; before the first lifts, one of them drags.
struct Handover {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores and
    // must differ between cases.
    const char* name;
    int dragsFirst;  // the finger that drags before the first one lifts
};

class PreparingStageStirrerHandoverTest : public PreparingStageStirrerTest,
                                          public ::testing::WithParamInterface<Handover> {};

TEST_P(PreparingStageStirrerHandoverTest, TheFingerLeftOnItStirsOnAsTheSameDragAndIsFollowed) {
    fingers.Press(0, ScreenOf({0, 0, 0}));
    fingers.Press(1, ScreenOf({0, -1.0f, 0}));
    driver.Step();
    // Each finger keeps the height it was pressed at, 0 or -1, so the movement is purely sideways.
    fingers.MoveInSteps(GetParam().dragsFirst, ScreenOf({0.5f, GetParam().dragsFirst == 0 ? 0.0f : -1.0f, 0}), 5);
    fingers.Release(0);
    driver.Step();
    // Read after the first finger has lifted, so any gain from here on comes from the finger that
    // is left.
    const float before = stirrer->MixValue();
    fingers.MoveInSteps(1, ScreenOf({1.2f, -1.0f, 0}), 5);
    driver.Step(30);
    EXPECT_GT(stirrer->MixValue(), before);
    EXPECT_NEAR(stirrer->transform()->position().x, 1.2f, 0.01f) << "the stirrer follows the finger left on it";
    EXPECT_EQ(DraggedObjects(), 1) << "the hint facade hears one drag";

    fingers.Release(1);
    driver.Step();
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(DraggedObjects(), 0);
}

// In the first case the finger that stirred lifts. In the second the lifted finger never moved
// while the other one did, and the outcome must be the same.
INSTANTIATE_TEST_SUITE_P(Fingers, PreparingStageStirrerHandoverTest,
                         ::testing::Values(Handover{"FirstStirred", 0}, Handover{"FirstNeverStirred", 1}),
                         [](const ::testing::TestParamInfo<Handover>& info) { return std::string(info.param.name); });

TEST_F(PreparingStageStirrerTest, ALastFingerThatLiftsWithoutMovingEndsTheStirring) {
    fingers.Press(0, ScreenOf({0, 0, 0}));
    fingers.Press(1, ScreenOf({0, -1.0f, 0}));
    driver.Step();
    fingers.MoveInSteps(0, ScreenOf({0.5f, 0, 0}), 5);
    fingers.Release(0);
    driver.Step();
    // This finger was pressed but never moved, so no drag of its own is there to end. Its lift
    // must still let go of the stirrer and close the drag that the first finger began.
    fingers.Release(1);
    driver.Step();
    EXPECT_FALSE(stirrer->IsFollowing()) << "a lifted finger keeps no stirrer";
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(DraggedObjects(), 0);
    EXPECT_FALSE(stirrer->DragStateDeterminator().InMove);
}

TEST_F(PreparingStageStirrerTest, AfterStopDragTheFingerStillOnItNeitherMovesNorStirsIt) {
    fingers.Press(0, ScreenOf({0, 0, 0}));
    driver.Step();
    fingers.MoveInSteps(0, ScreenOf({0.5f, 0, 0}), 5);
    // Lets the stirrer catch up with the finger, so that a later change of x cannot be leftover
    // movement from before StopDrag.
    driver.Step(30);
    stirrer->StopDrag();
    const float mixed = stirrer->MixValue();
    const float x = stirrer->transform()->position().x;
    // The finger has stayed down all along; moving it 1.5 units would both shift the stirrer and
    // add progress if the drag were still live.
    fingers.MoveInSteps(0, ScreenOf({-1.0f, 0, 0}), 5);
    driver.Step(30);
    EXPECT_FALSE(stirrer->IsFollowing());
    EXPECT_FLOAT_EQ(stirrer->transform()->position().x, x);
    EXPECT_FLOAT_EQ(stirrer->MixValue(), mixed);
}

// A finger that pushes the stirrer against its bound while it appears, then lifts,
// leaves it to the next finger.
TEST_F(PreparingStageStirrerTest, AfterAFingerPushedItToItsBoundWhileItAppearedTheNextFingerTakesIt) {
    engine::CancellationTokenSource cts;
    // Started but not awaited, so the finger goes down while the appearance is still playing.
    stirrer->PlayAppearAnimationAsync({}, cts.Token()).Forget();
    fingers.Press(1, ScreenOf({0, 0, 0}));
    driver.Step();
    // The target of 6 lies far beyond the bound, so the stirrer can only press against 1.6 and
    // never gets to the finger.
    fingers.MoveInSteps(1, ScreenOf({6.0f, 0, 0}), 10);
    fingers.Release(1);
    // A full second, enough for the 0.5 s appearance to end and the stirrer to settle.
    driver.Step(60);
    EXPECT_NEAR(stirrer->transform()->position().x, Bound, 0.01f);
    EXPECT_FALSE(stirrer->IsFollowing());

    // A different finger takes it, and it presses at the bound because that is where the stirrer
    // now stands.
    fingers.Press(0, ScreenOf({Bound, 0, 0}));
    driver.Step();
    fingers.MoveInSteps(0, ScreenOf({0.0f, 0, 0}), 10);
    driver.Step(60);
    EXPECT_NEAR(stirrer->transform()->position().x, 0.0f, 0.01f);
    fingers.Release(0);
    driver.Step();
    // Two separate drags, one for each finger, each ended once.
    EXPECT_EQ(ends, 2);
    EXPECT_EQ(DraggedObjects(), 0);
}

// One row of the reach table: where the finger goes, and the place and tilt the stirrer must end
// up with.
struct Reach {
    const char* name;
    float fingerX;  // world
    float x;        // where the stirrer settles
    float angle;    // its tilt, degrees about the view axis
};

class PreparingStageStirrerReachTest : public PreparingStageStirrerTest,
                                       public ::testing::WithParamInterface<Reach> {};

TEST_P(PreparingStageStirrerReachTest, StaysWithinItsBoundsAndTiltsWithItsTarget) {
    const Reach& reach = GetParam();
    fingers.Press(0, ScreenOf({0, 0, 0}));
    driver.Step();
    // The finger also climbs 2 units, so a stirrer that followed it in y would be caught below.
    fingers.MoveInSteps(0, ScreenOf({reach.fingerX, 2.0f, 0}), 10);
    driver.Step(60);

    Vector3 position = stirrer->transform()->position();
    EXPECT_NEAR(position.x, reach.x, 1e-3f);
    EXPECT_FLOAT_EQ(position.y, 0.0f) << "only x follows";
    // Compares the angle between two rotations, not Euler values, because -10 degrees may also
    // read back as 350.
    EXPECT_LT(engine::Quaternion::Angle(stirrer->transform()->rotation(), engine::Quaternion::Euler(0, 0, reach.angle)),
              0.05f);
    EXPECT_FALSE(stirrer->DragStateDeterminator().InMove) << "at rest once there";
}

// The far rows go well past the bounds and expect x ±1.6 with the full 10 degrees. The middle row
// has x 0.8, half of the bound, and so expects -5 degrees.
INSTANTIATE_TEST_SUITE_P(Fingers, PreparingStageStirrerReachTest,
                         ::testing::Values(Reach{"FarLeft", -6.0f, -Bound, Tilt}, Reach{"FarRight", 6.0f, Bound, -Tilt},
                                           Reach{"Middle", 0.8f, 0.8f, -Tilt / 2.0f}),
                         [](const ::testing::TestParamInfo<Reach>& info) { return std::string(info.param.name); });

class PreparingStageStirrerSoundsTest : public PreparingStageStirrerTest, public ::testing::WithParamInterface<bool> {};

TEST_P(PreparingStageStirrerSoundsTest, AppearsWithItsHintAndLeavesUpwardsRunningTheSoundActionsOnlyWhenItHasThem) {
    const bool additionalSounds = GetParam();
    // A second tool beside the fixture's own. That one is never played here, so the counts below
    // come from this tool alone.
    PreparingStageStirrer* tool = MakeStirrer(additionalSounds);
    // Switched off first, so that the check after the call shows that playing the appearance turns
    // it on.
    tool->_collider2D->SetEnabled(false);
    int actions = 0;
    engine::CancellationTokenSource cts;

    tool->PlayAppearAnimationAsync([&] { ++actions; }, cts.Token()).Forget();
    EXPECT_TRUE(tool->_collider2D->enabled()) << "it can be stirred while it appears";
    // Checked before any frame has passed: the action runs inside the call itself, not when the
    // animation ends.
    EXPECT_EQ(actions, additionalSounds ? 1 : 0);
    // At 0.55 s the clip is over but the hint is not registered yet; it appears within the next
    // 0.1 s.
    driver.RunFor(AppearSeconds + 0.05f);
    EXPECT_TRUE(facade->RegisteredKeys().empty());
    driver.RunFor(0.1f);
    auto keys = facade->RegisteredKeys();
    EXPECT_NE(std::find(keys.begin(), keys.end(), "SpoonHintPoint"), keys.end()) << "its hint is registered";
    // StirrerPrepared, like the actions, is raised only for a tool with additional sounds.
    EXPECT_EQ(prepared, additionalSounds ? 1 : 0);
    EXPECT_FALSE(tool->_animator->enabled());

    tool->HideAsync([&] { ++actions; }, cts.Token()).Forget();
    // The collider goes off inside the call, so no finger can take the tool while it leaves.
    EXPECT_FALSE(tool->_collider2D->enabled());
    EXPECT_EQ(actions, additionalSounds ? 2 : 0);
    driver.RunFor(1.0f);
    // It started at y 0 and is at 10 within a second.
    EXPECT_FLOAT_EQ(tool->transform()->position().y, 10.0f);
}

INSTANTIATE_TEST_SUITE_P(Mixers, PreparingStageStirrerSoundsTest, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "ElectricMixer" : "Spoon");
                         });

}  // namespace
}  // namespace PizzaGame::Views::PreparingStage
