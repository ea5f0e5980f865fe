// The passive views of the sauce stage on small scenes: the pizza's sauce and
// cheese pictures, the bowl's portions and mix pictures, the knob heater, the
// animated ingredient, and the root view's bowl and pizza moves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Runtime/Configs/PizzaVisualBundleSauceStage.h"
#include "Runtime/Views/SauceStage/AnimatedIngredient.h"
#include "Runtime/Views/SauceStage/BaseSauceStageWarmer.h"
#include "Runtime/Views/SauceStage/EnabledIngredient.h"
#include "Runtime/Views/SauceStage/PizzaBoard.h"
#include "Runtime/Views/SauceStage/SauceCheeseGrater.h"
#include "Runtime/Views/SauceStage/SauceStageBowl.h"
#include "Runtime/Views/SauceStage/SauceStagePizza.h"
#include "Runtime/Views/SauceStage/SauceStageSpoon.h"
#include "Runtime/Views/SauceStage/SauceStageView.h"
#include "engine/async/CancellationTokenSource.h"
#include "engine/core/Exceptions.h"
#include "engine/input/PointerEventData.h"
#include "engine/render/SpriteMask.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/testing/FrameDriver.h"
#include "engine/testing/VectorAssertions.h"

namespace PizzaGame::Views::SauceStage {
namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;

// Makes `count` inactive pictures, numbered by their index. A test that needs them visible at the
// start has to switch them on itself.
std::vector<Ref<GameObject>> Pictures(const std::string& name, int count, engine::Transform* parent = nullptr) {
    std::vector<Ref<GameObject>> pictures;
    for (int i = 0; i < count; ++i) {
        GameObject* picture = GameObject::Create(name + std::to_string(i), parent);
        picture->SetActive(false);
        pictures.emplace_back(picture);
    }
    return pictures;
}

// Turns a row of pictures into flags, so that one comparison checks the whole row, the ones that
// must stay hidden included. It reads each picture's own flag, whatever its parents are.
std::vector<bool> Shown(const std::vector<Ref<GameObject>>& pictures) {
    std::vector<bool> shown;
    for (const auto& picture : pictures) shown.push_back(picture->activeSelf());
    return shown;
}

class SauceSceneViewsTest : public ::testing::Test {
protected:
    engine::testing::FrameDriver driver;

