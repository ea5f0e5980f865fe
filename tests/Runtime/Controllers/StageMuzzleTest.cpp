// The face stage played through the screen on the content's gameplay scene: the
// Halloween face from the first part to the exit, drops that miss, the hit order
// of the drop, a second finger while a part lands or goes home, silent parts, the
// skip, bundles with missing or no parts, and the animal pizza's sauce and face
// stages choosing the animal's bundle.
#include "Runtime/Controllers/StageMuzzle.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ContentAssets.h"
#include "Runtime/Controllers/AnimalMuzzleStage.h"
#include "Runtime/Controllers/AnimalSauceStage.h"
#include "Runtime/Controllers/FaceStageScene.h"
#include "Runtime/Controllers/PreparationStageScene.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/FrameDriver.h"
#include "engine/testing/TouchDriver.h"
#include "engine/testing/VectorAssertions.h"
#include "gameplay/GameplayContent.h"
#include "stages/face/FaceStageContent.h"

namespace PizzaGame::Controllers {

// A face stage with a bundle of the test's own.
class OwnBundleFaceStage : public StageMuzzle {
public:
    // The stage asks for its bundle through this override, so it plays whatever the member below
    // holds when it asks; a test must therefore fill that member before the gameplay loads.
    engine::Ref<Configs::BasePizzaVisualBundle> GetVisualBundle() override { return bundle; }
    engine::Ref<Configs::BasePizzaVisualBundle> bundle;
};

}  // namespace PizzaGame::Controllers

ENGINE_TYPE(PizzaGame::Controllers::OwnBundleFaceStage, "Tests", "OwnBundleFaceStage");

