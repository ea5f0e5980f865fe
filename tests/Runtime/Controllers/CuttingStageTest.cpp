// The cutting stage played through the screen on the content's gameplay scene:
// dropping ingredients on the board or beside it, the knife and the taps, the
// cut lines' widths, the hints, the slices sliding out, the basil, the skip
// button, bad content, a second game, and the animal variants.
#include "Runtime/Controllers/CuttingStage.h"

#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "ContentAssets.h"
#include "Runtime/Configs/PizzaFinalStageVisualBundle.h"
#include "Runtime/Controllers/AnimalCutStage.h"
#include "Runtime/Controllers/AnimalFinalStage.h"
#include "Runtime/Controllers/AnimalVisualBundleProvider.h"
#include "Runtime/Controllers/CuttingStageScene.h"
#include "Runtime/Controllers/DoughStageScene.h"
#include "Runtime/Controllers/LastStage.h"
#include "Runtime/Views/CutStage/DoubleCutIngredientView.h"
#include "engine/audio/AudioLog.h"
#include "engine/testing/FrameDriver.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/testing/TouchDriver.h"
#include "gameplay/GameplayContent.h"

namespace PizzaGame::Controllers {
namespace {

using Configs::PizzaKind;
using Configs::PizzaPreparationStages;
using Testing::CuttingStageScene;

// Matches the whole key, not a prefix. The keys are held in a local first, so both iterators of
// the search come from the same list.
bool Registered(const HInt::ProxyPizzaHintService& hints, const std::string& key) {
    auto keys = hints.RegisteredKeys();
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

// Drops z, so comparisons of places look at the board's plane and ignore the depth at which a view
// is drawn.
engine::Vector2 Planar(const engine::Component& component) {
    const engine::Vector3 at = component.transform()->position();
    return {at.x, at.y};
}

// Hands out the configured bundle itself, not a copy, so a test can change templates, positions or
// leaves. Such changes are made before ReachCuttingStage, so that the stage builds its views from
// them.
Configs::PizzaCutStageVisualBundle& CutBundleOf(PizzaKind kind) {
    auto bundle = Content::Gameplay::VisualConfig().GetVisualBundle<Configs::PizzaCutStageVisualBundle>(
        kind, PizzaPreparationStages::CutStage);
    return *bundle;
}

class CuttingStageTest : public ::testing::Test {
protected:
    // The order of these members matters: each is built from the one above it, and they are
    // destroyed in reverse, so the scene never outlives the fingers and driver it uses.
    engine::testing::FrameDriver driver;
    engine::testing::TouchDriver fingers{driver};
    CuttingStageScene scene{fingers};
};

TEST_F(CuttingStageTest, TheClassicPizzaIsCutThroughAndItsBasilLaidOnThePlateThenItReportsOnce) {
    scene.ReachCuttingStage();
    CuttingStage& stage = scene.Cut();
    ASSERT_EQ(stage.CutIngredientViews().size(), 3u);
    ASSERT_TRUE(stage.BasilBranch());

    // One ingredient at a time goes from its place to the board and is cut through before the next
    // is dragged. The count falls 2, 1, 0, which is 2 - i after round i.
    for (int i = 0; i < 3; ++i) {
        CuttingStageScene::Ingredient& ingredient = scene.IngredientAt(i);
        scene.DropOnBoard(i);
        // An exact comparison: a dropped ingredient ends on the zone's own position, not merely
        // somewhere inside it.
        EXPECT_EQ(Planar(ingredient), Planar(*scene.Board().CuttingBoardDragZone)) << ingredient.Id();
        EXPECT_EQ(scene.HintFacade().RegisteredKeys(), std::vector<std::string>{"Cut"});
        scene.CutThrough(ingredient);
        EXPECT_TRUE(ingredient.IsSliced()) << ingredient.Id();
        EXPECT_EQ(stage.CutStageIngredientsCount(), 2 - i);
    }
    // All ingredients are cut, yet nothing is reported: on a pizza with basil the stage goes on
    // until the leaves are laid.
    EXPECT_EQ(scene.reports, 0);

    auto& basil = *stage.BasilBranch();
    // The leaf views may not exist at first, so the list is checked before front() is called. An
    // enabled collider on the first leaf is the sign that the leaves can be grabbed; a drag before
    // that would find nothing to hold.
    driver.RunUntil([&] { return !stage.BasilLeavesViews().empty() && stage.BasilLeavesViews().front()->GetComponent<engine::Collider2D>()->enabled(); },
                    300, "the branch");
    EXPECT_FALSE(scene.Knife().gameObject()->activeSelf()) << "the knife leaves before the basil";
    EXPECT_TRUE(scene.HintFacade().RegisteredKeys().empty());

    // A leaf dropped beside the plate goes back to its spot.
    auto& first = *stage.BasilLeavesViews().front();
    // Read before the drag, since the leaf's position afterwards is compared with it.
    const engine::Vector2 spot = Planar(first);
    fingers.DragWorld(first.transform()->position(), {0.0f, -4.0f, 0.0f}, 12);
    driver.RunUntil([&] { return (Planar(first) - spot).magnitude() < 0.01f && scene.ButtonsInteractable(); }, 120,
                    "the leaf back on the branch");
    // The failed drop must not show a leaf on the plate.
    EXPECT_FALSE(basil._leavesOnPlate[0]->activeSelf());

    // Every leaf is dragged, including the one that went back. Leaf numbers start at 1 and plate
    // slots at 0, so leaf 3 hides itself and shows slot 2.
    for (const auto& leaf : stage.BasilLeavesViews()) {
        fingers.DragWorld(leaf->transform()->position(), basil.ShadowDragZone->transform()->position(), 12);
        driver.Step(2);
        EXPECT_FALSE(leaf->gameObject()->activeSelf());
        EXPECT_TRUE(basil._leavesOnPlate[static_cast<std::size_t>(leaf->Number() - 1)]->activeSelf());
    }
    EXPECT_EQ(scene.reports, 1);
    // Runs on well past the last leaf, so that a second, late report would be counted.
    driver.Step(120);
    EXPECT_EQ(scene.reports, 1);
}

TEST_F(CuttingStageTest, AnIngredientLeftBesideTheBoardWhileTheFingerIsOnItGoesBackAndTheHintStays) {
    scene.ReachCuttingStage();
    CuttingStageScene::Ingredient& ingredient = scene.IngredientAt(0);
    const engine::Vector2 home = Planar(ingredient);
    // Taken before the press, so the check at the end compares with the hints of an untouched
    // stage.
    const auto keys = scene.HintFacade().RegisteredKeys();
    // The finger jumps onto the zone and lifts before the ingredient has followed it there.
    fingers.PressWorld(0, ingredient.transform()->position());
    // Lets the press be noticed and the drag begin before the finger jumps.
    driver.Step(2);
    fingers.MoveWorld(0, scene.DropZone());
    // A single frame only: with more of them the ingredient could catch up with the finger and the
    // drop would count.
    driver.Step();
    // Makes sure of the situation under test: the finger is over the zone but the ingredient's own
    // position is not, and it is the ingredient that decides.
    EXPECT_FALSE(scene.Board().CuttingBoardDragZone->OverlapPoint(Planar(ingredient)));
    fingers.Release(0);
    scene.RunUntilSettled();

    EXPECT_LT((Planar(ingredient) - home).magnitude(), 0.01f);
    EXPECT_EQ(scene.HintFacade().RegisteredKeys(), keys);
    EXPECT_TRUE(scene.Knife().CanBeDragged);
    for (const auto& each : scene.Cut().CutIngredientViews()) EXPECT_TRUE(each->CanBeDragged);
    // The drag's start and end must balance; a return home that missed its end would leave the
    // count above zero.
    EXPECT_EQ(scene.HintState().DraggingObjectCount(), 0);
}

// A focus change ends the held ingredient's drag beside the board; the release in
// the very next frame, while it is still marked in drag, sends it home no second time.
TEST_F(CuttingStageTest, AFocusChangeMidDragAndTheReleaseInTheNextFrameSendTheIngredientHomeOnce) {
    scene.ReachCuttingStage();
    CuttingStageScene::Ingredient& ingredient = scene.IngredientAt(0);
    const engine::Vector2 home = Planar(ingredient);
    fingers.PressWorld(0, ingredient.transform()->position());
    driver.Step();
    // Carries the ingredient 150 pixels up the screen in ten steps, so it is clearly away from
    // home when the focus goes.
    fingers.MoveInSteps(0, engine::testing::TouchDriver::ToScreen(ingredient.transform()->position()) +
                               engine::Vector2(0, 150), 10);
    fingers.Focus(false);
    fingers.Release(0);
    driver.Step();
    fingers.Focus(true);
    // Stops in the first frame in which the buttons work again. The position is checked right
    // there, because waiting for the scene to settle first would hide buttons given back too
    // early.
    ASSERT_TRUE(driver.RunUntil([&] { return scene.ButtonsInteractable(); }, 120, "the return"));
    EXPECT_LT((Planar(ingredient) - home).magnitude(), 0.01f) << "nothing is given back before it is home";
    scene.RunUntilSettled();
    EXPECT_EQ(scene.HintState().DraggingObjectCount(), 0);
    // A second full drag shows that the interrupted one left nothing behind that blocks the
    // ingredient.
    scene.DropOnBoard(0);
    EXPECT_TRUE(scene.Board().CuttingBoardDragZone->OverlapPoint(Planar(ingredient))) << "it can still be cut";
}

TEST_F(CuttingStageTest, TheKnifeLetGoWithNothingOnTheBoardGoesHomeAndOnlyThenCanBeTakenAgain) {
    scene.ReachCuttingStage();
    auto& knife = scene.Knife();
    const engine::Vector2 home = Planar(knife);
    fingers.DragWorld(knife.transform()->position(), {2.0f, -2.0f, 0.0f}, 12);
    // Checked straight after the release, without waiting, because these states hold only during
    // the flight home.
    EXPECT_FALSE(knife.CanBeDragged) << "on its way home";
    EXPECT_FALSE(scene.ButtonsInteractable());
    scene.RunUntilSettled();
    EXPECT_LT((Planar(knife) - home).magnitude(), 0.01f);
    EXPECT_TRUE(knife.CanBeDragged);
    EXPECT_FALSE(knife.TopViewShown());
    EXPECT_TRUE(scene.Cut().CanHandleIngredientClicked());
    EXPECT_EQ(scene.HintState().DraggingObjectCount(), 0);
}

TEST_F(CuttingStageTest, TheCutLinesAreNarrowWhileTheKnifeIsHeldAndWideOnceItIsLetGo) {
    scene.ReachCuttingStage();
    scene.DropOnBoard(0);
    auto& ingredient = scene.IngredientAt(0);
    // Reads the first cut line's collider afresh on each call. The cast to a reference throws if
    // the collider is not a box, so a wrong type cannot pass unnoticed.
    auto width = [&] { return dynamic_cast<engine::BoxCollider2D&>(*ingredient.CutColliders().front()).size.x; };
    fingers.PressWorld(0, scene.Knife().transform()->position());
    driver.Step(2);
    fingers.MoveWorld(0, {4.0f, -3.0f, 0.0f});
    driver.Step(2);
    // The range holds two widths, not coordinates: x is the narrow one used while the knife is
    // held, y the wide one used for taps.
    EXPECT_FLOAT_EQ(width(), ingredient._colliderXRange.x);
    fingers.Release(0);
    driver.Step();
    EXPECT_FLOAT_EQ(width(), ingredient._colliderXRange.y);
}

TEST_F(CuttingStageTest, TapsCutOnlyAfterTheKnifeMadeTheFirstCutAndAKnifeLetGoInACutGivesTheHintsBack) {
    scene.ReachCuttingStage();
    scene.DropOnBoard(0);
    auto& ingredient = scene.IngredientAt(0);
    scene.TapLine(ingredient);
    // Nothing is expected to happen, so there is no event to wait for; 60 frames give a wrongly
    // started cut time to show in the stage index.
    driver.Step(60);
    EXPECT_EQ(ingredient.StageIndex(), 0) << "the first cut takes the knife";

    // With false the finger stays down at the end of the sweep, so the test can look at the
    // running cut before it lets go.
    scene.CutWithKnife(ingredient, false);
    EXPECT_FALSE(scene.Cut().CanHandleIngredientClicked()) << "a cut is running";
    fingers.Release(0);  // in the middle of the cut
    driver.Step();
    // The knife's drag is already counted as ended in the frame after the release, before the cut
    // itself has finished.
    EXPECT_EQ(scene.HintState().DraggingObjectCount(), 0);
    scene.RunUntilCutEnded(ingredient);
    EXPECT_EQ(ingredient.StageIndex(), 1);
    EXPECT_TRUE(scene.Knife().TopViewShown()) << "it stays where the cut put it";
    EXPECT_TRUE(Registered(scene.HintFacade(), "Cut"));

    // The same tap that did nothing at index 0 now cuts, because the knife has brought the index
    // to 1.
    scene.TapLine(ingredient);
    scene.RunUntilCutEnded(ingredient);
    EXPECT_EQ(ingredient.StageIndex(), 2);
}

TEST_F(CuttingStageTest, ADoubleCutIngredientTurnsAfterItsFirstSeriesAndTheSecondBeginsWithTheKnifeAgain) {
    scene.ReachCuttingStage();
    scene.DropOnBoard(1);
    auto& pepper = dynamic_cast<Views::CutStage::DoubleCutIngredientView&>(scene.IngredientAt(1));
    int halves = 0;
    // Subscribed before the first cut so the event cannot be missed. The handler writes to a local
    // of this test, so nothing may raise the event after the test has returned.
    pepper.HalfSliced.Add([&] { ++halves; });
    scene.CutWithKnife(pepper);
    scene.RunUntilCutEnded(pepper);
    // The knife cuts the first line and this tap the second, which completes the first series and
    // starts the turn.
    scene.TapLine(pepper);
    driver.RunUntil([&] { return halves == 1; }, 120, "the turn");
    EXPECT_TRUE(pepper.InSecondSeries());
    // The index counts within a series, so it starts again at 0, and with it the rule that the
    // first cut takes the knife.
    EXPECT_EQ(pepper.StageIndex(), 0);
    EXPECT_TRUE(scene.Knife().CanBeDragged) << "the knife can be taken again while the pepper still turns";
    scene.RunUntilCutEnded(pepper);
    // Angles are read as 0 to 360, so 270 is a quarter turn of -90 degrees; the tolerance allows
    // for rounding in the rotation.
    EXPECT_NEAR(pepper.transform()->eulerAngles().z, 270.0f, 0.5f);
    scene.TapLine(pepper);
    driver.Step(60);
    EXPECT_EQ(pepper.StageIndex(), 0) << "a tap does not begin the second series";
    // CutThrough sees index 0 and so takes the knife first, then taps the rest.
    scene.CutThrough(pepper);
    EXPECT_TRUE(pepper.IsSliced());
    // Finishing the second series must not raise the half-way event again.
    EXPECT_EQ(halves, 1);
}

struct HintCase {
    const char* name;
    std::vector<engine::Vector2> positions;  // once the board has come in
    // Index of the ingredient the hint should choose, in template order.
    int expected;
};

class CuttingStageHintTest : public ::testing::TestWithParam<HintCase> {
protected:
    engine::testing::FrameDriver driver;
    engine::testing::TouchDriver fingers{driver};
    CuttingStageScene scene{fingers};
};

TEST_P(CuttingStageHintTest, TheHintDragsTheUncutIngredientNearestTheOriginFirstInTemplateOrderOnATie) {
    auto& positions = CutBundleOf(PizzaKind::Classic).IngredientsPositions;
    // The ingredients travel in together with the board, so each wanted resting place is shifted
    // by the board's start offset. This is done before the stage is reached, when the views take
    // their positions.
    for (std::size_t i = 0; i < GetParam().positions.size(); ++i)
        positions[i] = GetParam().positions[i] + engine::Vector2(Content::CuttingStage::BoardStartX, 0.0f);
    scene.ReachCuttingStage();
    // The hint is registered under the game object's name, not the ingredient's Id.
    const std::string expected = scene.IngredientAt(GetParam().expected).gameObject()->name;
    EXPECT_EQ(scene.HintFacade().RegisteredKeys(), std::vector<std::string>{expected});
}

// Distances from the origin decide. Nearest: about 7.6, 5.0 and 7.6, so index 1.
// TieKeepsTheEarlier: 6, 6 and 6.5, so index 0. TieOfTheLaterTwo: about 7.6, 4 and 4, so index 1,
// the earlier of the two that tie.
INSTANTIATE_TEST_SUITE_P(
    Layouts, CuttingStageHintTest,
    ::testing::Values(HintCase{"Nearest", {{-7.0f, 3.0f}, {-5.0f, 0.5f}, {-7.0f, -3.0f}}, 1},
                      HintCase{"TieKeepsTheEarlier", {{-6.0f, 0.0f}, {6.0f, 0.0f}, {0.0f, -6.5f}}, 0},
                      HintCase{"TieOfTheLaterTwo", {{-7.0f, 3.0f}, {0.0f, -4.0f}, {4.0f, 0.0f}}, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CuttingStageRobotTest, TheRobotPizzaPlaysTheRobotActionSoundWhereTheOthersPlayThePlainOne) {
    engine::testing::FrameDriver driver;
    engine::testing::TouchDriver fingers{driver};
    CuttingStageScene scene{fingers, PizzaKind::Robot};
    scene.ReachCuttingStage();
    // Cleared once the stage is reached, so sounds from the preparation stage and the board's
    // entry are not counted.
    engine::AudioLog::Clear();
    scene.DropOnBoard(0);
    scene.CutWithKnife(scene.IngredientAt(0));
    scene.RunUntilCutEnded(scene.IngredientAt(0));
    EXPECT_EQ(Testing::DoughStageScene::Played("CutAnyActionRobot"), 4) << "picked up, dropped, knife taken, cut by it";
    // Played compares prefixes, and "CutAnyAction" alone would also match the robot clips; the
    // underscore limits the count to the plain ones.
    EXPECT_EQ(Testing::DoughStageScene::Played("CutAnyAction_"), 0);
    EXPECT_EQ(Testing::DoughStageScene::Played("Cut_Sausage"), 1);
}

TEST_F(CuttingStageTest, SkippingWithIngredientsLeftSlidesThemOutWithTheBoard) {
    scene.ReachCuttingStage();
    // Leaves one ingredient on the board and the others at their places, so the skip has to clear
    // away both sorts.
    scene.DropOnBoard(0);
    scene.TapSkip();
    // The report comes with the tap, before the board and the ingredients have left.
    EXPECT_EQ(scene.reports, 1);
    EXPECT_FALSE(scene.Skip().Value->interactable);
    auto& board = scene.Board();
    driver.RunUntil([&] { return !board.gameObject()->activeSelf(); }, 300, "the board gone");
    for (const auto& ingredient : scene.Cut().CutIngredientViews()) {
        EXPECT_FALSE(ingredient->gameObject()->activeSelf());
        EXPECT_FLOAT_EQ(ingredient->transform()->position().x, ingredient->_hideXPosition);
    }
    // The board leaves vertically: despite its name, its _hideXPosition is compared with y, while
    // the ingredients' values above are compared with x.
    EXPECT_FLOAT_EQ(board.transform()->position().y, board._hideXPosition);
    EXPECT_EQ(scene.reports, 1);
}

class CuttingStageLastIngredientTest : public ::testing::TestWithParam<bool> {
protected:
    engine::testing::FrameDriver driver;
    engine::testing::TouchDriver fingers{driver};
    CuttingStageScene scene{fingers, PizzaKind::Sea};
};

// Sea has no basil: the last ingredient sliding out ends the stage, and a skip
// while it slides out is the only report.
TEST_P(CuttingStageLastIngredientTest, TheLastIngredientSlidingOutCompletesOnceEvenWithASkipMeanwhile) {
    // Only the first template is kept, so this ingredient is also the last one and its exit ends
    // the stage.
    CutBundleOf(PizzaKind::Sea).IngredientTemplates.resize(1);
    scene.ReachCuttingStage();
    auto& lemon = scene.IngredientAt(0);
    scene.DropOnBoard(0);
    // Stops one line short of the end. With 4 lines it cuts at index 0, 1 and 2 and leaves at 3,
    // so the closing cut can be made separately and the skip timed after it.
    while (lemon.StageIndex() < lemon.LineCount() - 1) {
        if (lemon.StageIndex() == 0)
            scene.CutWithKnife(lemon);
        else
            scene.TapLine(lemon);
        scene.RunUntilCutEnded(lemon);
    }
    scene.TapLine(lemon);
    driver.RunUntil([&] { return lemon.IsSliced(); }, 120, "the last cut");
    // The ingredient is fully cut but the board is still there: the skip falls between the last
    // cut and the stage's own completion, where two reports could arise.
    if (GetParam()) scene.TapSkip();
    driver.RunUntil([&] { return !scene.Board().gameObject()->activeSelf(); }, 400, "the exit");
    EXPECT_EQ(scene.reports, 1);
    EXPECT_FALSE(scene.ButtonsInteractable());
}

// Runs the test twice, without the skip and with it.
INSTANTIATE_TEST_SUITE_P(SkipOrNot, CuttingStageLastIngredientTest, ::testing::Bool());

TEST_F(CuttingStageTest, AnIngredientWithoutACutSoundAndALeafWithoutAPlateSlotAreLoggedAndTheStageStillEnds) {
    engine::testing::LogCapture& log = driver.logs();
    log.ExpectErrors();
    auto& bundle = CutBundleOf(PizzaKind::Classic);
    bundle.IngredientTemplates.resize(1);
    // A copy of the original is kept before the slot is overwritten. The new builder captures it
    // by value and runs its build first, then changes the id; reading the slot from inside the
    // builder would make it call itself.
    engine::Prefab tomato = bundle.IngredientTemplates[0];
    bundle.IngredientTemplates[0] = engine::Prefab(tomato.name(), [tomato](engine::GameObject& root) {
        tomato.data()->build(root);
        root.GetComponent<Views::CutStage::IngredientCutView>()->_id = "Unheard";
    });
    // The same wrapping for the fourth leaf, whose number becomes 9, for which the plate has no
    // slot.
    engine::Prefab leaf = bundle.BasilLeaves[3];
    bundle.BasilLeaves[3] = engine::Prefab(leaf.name(), [leaf](engine::GameObject& root) {
        leaf.data()->build(root);
        root.GetComponent<Views::CutStage::BasilLeaf>()->_number = 9;
    });
    scene.ReachCuttingStage();
    scene.DropOnBoard(0);
    scene.CutThrough(scene.IngredientAt(0));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Unheard"));

    CuttingStage& stage = scene.Cut();
    driver.RunUntil([&] { return stage.BasilLeavesViews().front()->GetComponent<engine::Collider2D>()->enabled(); },
                    300, "the branch");
    // All leaves are dragged to the plate, the one numbered 9 among them; the stage can only end
    // if that leaf is counted as laid too.
    for (const auto& each : stage.BasilLeavesViews())
        fingers.DragWorld(each->transform()->position(), stage.BasilBranch()->ShadowDragZone->transform()->position(),
                          12);
    driver.Step(2);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "no slot 9"));
    EXPECT_EQ(scene.reports, 1);
}

TEST_F(CuttingStageTest, ASecondGameOfThePizzaStartsWithFreshViewsCountsAndToken) {
    scene.ReachCuttingStage();
    scene.DropOnBoard(0);
    // Leaves the first game part way, with one line cut, so that anything carried over would show
    // in the counts and indices below.
    scene.CutWithKnife(scene.IngredientAt(0));
    scene.RunUntilSettled();
    scene.UnloadGameplay();
    scene.LoadGameplay();
    scene.ReachCuttingStage();

    CuttingStage& stage = scene.Cut();
    EXPECT_EQ(stage.CutStageIngredientsCount(), 3);
    EXPECT_EQ(stage.BasilLeavesCount(), 4);
    EXPECT_FALSE(stage.StageCompleted());
    for (const auto& ingredient : stage.CutIngredientViews()) {
        EXPECT_EQ(ingredient->StageIndex(), 0);
        EXPECT_TRUE(ingredient->CanBeDragged);
    }
    scene.DropOnBoard(0);
    // Equal counts alone would not show that cuts still run after the unload, so one is played to
    // its end.
    scene.CutWithKnife(scene.IngredientAt(0));
    scene.RunUntilCutEnded(scene.IngredientAt(0));
    EXPECT_EQ(scene.IngredientAt(0).StageIndex(), 1) << "the new run's token drives its cuts";
}

// --- The animal variants ---

struct AnimalCase {
    const char* name;
    const char* typeData;
    Configs::AnimalKind expected;
};

class AnimalVisualBundleProviderTest : public ::testing::TestWithParam<AnimalCase> {};

TEST_P(AnimalVisualBundleProviderTest, OnlyTheExactNamesPickTheirAnimalAndAnythingElseTheBear) {
    Configs::PizzaCutStageVisualBundle bear, cat, rabbit;
    // The bear is deliberately not the first entry: a fallback that simply took the first one
    // would return the rabbit and fail.
    const std::vector<Configs::AnimalCutStageData> data = {
        {Configs::AnimalKind::Rabbit, &rabbit}, {Configs::AnimalKind::Bear, &bear}, {Configs::AnimalKind::Cat, &cat}};
    const Configs::BasePizzaVisualBundle* expected = GetParam().expected == Configs::AnimalKind::Cat      ? &cat
                                                     : GetParam().expected == Configs::AnimalKind::Rabbit ? &rabbit
                                                                                                         : &bear;
    // Compares addresses: the provider must return the very bundle listed in the data, not an
    // equal one.
    EXPECT_EQ(AnimalVisualBundleProvider().GetVisualBundleByAnimalType(GetParam().typeData, data).get(), expected);
}

// Names are matched with their case, so "cat" falls back to the bear just like an empty or unknown
// name.
INSTANTIATE_TEST_SUITE_P(Names, AnimalVisualBundleProviderTest,
                         ::testing::Values(AnimalCase{"Cat", "Cat", Configs::AnimalKind::Cat},
                                           AnimalCase{"Rabbit", "Rabbit", Configs::AnimalKind::Rabbit},
                                           AnimalCase{"Bear", "Bear", Configs::AnimalKind::Bear},
                                           AnimalCase{"LowerCaseCat", "cat", Configs::AnimalKind::Bear},
                                           AnimalCase{"Empty", "", Configs::AnimalKind::Bear},
                                           AnimalCase{"Other", "Dog", Configs::AnimalKind::Bear}),
                         [](const auto& info) { return std::string(info.param.name); });

// The fallback is for names that are not recognised. "Cat" is recognised, so a missing cat entry
// throws instead of quietly giving the bear.
TEST(AnimalVisualBundleProviderErrorTest, AnAnimalWithoutAnEntryIsAnError) {
    Configs::PizzaCutStageVisualBundle bear;
    EXPECT_THROW(AnimalVisualBundleProvider().GetVisualBundleByAnimalType("Cat", {{Configs::AnimalKind::Bear, &bear}}),
                 engine::InvalidOperationException);
}

class AnimalStagesTest : public ::testing::TestWithParam<AnimalCase> {
protected:
    engine::testing::FrameDriver driver;
    engine::testing::TouchDriver fingers{driver};
};

TEST_P(AnimalStagesTest, TheCuttingAndFinalStagesOfTheAnimalPizzaTakeTheChosenAnimalsBundles) {
    using Kind = PizzaPreparationStages;
    CuttingStageScene scene{fingers, PizzaKind::Animals, {Kind::PreparingStage, Kind::CutStage, Kind::FinalStage}};
    const std::string animal = engine::TypeRegistry::EnumName(GetParam().expected);
    // "None" leaves the model's field untouched, while "Empty" sets it to an empty string; both
    // must lead to the bear. The name is turned into a std::string because comparing the two char
    // pointers would compare addresses, not text.
    if (std::string(GetParam().name) != "None") scene.Model().AdditionalTypeData = GetParam().typeData;
    scene.ReachCuttingStage();
    auto& cutting = scene.StageAs<AnimalCutStage>(Kind::CutStage);
    EXPECT_EQ(cutting.VisualBundle()->name, "CutStageBundle_Animals_" + animal);
    // Goes beyond the bundle's name: the first ingredient on the scene must come from the chosen
    // animal's own list.
    EXPECT_EQ(scene.IngredientAt(0).Id(), Content::CuttingStage::IngredientsOfAnimal(animal).front().id);

    // Skipping the cutting stage leads on to the final stage, which must make the same choice of
    // animal by itself.
    scene.TapSkip();
    auto& final = scene.StageAs<AnimalFinalStage>(Kind::FinalStage);
    // Waits for the bundle as well as the initialisation, since the next line reads through it.
    driver.RunUntil([&] { return final.IsInitialized() && final.Bundle(); }, 300, "the final stage");
    EXPECT_EQ(final.Bundle()->name, "FinalStageBundle_Animals_" + animal);
}

// The generated names become part of the test names, so each must be unique within the suite and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Choices, AnimalStagesTest,
                         ::testing::Values(AnimalCase{"Cat", "Cat", Configs::AnimalKind::Cat},
                                           AnimalCase{"Rabbit", "Rabbit", Configs::AnimalKind::Rabbit},
                                           AnimalCase{"LowerCaseCat", "cat", Configs::AnimalKind::Bear},
                                           AnimalCase{"Empty", "", Configs::AnimalKind::Bear},
                                           AnimalCase{"None", "", Configs::AnimalKind::Bear}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace PizzaGame::Controllers