    SauceStagePizza& MakePizza(int sauce, int cheese) {
        auto* pizza = GameObject::Create("Pizza")->AddComponent<SauceStagePizza>();
        pizza->_sauceFillStages = Pictures("Sauce", sauce);
        pizza->_cheeseStages = Pictures("Cheese", cheese);
        // Kept equal to the number of pictures, as the pizza holds the count in a field of its
        // own.
        pizza->_cheeseStatesCount = cheese;
        return *pizza;
    }
};

TEST_F(SauceSceneViewsTest, EachPourShowsTheNextSaucePictureAndTheLastOneFillsThePizzaOnce) {
    SauceStagePizza& pizza = MakePizza(3, 4);
    int filled = 0;
    pizza.PizzaFilled.Add([&] { ++filled; });

    // One row for each pour. Sauce pictures replace each other, so each row has exactly one that
    // is on.
    const std::vector<std::vector<bool>> expected = {{true, false, false}, {false, true, false}, {false, false, true}};
    for (std::size_t pour = 0; pour < expected.size(); ++pour) {
        pizza.FillInWithSauce();
        EXPECT_EQ(Shown(pizza._sauceFillStages), expected[pour]) << "pour " << pour;
        // PizzaFilled belongs to the third pour, the one that shows the last picture, and not to
        // the attempt after it.
        EXPECT_EQ(filled, pour == 2 ? 1 : 0);
    }
    pizza.FillInWithSauce();
    EXPECT_EQ(Shown(pizza._sauceFillStages), expected.back()) << "a full pizza takes no more";
    EXPECT_EQ(filled, 1);
}

// The two rows follow different rules: the sauce ends with only its last picture, while the cheese
// ends with all its layers. Some of each is shown beforehand, so the final state must also clear
// the first sauce picture.
TEST_F(SauceSceneViewsTest, TheFinalStateShowsTheLastSaucePictureAndEveryCheeseLayerWhateverCameBefore) {
    SauceStagePizza& pizza = MakePizza(3, 4);
    pizza.FillInWithSauce();
    pizza.ShowCheeseState(1);
    pizza.SetFinalStateImmediately();
    EXPECT_EQ(Shown(pizza._sauceFillStages), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(Shown(pizza._cheeseStages), (std::vector<bool>{true, true, true, true}));
}

TEST_F(SauceSceneViewsTest, CheeseLayersAddUpAndAnIndexOutsideThemChangesNothing) {
    SauceStagePizza& pizza = MakePizza(3, 4);
    pizza.ShowCheeseState(2);
    // Layer 0 comes after layer 2 and leaves it on, so layers may be added in any order and lower
    // ones are not filled in. The refused index 4 is one past the last.
    pizza.ShowCheeseState(0);
    EXPECT_THROW(pizza.ShowCheeseState(4), engine::ArgumentOutOfRangeException);
    EXPECT_EQ(Shown(pizza._cheeseStages), (std::vector<bool>{true, false, true, false}));
}

TEST_F(SauceSceneViewsTest, ABowlWithFourPortionsHandsOutFourInOrderThenNoMore) {
    auto* bowl = GameObject::Create("Bowl")->AddComponent<SauceStageBowl>();
    bowl->_sauceStages = Pictures("Portion", 4);
    // The helper makes hidden pictures, but a full bowl shows all its portions, so they are
    // switched on here.
    for (const auto& portion : bowl->_sauceStages) portion->SetActive(true);
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(bowl->TryGetSauce());
        // Portions go from the front: after the first call (i = 0) portion 0 is hidden and 1 to 3
        // are still there.
        for (int j = 0; j < 4; ++j) EXPECT_EQ(bowl->_sauceStages[j]->activeSelf(), j > i) << "after " << i;
    }
    EXPECT_FALSE(bowl->TryGetSauce());
    // The stage counts the portions handed out, and the refused fifth request does not raise it.
    EXPECT_EQ(bowl->CurrentSauceStage(), 4);
}

TEST_F(SauceSceneViewsTest, AMixPictureHidesTheIngredientsAndShowsAlone) {
    auto* bowl = GameObject::Create("Bowl")->AddComponent<SauceStageBowl>();
    // Left active, so that the check further down can see the mix picture switch it off.
    bowl->_ingredientParent = GameObject::Create("Ingredients");
    bowl->_mixStages = Pictures("Mix", 5);
    bowl->ShowMixStageByIndex(1);
    // Jumps from 1 to 3 to show that stages may be skipped and that the earlier picture is put
    // away.
    bowl->ShowMixStageByIndex(3);
    EXPECT_FALSE(bowl->_ingredientParent->activeSelf());
    EXPECT_EQ(Shown(bowl->_mixStages), (std::vector<bool>{false, false, false, true, false}));
    EXPECT_THROW(bowl->ShowMixStageByIndex(5), engine::ArgumentOutOfRangeException);
    // The refused index 5 leaves the last valid stage in place.
    EXPECT_EQ(bowl->ShownMixStage(), 3);
}

TEST_F(SauceSceneViewsTest, AnIngredientWithoutItsPointInTheBowlFailsBeforeAnythingMoves) {
    auto* bowl = GameObject::Create("Bowl")->AddComponent<SauceStageBowl>();
    GameObject* point = GameObject::Create("Point");
    point->transform()->SetPosition({3, 1, 0});
    // Only "Tomato" has a point. It is also the first ingredient in the list, so a bowl that
    // placed ingredients one by one would already have moved it to (3, 1) before failing on
    // "Garlic".
    bowl->_ingredientsPositionPoints = {{point, "Tomato"}};
    std::vector<Ref<BaseIngredient>> ingredients;
    for (const char* id : {"Tomato", "Garlic"}) {
        auto* ingredient = GameObject::Create(id)->AddComponent<EnabledIngredient>();
        ingredient->Id = id;
        ingredients.emplace_back(ingredient);
    }
    EXPECT_THROW(bowl->SetIngredientsPositions(ingredients), engine::InvalidOperationException);
    EXPECT_TRUE(engine::testing::Near(ingredients[0]->transform()->position(), Vector3::zero));
    // Being placed would also change the parent, so a missing parent shows that the ingredient was
    // not touched at all.
    EXPECT_EQ(ingredients[0]->transform()->parent(), nullptr);
}

// Switches the heater on twice, first without a liquid and then with one. The second call must
// skip the pause, the turn and the sound and only bring up the bubbles.
TEST_F(SauceSceneViewsTest, AKnobHeaterAlreadyOnOnlyTurnsTheBubblesOnForALiquid) {
    auto* warmer = GameObject::Create("Heater")->AddComponent<SauceStageWarmer>();
    warmer->_pauseDuration = 0.5f;
    warmer->_animationDuration = 0.3f;
    warmer->_enableRotation = -90.0f;
    warmer->_dongleObject = GameObject::Create("Knob");
    warmer->_indicatorObject = GameObject::Create("Indicator");
    warmer->_bubbleParticle = GameObject::Create("Bubbles");
    warmer->_bubbleParticle->SetActive(false);
    int sounds = 0;
    engine::Task<> first = warmer->EnableWarmer({}, [&] { ++sounds; }, false);
    // The pause of 0.5 s is 30 frames, so after 29 the knob is still waiting and the sound has not
    // been played.
    driver.Step(29);
    EXPECT_EQ(sounds, 0) << "the knob waits its pause first";
    // Pause and turn take 0.8 s together, about 48 frames, so 60 leave some room.
    ASSERT_TRUE(driver.RunUntil([&] { return first.IsCompleted(); }, 60));
    EXPECT_EQ(sounds, 1);
    EXPECT_TRUE(warmer->IsEnabled());
    EXPECT_FALSE(warmer->_bubbleParticle->activeSelf()) << "no liquid yet";

    // Puts the knob back to zero by hand, so that a second turn towards -90 degrees would show in
    // its angle.
    warmer->_dongleObject->transform()->SetRotation(engine::Quaternion::identity);
    engine::Task<> second = warmer->EnableWarmer({}, [&] { ++sounds; }, true);
    // Finished before any frame has passed, so a caller that awaits it goes straight on.
    EXPECT_TRUE(second.IsCompleted()) << "no wait";
    EXPECT_EQ(sounds, 1);
    EXPECT_TRUE(warmer->_bubbleParticle->activeSelf());
    driver.Step(30);
    EXPECT_NEAR(warmer->_dongleObject->transform()->eulerAngles().z, 0.0f, 1e-3f) << "the knob did not turn again";
}

// Without a heater both calls finish at once, but their callbacks differ: the switch-on one is
// dropped and the switch-off one still runs. A caller must not hang needed work on the first.
TEST_F(SauceSceneViewsTest, ABowlWithoutAHeaterRunsTheSwitchOffSoundButNotTheSwitchOn) {
    auto* bowl = GameObject::Create("Bowl")->AddComponent<SauceStageBowl>();
    int on = 0;
    int off = 0;
    EXPECT_TRUE(bowl->EnableWarmerAsync({}, [&] { ++on; }, true).IsCompleted());
    EXPECT_TRUE(bowl->HideWarmerAsync({}, [&] { ++off; }).IsCompleted());
    EXPECT_EQ(on, 0);
    EXPECT_EQ(off, 1);
}

TEST_F(SauceSceneViewsTest, TheAnimatedIngredientSinksToItsHeightWhereverItStarted) {
    // One start lies above the target and one below it. Were -1.1 added to the start, the ends
    // would be 1.9 and -5.1; both must be -1.1, so the value is a height and not a distance.
    for (float startY : {3.0f, -4.0f}) {
        GameObject* object = GameObject::Create("Tomato");
        object->transform()->SetPosition({1.0f, startY, 0.0f});
        auto* ingredient = object->AddComponent<AnimatedIngredient>();
        ingredient->_moveOffset = -1.1f;
        ingredient->_moveDuration = 0.2f;
        engine::Task<> landing = ingredient->SetIngredientAsync({});
        // The move takes 0.2 s, about 12 frames; 60 is only the limit for a task that never ends.
        ASSERT_TRUE(driver.RunUntil([&] { return landing.IsCompleted(); }, 60));
        EXPECT_FLOAT_EQ(object->transform()->position().y, -1.1f) << "from " << startY;
        // After landing the ingredient hides its own object.
        EXPECT_FALSE(object->activeSelf());
    }
}

// The four moves run in the order of a real trip: shovel under the pizza, pizza into the freezer,
// pizza back, shovel away. Each one starts from where the one before it ended.
TEST_F(SauceSceneViewsTest, TheFreezerBoardCarriesThePizzaRootInAndBackAndLeavesTheShovelMaskOff) {
    auto* board = GameObject::Create("Board")->AddComponent<PizzaBoard>();
    auto point = [](const char* name, const Vector3& at) {
        GameObject* object = GameObject::Create(name);
        object->transform()->SetPosition(at);
        return Ref<engine::Transform>(object->transform());
    };
    board->_pizzaShovel = point("Shovel", {0, -8, 0});
    board->_shovelBelowPizzaPosition = point("Below", {0, -1, 0});
    board->_shovelHidePosition = point("ShovelHide", {0, -9, 0});
    board->_freezingPoint = point("Freezer", {7, 2, 0});
    board->_pizzaRootTransform = point("PizzaRoot", {1, 0, 0});
    board->_shovelMask = board->_pizzaShovel->gameObject()->AddComponent<engine::SpriteMask>();
    // Runs one move to its end, for at most 120 frames, twice the longest move here. A failed
    // ASSERT inside a lambda leaves only the lambda, so the test goes on to the checks after it.
    auto run = [&](engine::Task<> task) { ASSERT_TRUE(driver.RunUntil([&] { return task.IsCompleted(); }, 120)); };

    run(board->MoveShovelToBowlAsync({}, 0.5f));
    EXPECT_TRUE(engine::testing::Near(board->_pizzaShovel->position(), {0, -1, 0}));
    run(board->MovePizzaInFreezerAsync({}, 1.0f));
    // It is the pizza's root that must arrive at the freezing point; the shovel is only the means.
    EXPECT_TRUE(engine::testing::Near(board->_pizzaRootTransform->position(), {7, 2, 0}));
    EXPECT_FALSE(board->_shovelMask->enabled());
    run(board->ReturnPizzaFromFreezerAsync({}, 1.0f));
    // Back at (1, 0, 0), where the root stood before the trip, and not where the shovel is.
    EXPECT_TRUE(engine::testing::Near(board->_pizzaRootTransform->localPosition(), {1, 0, 0}));
    EXPECT_FALSE(board->_shovelMask->enabled());
    run(board->MoveShovelBackAsync({}, 0.5f));
    // The shovel goes to its hide point at y -9, which is not the -8 it started from.
    EXPECT_TRUE(engine::testing::Near(board->_pizzaShovel->position(), {0, -9, 0}));
}

// A root view with its points, a bowl and a pizza (no tools).
class SauceStageViewMovesTest : public SauceSceneViewsTest {
protected:
    SauceStageView* view = nullptr;
    Configs::PizzaVisualBundleSauceStage bundle;