namespace PizzaGame::Controllers {
namespace {

using Configs::PizzaKind;
using Configs::PizzaMuzzleStageVisualBundle;
using Configs::PizzaPreparationStages;
using engine::Vector3;
using Testing::FaceStageScene;

// Searching backwards from position 0 can match only at the very start, so this is a starts-with
// test: "FaceDrop_" counts any clip that begins with it and none that merely contains it.
int CountPlayed(const std::vector<std::string>& clips, const std::string& prefix) {
    return static_cast<int>(
        std::count_if(clips.begin(), clips.end(), [&](const std::string& clip) { return clip.rfind(prefix, 0) == 0; }));
}

class StageMuzzleTest : public ::testing::Test {
protected:
    // The order of these members matters: the fingers are built on the driver and the scene on the
    // fingers, and C++ constructs members in the order they are declared and destroys them in
    // reverse.
    engine::testing::FrameDriver driver;
    engine::testing::TouchDriver fingers{driver};
    FaceStageScene scene{fingers};
    // The tests count on a call also emptying the record. A bare Clips() throws away what has
    // played so far, so that the next call returns only the sounds of the steps in between.
    std::vector<std::string> Clips() { return Testing::PlayedClips(); }
};

TEST_F(StageMuzzleTest, EveryPartPlacedOnItsShadowShowsTheWholeFaceAndCarriesThePizzaToItsFinalPoint) {
    scene.Load(Configs::PizzaShape::Square);
    StageMuzzle& stage = scene.Stage();
    // The first face in the content's list is taken to be the one the scene plays; the assertion
    // below stops the test if the number of parts on the tray differs.
    const std::size_t count = Content::FaceStage::Faces().front().parts.size();
    ASSERT_EQ(stage.IngredientsViews().size(), count);
    EXPECT_NE(scene.Pizza().gameObject()->name.find("Square"), std::string::npos);
    EXPECT_TRUE(scene.world.Home().Button->interactable) << "home works in this stage";
    // Shadows start hidden and come up only while their part is held.
    for (const auto& shadow : stage.ShadowViews()) EXPECT_FALSE(shadow->gameObject()->activeSelf());
    EXPECT_EQ(scene.world.HintFacade().RegisteredKeys().size(), count);
    // Drops the sounds of loading, so that the counts after the loop cover the placing alone.
    Clips();

    for (std::size_t i = 0; i < count; ++i) {
        scene.PlacePart(static_cast<int>(i));
        // The part can still be asked for its Id after it was placed, because a placed part is
        // switched off and not destroyed.
        const std::string& id = scene.Part(static_cast<int>(i)).Id;
        EXPECT_FALSE(scene.Part(static_cast<int>(i)).gameObject()->activeSelf()) << id;
        EXPECT_FALSE(scene.ShadowOf(id).gameObject()->activeSelf()) << id;
        // Each part has its own hint key, which goes with the part: after the first placement (i =
        // 0) count - 1 keys are left, after the last one none.
        EXPECT_EQ(scene.world.HintFacade().RegisteredKeys().size(), count - i - 1);
        // Only the last part may end the stage. For every earlier index the expected number of
        // reports is 0, so an early end fails at the part that caused it.
        EXPECT_EQ(scene.Reports(), i + 1 == count ? 1 : 0) << "after " << id;
    }
    EXPECT_TRUE(scene.Tray()._ingredientsRoot->activeSelf());
    const auto clips = Clips();
    EXPECT_EQ(CountPlayed(clips, "FaceDrop_"), 2) << "the eyes land with a sound";
    // The placing sound belongs to every part, while the landing sound counted above belongs to
    // just two of them.
    EXPECT_EQ(CountPlayed(clips, "DecorPlacing"), static_cast<int>(count));

    ASSERT_TRUE(scene.RunUntilExited());
    // Asked again after the exit, because the exit itself must not report a second time.
    EXPECT_EQ(scene.Reports(), 1);
    for (const auto& part : scene.Pizza()._muzzleIngredient) EXPECT_TRUE(part->activeSelf()) << part->name;
    EXPECT_TRUE(engine::testing::Near(scene.Pizza().transform()->position(), Vector3::zero));
    EXPECT_FALSE(scene.Tray().gameObject()->activeSelf());
    EXPECT_TRUE(scene.world.Skip().Value->interactable);
    EXPECT_EQ(scene.world.HintState().DraggingObjectCount(), 0);
    // Turns each logged warning into a failure with its text, so a game that looks right but
    // complains in the log does not pass.
    for (const std::string& warning : driver.logs().Messages(engine::LogType::Warning)) ADD_FAILURE() << warning;
}

TEST_F(StageMuzzleTest, AHeldPartShowsItsShadowAndHeldLookAndADropOnAnotherShadowSendsItHomeLookingAsBefore) {
    scene.Load();
    auto& eye = scene.Part(0);
    auto& nose = scene.ShadowOf(scene.Part(2).Id);
    // Without this the shadow of a part nobody holds would be inactive, the ray would find
    // nothing, and the test would cover only a drop on empty ground.
    nose.SetActive(true);  // as if shown: the drop ray finds it
    // Taken before the press, since the part leaves this place with the finger and must come back
    // to exactly here.
    const Vector3 home = eye.transform()->position();
    fingers.Press(0, FaceStageScene::Screen(eye));
    fingers.MoveInSteps(0, FaceStageScene::Screen(nose), 12);
    // While the finger is down, the part's own shadow is shown although the finger is over another
    // one: it is tied to the part held, not to the place below the finger.
    EXPECT_TRUE(scene.ShadowOf(eye.Id).gameObject()->activeSelf());
    EXPECT_FALSE(eye.InitialMuzzle()->activeSelf());
    EXPECT_TRUE(eye.ReplacementMuzzle()->activeSelf());
    EXPECT_FALSE(scene.world.Home().Button->interactable);
    EXPECT_FALSE(scene.Part(1).CanBeDragged) << "one part at a time";
    fingers.Release(0);
    // Interactable buttons are the sign that the way home is over; position and looks are checked
    // only then, as the part is still moving before.
    ASSERT_TRUE(scene.RunUntil([&] { return scene.ButtonsInteractable(); }, 120, "the part is home"));

    EXPECT_TRUE(eye.gameObject()->activeSelf());
    EXPECT_TRUE(engine::testing::Near(eye.transform()->position(), home));
    EXPECT_TRUE(eye.InitialMuzzle()->activeSelf());
    EXPECT_FALSE(eye.ReplacementMuzzle()->activeSelf());
    EXPECT_FALSE(scene.ShadowOf(eye.Id).gameObject()->activeSelf());
    EXPECT_TRUE(scene.Part(1).CanBeDragged);
    EXPECT_EQ(scene.Reports(), 0);
    // The drag start must be matched by one end also when the drop fails, or the hints would go on
    // believing that something is held.
    EXPECT_EQ(scene.world.HintState().DraggingObjectCount(), 0);
}

// A second finger while the first one's part lands on its shadow or goes home: the
// stage holds no drag once nothing is held, so home and skip work again, every
// part can still be placed and the stage ends once.
struct SecondFinger {
    // Becomes the last part of the test's name, so it must be unique in the list and consist of
    // letters and digits only.
    const char* name;
    bool ontoTheShadow;     // finger 0 drops its part on its shadow (else beside the tray: home)
    bool downBeforeTheDrag; // finger 1 already holds its target when finger 0 starts dragging
    int framesAfterDrop;    // when finger 1 comes down (or starts moving) after finger 0's release
    bool ontoTheMoving;     // finger 1's target: the part finger 0 dropped (else the next one)
    bool drags;             // finger 1 drags its target to the next part's shadow, else holds still
};

// Takes driver, fingers and scene from the plain fixture and adds only the parameter, so that both
// kinds of test play on the same setup.
class StageMuzzleSecondFingerTest : public StageMuzzleTest, public ::testing::WithParamInterface<SecondFinger> {};

// Finger 0 drops the first part, finger 1 interferes at the moment the parameter sets, and then
// the remaining parts are placed to prove that no drag was left open.
TEST_P(StageMuzzleSecondFingerTest, TheDropStillSettlesAndEveryPartCanBePlaced) {
    const SecondFinger press = GetParam();
    scene.Load();
    auto& moving = scene.Part(0);
    auto& next = scene.Part(1);
    // The point for a failed drop is the place of the third part's shadow. That shadow is hidden
    // while its part lies on the tray, so the drop meets no shadow and the part goes home.
    const Vector3 drop = press.ontoTheShadow ? scene.ShadowOf(moving.Id).transform()->position()
                                             : scene.ShadowOf(scene.Part(2).Id).transform()->position();
    const Vector3 nextShadow = scene.ShadowOf(next.Id).transform()->position();
    // A lambda and not a stored position, because the dropped part is on its way when finger 1
    // comes down: the finger has to aim at where the part is in that frame.
    auto target = [&] { return (press.ontoTheMoving ? moving : next).transform()->position(); };
    auto secondFinger = [&] {
        // A finger that is already down must not press again; in those cases only its movement
        // starts late.
        if (!press.downBeforeTheDrag) {
            fingers.PressWorld(1, target());
            driver.Step(2);
        }
        if (press.drags) fingers.MoveInSteps(1, FaceStageScene::Screen(nextShadow), 10);
        // Keeps finger 1 down for a while after its movement or press, so that its hold overlaps
        // the rest of the landing or the way home before it lifts.
        driver.Step(20);
        fingers.Release(1);
        driver.Step();
    };

    fingers.Press(0, FaceStageScene::Screen(moving));
    driver.Step();
    // Finger 0 has pressed but not moved yet, so finger 1 gets hold of its target before the stage
    // has seen any drag and could lock the other parts.
    if (press.downBeforeTheDrag) {
        fingers.PressWorld(1, target());
        driver.Step();
    }
    fingers.MoveInSteps(0, FaceStageScene::Screen(drop), 12);
    fingers.Release(0);
    // One frame takes in the release and the others are the delay of the case: with
    // framesAfterDrop 3, four frames pass before finger 1 acts, with 28 it is 29.
    driver.Step(1 + press.framesAfterDrop);
    secondFinger();
    ASSERT_TRUE(scene.RunUntil([&] { return scene.ButtonsInteractable(); }, 300, "the drop settled"));
    // Both counts are needed, since the stage and the hints each keep their own; a second finger
    // could leave one of them open while the other is right.
    EXPECT_EQ(scene.Stage().ObjectsInDragCount(), 0);
    EXPECT_EQ(scene.world.HintState().DraggingObjectCount(), 0);
    // Finger 0's drop alone decides the fate of its part: placed if it was let go on its shadow,
    // back on the tray if not, even where finger 1 tried to drag that same part.
    EXPECT_EQ(!moving.gameObject()->activeSelf(), press.ontoTheShadow);

    for (std::size_t i = 0; i < scene.Stage().IngredientsViews().size(); ++i) {
        auto& part = scene.Part(static_cast<int>(i));
        // Finger 1 may or may not have placed the next part by dragging it to its shadow; both are
        // accepted, so only parts that are still on the tray are placed here.
        if (part.gameObject()->activeSelf()) scene.PlacePart(static_cast<int>(i));
        EXPECT_FALSE(part.gameObject()->activeSelf()) << part.Id;
    }
    EXPECT_EQ(scene.Reports(), 1);
    ASSERT_TRUE(scene.RunUntilExited());
    EXPECT_EQ(scene.Reports(), 1);
}

// The delays put finger 1 at different points of the drop: 3 frames is right after the release, 10
// is well into the movement, and 28 is for the moment when a landing part settles. Five cases land
// the part and five send it home.
INSTANTIATE_TEST_SUITE_P(
    Drops, StageMuzzleSecondFingerTest,
    ::testing::Values(SecondFinger{"PressesTheNextWhileItLands", true, false, 3, false, false},
                      SecondFinger{"DragsTheNextWhileItLands", true, false, 3, false, true},
                      SecondFinger{"DragsTheNextAsItSettles", true, false, 28, false, true},
                      SecondFinger{"DragsTheLandingOne", true, false, 10, true, true},
                      SecondFinger{"HeldTheNextAndDragsItWhileItLands", true, true, 3, false, true},
                      SecondFinger{"HeldTheLandingOneTooAndDragsIt", true, true, 3, true, true},
                      SecondFinger{"DragsTheNextWhileItGoesHome", false, false, 3, false, true},
                      SecondFinger{"DragsTheOneGoingHome", false, false, 10, true, true},
                      SecondFinger{"HeldTheNextAndDragsItWhileItGoesHome", false, true, 3, false, true},
                      SecondFinger{"HeldTheOneGoingHomeTooAndDragsIt", false, true, 3, true, true}),
    [](const ::testing::TestParamInfo<SecondFinger>& info) { return std::string(info.param.name); });

// A focus change ends the drag of the held part as a release beside the tray would;
// neither the finger lifting later nor the focus coming back is a second end,
// whichever frame they come in.
TEST_F(StageMuzzleTest, AFocusChangeMidDragEndsTheDragOnceWhenEverTheFingerLiftsOrTheFocusReturns) {
    struct Case {
        int framesToRelease;  // after the focus is lost (0: the release comes in the very next frame)
        int framesToRefocus;  // after the release is queued (-1: the focus came back before any frame)
    };
    scene.Load();
    // Traced for {3, 0}: focus lost, three frames, then the release and the returning focus reach
    // the same frame. For {0, -1} the focus is lost and back before any frame has run, and the
    // release follows without one as well.
    for (const Case c : {Case{0, 1}, Case{1, 1}, Case{40, 1}, Case{0, -1}, Case{3, 0}}) {
        // The same part serves every round, which works only because each round ends with it back
        // on the tray.
        auto& eye = scene.Part(0);
        const Vector3 home = eye.transform()->position();
        fingers.Press(0, FaceStageScene::Screen(eye));
        // The part is held right over its own shadow, where an ordinary release would place it.
        // That it goes home all the same shows that losing the focus is not treated as a drop at
        // this point.
        fingers.MoveInSteps(0, FaceStageScene::Screen(scene.ShadowOf(eye.Id).transform()->position()), 12);
        fingers.Focus(false);
        if (c.framesToRefocus < 0) fingers.Focus(true);
        driver.Step(c.framesToRelease);
        fingers.Release(0);
        if (c.framesToRefocus >= 0) {
            driver.Step(c.framesToRefocus);
            fingers.Focus(true);
        }
        ASSERT_TRUE(scene.RunUntil([&] { return scene.ButtonsInteractable(); }, 120, "the part is home"));
        // Leaves room for a late second end to arrive; it would push the drag count away from 0 in
        // the checks below.
        driver.Step(2);
        const std::string what = "release after " + std::to_string(c.framesToRelease) + ", refocus after " +
                                 std::to_string(c.framesToRefocus);
        EXPECT_EQ(scene.Stage().ObjectsInDragCount(), 0) << what;
        EXPECT_TRUE(engine::testing::Near(eye.transform()->position(), home)) << what;
        EXPECT_TRUE(eye.gameObject()->activeSelf()) << what;
    }
    // After five interrupted drags every part must still be free to take, and the stage must still
    // end exactly once.
    for (int i = 0; i < static_cast<int>(scene.Stage().IngredientsViews().size()); ++i) scene.PlacePart(i);
    EXPECT_EQ(scene.Reports(), 1);
}

// Hits come nearest first; the last hit that is a shadow decides, whatever follows it.
TEST_F(StageMuzzleTest, WhereTheOwnShadowOverlapsAnotherObjectTheLastShadowHitDecides) {
    // The hits in order of distance: with a plain collider at z 1 they are own shadow, Other, and
    // the own shadow is the last shadow. With a shadow at z 1 the last one is Other, so the part
    // goes home. With a shadow at z -1 Other comes first and the own shadow last, so the part
    // lands.
    struct Case {
        const char* what;
        bool otherIsShadow;
        float otherZ;  // the own shadow lies at z 0, the camera looks along +z
        bool lands;
    };
    scene.Load();
    // Moves on only when a part has landed: the first case uses part 0, the second sends part 1
    // home, and the third can take part 1 again.
    int index = 0;
    for (const Case& c : {Case{"a plain collider behind", false, 1.0f, true},
                          Case{"another shadow behind", true, 1.0f, false},
                          Case{"another shadow in front", true, -1.0f, true}}) {
        auto& part = scene.Part(index);
        const Vector3 target = scene.ShadowOf(part.Id).transform()->position();
        engine::GameObject* other = engine::GameObject::Create("Other");
        // A box of 2 by 2 centred on the target, so the drop point is certain to lie inside it and
        // depth is the only thing that differs between the objects.
        other->AddComponent<engine::BoxCollider2D>()->size = {2.0f, 2.0f};
        if (c.otherIsShadow) other->AddComponent<Views::MuzzleStage::ShadowViewMuzzleStage>()->Id = "Other";
        other->transform()->SetPosition({target.x, target.y, c.otherZ});
        scene.DropPartAt(index, target);
        scene.RunUntil([&] { return scene.ButtonsInteractable(); }, 120, "idle");
        EXPECT_EQ(!part.gameObject()->activeSelf(), c.lands) << c.what;
        engine::Object::Destroy(other);
        // One frame after the destruction, so that the extra collider no longer takes part in the
        // next case's drop.
        driver.Step();
        if (c.lands) ++index;
    }
}

TEST_F(StageMuzzleTest, APartWithBothSoundsOffLandsSilently) {
    scene.Load();
    // Part 0 is an eye, one of the two parts that land with a sound of their own; with another
    // part the silence would prove nothing about the first flag.
    auto& eye = scene.Part(0);
    eye.NeedToPlayAnimationSound = false;
    eye._needToPlayCookingSound = false;
    Clips();
    scene.PlacePart(0);
    // The silence means something only if the part really landed, so the test stops here if it did
    // not.
    ASSERT_FALSE(eye.gameObject()->activeSelf());
    const auto clips = Clips();
    EXPECT_EQ(CountPlayed(clips, "FaceDrop_"), 0);
    EXPECT_EQ(CountPlayed(clips, "DecorPlacing"), 0);
}

TEST_F(StageMuzzleTest, TheSkipWaitsForTheTrayAndThenEndsTheStageOnce) {
    scene.world.Skip().Value->interactable = true;  // as the stage before leaves it
    // Loads the gameplay directly instead of through scene.Load(), because the test has to look at
    // the frames in which the tray is still on its way.
    scene.world.LoadGameplay();
    driver.Step(5);
    EXPECT_FALSE(scene.world.Skip().Value->interactable) << "not while the tray comes in";
    // A tap on the blocked button must be lost and not kept for later: the stage is still
    // unreported when the tray has arrived.
    scene.TapSkip();
    EXPECT_EQ(scene.Reports(), 0);
    ASSERT_TRUE(scene.RunUntil([&] { return scene.ButtonsInteractable(); }, 120, "the tray is in"));
    scene.TapSkip();
    EXPECT_EQ(scene.Reports(), 1);
    ASSERT_TRUE(scene.RunUntilExited());
    EXPECT_EQ(scene.Reports(), 1);
    // Skipping completes the face on the pizza as if it had been played, and the parts left on the
    // tray disappear.
    for (const auto& part : scene.Pizza()._muzzleIngredient) EXPECT_TRUE(part->activeSelf());
    for (const auto& part : scene.Stage().IngredientsViews()) EXPECT_FALSE(part->gameObject()->activeSelf());
}

// The Halloween bundle with the test's changes, played by a stage of its own.
class StageMuzzleBundleTest : public ::testing::Test {
protected:
    engine::testing::FrameDriver driver;
    engine::testing::TouchDriver fingers{driver};
    // Initialised before the stage because Copy() registers the content first; everything made
    // afterwards finds it in place.
    PizzaMuzzleStageVisualBundle& bundle = Copy();
    OwnBundleFaceStage& stage = Content::Assets::Make<OwnBundleFaceStage>("OwnBundleFaceStage");