    // As in any use of this view, the points and prefabs are set before Initialize, which needs
    // them to make the bowl and the pizza and to place them.
    void SetUp() override {
        GameObject* root = GameObject::Create("View");
        view = root->AddComponent<SauceStageView>();
        // Makes a child of the view at a world position; the view stays at the origin, so local
        // positions are the same.
        auto point = [root](const char* name, const Vector3& at) {
            GameObject* object = GameObject::Create(name, root->transform());
            object->transform()->SetPosition(at);
            return Ref<engine::Transform>(object->transform());
        };
        view->_spoonStartPosition = point("SpoonStart", {0, -5, 0});
        view->_spoonShowPosition = point("SpoonShow", {0, -3, 0});
        view->_bowlStartPoint = point("BowlStart", {0, -8, 0});
        view->_bowlShowPosition = point("BowlShow", {0, 0, 0});
        view->_bowlHidePoint = point("BowlHide", {-12, 0, 0});
        view->_bowlSecondSpawnPosition = point("BowlSecond", {-4, 0, 0});
        view->_pizzaStartPoint = point("PizzaStart", {12, 0, 0});
        view->_pizzaPosition = point("PizzaSauce", {4, 0, 0});
        // The sauce position also holds the size the pizza is to have there, half in x and y.
        view->_pizzaPosition->SetLocalScale({0.5f, 0.5f, 1.0f});
        bundle.BowlView = engine::Prefab("Bowl", [](GameObject& bowl) { bowl.AddComponent<SauceStageBowl>(); });
        bundle.SpoonView = engine::Prefab("Spoon", [](GameObject& spoon) { spoon.AddComponent<SauceStageSpoon>(); });
        bundle.GraterView =
            engine::Prefab("Grater", [](GameObject& grater) { grater.AddComponent<SauceCheeseGrater>(); });
        // This overload takes a pizza prefab; the ice cream view below is initialised with the
        // bundle alone and gets no pizza.
        view->Initialize(engine::Prefab("Pizza", [](GameObject& pizza) { pizza.AddComponent<SauceStagePizza>(); }),
                         bundle);
    }
    // Valid only once Initialize has made the bowl.
    engine::Transform& Bowl() { return *view->BowlView()->transform(); }
};

// Its second move is made when the first ends, inside the tween update, so it
// plays in the next frame's.
TEST_F(SauceStageViewMovesTest, HidingTheBowlInNoTimePutsItAtItsHidePointInTwoFrames) {
    engine::Task<> hiding = view->HideBowlAsync({}, 0.0f);
    driver.Step(2);
    EXPECT_TRUE(hiding.IsCompleted());
    EXPECT_TRUE(engine::testing::Near(Bowl().position(), {-12, 0, 0}));
}

// The first quarter of the 2 s, 30 frames to x 1, ignores the token; the rest obeys it. The cancel
// comes at frame 10, the check at 28 finds the bowl still on its way, and by frame 31 the task has
// ended.
TEST_F(SauceStageViewMovesTest, ACancelledHideStillEndsItsFirstQuarterButCutsTheRestShort) {
    engine::CancellationTokenSource source;
    engine::Task<> hiding = view->HideBowlAsync(source.Token(), 2.0f);  // 0.5 s to x 1, then 1.5 s away
    driver.Step(10);
    source.Cancel();
    driver.Step(18);
    EXPECT_FALSE(hiding.IsCompleted()) << "the first quarter runs on";
    EXPECT_LT(Bowl().position().x, 1.0f);
    driver.Step(3);
    EXPECT_TRUE(hiding.IsCompleted());
    // Without the cancel the bowl would have left x 1 for its hide point at -12.
    EXPECT_FLOAT_EQ(Bowl().position().x, 1.0f) << "the move away never started";
}

TEST_F(SauceStageViewMovesTest, ThePizzaTakesItsSauceScaleAtOnceWhileItMovesOver) {
    engine::Task<> changing = view->ChangeToFillSaucePizzaAsync({}, 1.0f);
    // One frame of sixty: far too early for a gradual change to have reached half size, so the
    // scale must be set at the start.
    driver.Step();
    engine::Transform& pizza = *view->PizzaView()->transform();
    EXPECT_TRUE(engine::testing::Near(pizza.localScale(), {0.5f, 0.5f, 1.0f}));
    EXPECT_GT(pizza.position().x, 4.0f) << "still on its way";
    // The move takes 60 frames and 90 are allowed.
    ASSERT_TRUE(driver.RunUntil([&] { return changing.IsCompleted(); }, 90));
    EXPECT_TRUE(engine::testing::Near(pizza.position(), {4, 0, 0}));
}

TEST_F(SauceSceneViewsTest, TheIceCreamViewScalesItsBowlOverItsScaleDuration) {
    GameObject* root = GameObject::Create("ArcticView");
    auto* view = root->AddComponent<ArcticSauceStageView>();
    // Both points are the view's own transform. The test only looks at the scale, so it does not
    // matter where things stand.
    view->_spoonStartPosition = root->transform();
    view->_bowlStartPoint = root->transform();
    Configs::PizzaVisualBundleSauceStage bundle;
    bundle.BowlView = engine::Prefab("Bowl", [](GameObject& bowl) { bowl.AddComponent<SauceStageBowl>(); });
    bundle.GraterView = engine::Prefab("Grater", [](GameObject& grater) { grater.AddComponent<SauceCheeseGrater>(); });
    view->Initialize(bundle);
    // No pizza prefab was passed and the bundle has no spoon, so both views stay empty and must be
    // checked before use.
    EXPECT_FALSE(view->PizzaView());
    EXPECT_FALSE(view->SauceStageSpoonView());
    // No duration is passed, so the view's own default of half a second applies: 30 frames,
    // unfinished after 29 and done at the next.
    engine::Task<> scaling = view->ScaleBowlToSecondState({2, 2, 1}, {});
    driver.Step(29);
    EXPECT_FALSE(scaling.IsCompleted()) << "half a second by default";
    driver.Step(1);
    EXPECT_TRUE(scaling.IsCompleted());
    EXPECT_TRUE(engine::testing::Near(view->BowlView()->transform()->localScale(), {2, 2, 1}));
}

}  // namespace
}  // namespace PizzaGame::Views::SauceStage

namespace PizzaGame::Views::SauceStage {
namespace {

// A tool is handed the stage's services once it has come in; a finger that
// drags it on its way in is ignored instead of reaching services it lacks.
TEST(SauceToolsOnTheirWayIn, AToolDraggedBeforeItIsHandedItsServicesIgnoresTheDrag) {
    // This test has no fixture, so it makes its own driver, before the objects that depend on the
    // frame loop.
    engine::testing::FrameDriver driver;
    auto* spoon = engine::GameObject::Create("spoon")->AddComponent<SauceStageSpoon>();
    auto* grater = engine::GameObject::Create("grater")->AddComponent<SauceCheeseGrater>();
    auto finger = std::make_shared<engine::PointerEventData>();
    // Neither tool has been handed anything yet. There are no expectations here: the test passes
    // if none of the calls throws or crashes.
    spoon->OnBeginDrag(*finger);
    // The end of a drag whose start was ignored must be harmless too.
    spoon->OnEndDrag(*finger);
    // Switched on first, so that the case tested is a working grater that lacks only its services.
    grater->EnableGrater();
    grater->OnBeginDrag(*finger);
    grater->OnEndDrag(*finger);
    // One frame more, so that anything the drags left for the next update runs as well.
    driver.Step();
}

}  // namespace
}  // namespace PizzaGame::Views::SauceStage