    // Builds a separate bundle from the fields of the content's Halloween bundle, so that a test
    // can remove or replace entries without changing the registered one.
    static PizzaMuzzleStageVisualBundle& Copy() {
        Content::RegisterAll();
        auto halloween = Content::Gameplay::VisualConfig().GetVisualBundle<PizzaMuzzleStageVisualBundle>(
            PizzaKind::Halloween, PizzaPreparationStages::MuzzleStage);
        auto& copy = Content::Assets::Make<PizzaMuzzleStageVisualBundle>("TestFaceBundle");
        copy.Stage = halloween->Stage;
        copy.PizzaType = halloween->PizzaType;
        copy.PizzaByTypesAnimals = halloween->PizzaByTypesAnimals;
        copy.MuzzleIgredients = halloween->MuzzleIgredients;
        copy.MuzzleShadows = halloween->MuzzleShadows;
        copy.MuzzleStageView = halloween->MuzzleStageView;
        copy.IngredientsView = halloween->IngredientsView;
        return copy;
    }
    // Call this after the bundle has been changed. It hands the bundle to the stage and gives the
    // scene that stage to play, in place of the one the content has for this pizza.
    FaceStageScene Scene() {
        stage.bundle = engine::Ref<Configs::BasePizzaVisualBundle>(&bundle);
        return FaceStageScene(fingers, PizzaKind::Halloween, &stage);
    }
};

TEST_F(StageMuzzleBundleTest, ABundleWithoutPartsEndsOnlyBySkip) {
    bundle.MuzzleIgredients.clear();
    bundle.MuzzleShadows.clear();
    FaceStageScene scene = Scene();
    scene.Load();
    // The end is tied to placing the last part, and with no parts that moment never comes. The
    // long run shows that an empty list does not count as a finished face.
    driver.Step(300);
    EXPECT_EQ(scene.Reports(), 0);
    scene.TapSkip();
    EXPECT_EQ(scene.Reports(), 1);
    ASSERT_TRUE(scene.RunUntilExited());
}

TEST_F(StageMuzzleBundleTest, MissingContentIsALoggedErrorAndTheSkipStillEndsTheStage) {
    struct Case {
        const char* what;
        // A plain function pointer is enough, since the lambdas below capture nothing and work
        // only on the bundle they are given.
        void (*change)(PizzaMuzzleStageVisualBundle&);
        const char* error;
    };
    const Case cases[] = {
        {"no pizza for the shape", [](PizzaMuzzleStageVisualBundle& b) { b.PizzaByTypesAnimals.clear(); },
         "has no pizza for the shape Circle"},
        {"a part without its shadow", [](PizzaMuzzleStageVisualBundle& b) { b.MuzzleShadows.pop_back(); },
         "has no shadow for the face part Mouth"},
        {"two parts with one Id",
         [](PizzaMuzzleStageVisualBundle& b) { b.MuzzleIgredients.push_back(b.MuzzleIgredients.front()); },
         "has two face parts with the Id LeftEye"},
        {"a tray without its points", [](PizzaMuzzleStageVisualBundle& b) { b.IngredientsView = engine::Prefab(
             "EmptyTray", [](engine::GameObject& tray) { tray.AddComponent<Views::MuzzleStage::IngredientsViewMuzzleStage>(); }); },
         "has no tray point for the shadow LeftEye"},
    };
    // Every case below logs an error on purpose, so the log is told beforehand.
    driver.logs().ExpectErrors();
    // The four fields that the cases spoil are kept here and put back before each change;
    // otherwise the second case would still be missing the pizzas removed by the first and report
    // the wrong error.
    const auto pizzas = bundle.PizzaByTypesAnimals;
    const auto parts = bundle.MuzzleIgredients;
    const auto shadows = bundle.MuzzleShadows;
    const engine::Prefab tray = bundle.IngredientsView;
    for (const Case& c : cases) {
        bundle.PizzaByTypesAnimals = pizzas;
        bundle.MuzzleIgredients = parts;
        bundle.MuzzleShadows = shadows;
        bundle.IngredientsView = tray;
        c.change(bundle);
        // Emptied after the change and before loading, so that an error found below can only come
        // from this case.
        driver.logs().Clear();
        {
            // The scene lives in a block of its own, so each case starts with a new one while the
            // stage and the bundle are shared by all of them.
            FaceStageScene scene = Scene();
            scene.world.LoadGameplay();
            driver.Step(60);
            EXPECT_TRUE(driver.logs().Contains(engine::LogType::Error, c.error)) << c.what;
            // How far the stage gets before it gives up depends on what is missing, so there may
            // be no view at all; if there is one, it has to stay hidden.
            if (stage.StageView()) {
                EXPECT_FALSE(stage.StageView()->gameObject()->activeSelf()) << "nothing to play: " << c.what;
            }
            // The skip is the only way on for the player when nothing can be played, so it has to
            // be usable without a tray ever coming in.
            ASSERT_TRUE(scene.world.Skip().Value->interactable) << c.what;
            scene.TapSkip();
            EXPECT_EQ(scene.Reports(), 1) << c.what;
            // Runs past the exit to see that leaving the stage does not bring up the view that was
            // never shown.
            driver.Step(60);
            if (stage.StageView()) {
                EXPECT_FALSE(stage.StageView()->gameObject()->activeSelf()) << c.what;
            }
            scene.world.UnloadGameplay();
        }
    }
}

// typeData is the text given to the model as the player's choice, and animal is the ending of the
// bundle names expected for it; the two differ where the choice names none of the known animals.
struct AnimalCase {
    const char* name;
    const char* typeData;
    const char* animal;
};

class AnimalSauceAndFaceStagesTest : public ::testing::TestWithParam<AnimalCase> {
protected:
    engine::testing::FrameDriver driver;
    engine::testing::TouchDriver fingers{driver};
};

TEST_P(AnimalSauceAndFaceStagesTest, TakeTheChosenAnimalsBundles) {
    using Kind = PizzaPreparationStages;
    // The preparing stage is included although it is not under test, so that both animal stages
    // are reached by the normal change from one stage to the next.
    Testing::PreparationStageScene scene{fingers, PizzaKind::Animals, {Kind::PreparingStage, Kind::SauceStage, Kind::MuzzleStage}};
    scene.Model().AdditionalTypeData = GetParam().typeData;
    const std::string animal = GetParam().animal;
    scene.RunUntilSettled();
    scene.TapSkip();
    auto& sauce = scene.StageAs<AnimalSauceStage>(Kind::SauceStage);
    // Waits for the bundle as well as the initialisation, because the next line reads a name
    // through it.
    ASSERT_TRUE(driver.RunUntil([&] { return sauce.IsInitialized() && sauce.VisualBundle(); }, 300, "the sauce stage"));
    EXPECT_EQ(sauce.VisualBundle()->name, "SauceStageBundle_Animals_" + animal);

    ASSERT_TRUE(driver.RunUntil([&] { return scene.Skip().Value->interactable; }, 300, "the bowl is in"));
    // The sauce stage takes two skips, one per phase, and the button is blocked while the next
    // tool comes in, hence the wait before each tap.
    scene.TapSkip();  // to the spoon
    ASSERT_TRUE(driver.RunUntil([&] { return scene.Skip().Value->interactable; }, 600, "the spoon phase"));
    scene.TapSkip();  // the sauce is done
    auto& face = scene.StageAs<AnimalMuzzleStage>(Kind::MuzzleStage);
    ASSERT_TRUE(driver.RunUntil([&] { return face.IsInitialized() && face.VisualBundle(); }, 300, "the face stage"));
    EXPECT_EQ(face.VisualBundle()->name, "MuzzleStageBundle_" + animal);
    ASSERT_TRUE(driver.RunUntil([&] { return scene.ButtonsInteractable(); }, 300, "the tray is in"));
    // A matching name alone would also fit a bundle that cannot be played; parts on the tray show
    // that the stage was built from it.
    EXPECT_FALSE(face.IngredientsViews().empty());
}

// A choice outside the known animals falls back to the bear: "Dog" is expected to give
// SauceStageBundle_Animals_Bear and MuzzleStageBundle_Bear.
INSTANTIATE_TEST_SUITE_P(Choices, AnimalSauceAndFaceStagesTest,
                         ::testing::Values(AnimalCase{"Cat", "Cat", "Cat"}, AnimalCase{"Rabbit", "Rabbit", "Rabbit"},
                                           AnimalCase{"Bear", "Bear", "Bear"}, AnimalCase{"Empty", "", "Bear"},
                                           AnimalCase{"Other", "Dog", "Bear"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace PizzaGame::Controllers
