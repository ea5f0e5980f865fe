// The cutting stage's views on small hand-made objects: the cut steps of an
// ingredient, its clicks and its one Sliced, the turn of a double-cut
// ingredient, bad pictures and lines, the board's moves, the knife's stroke
// and its colliders, the basil branch and its leaves.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Runtime/Views/CutStage/BasilHarvest.h"
#include "Runtime/Views/CutStage/BasilLeaf.h"
#include "Runtime/Views/CutStage/DoubleCutIngredientView.h"
#include "Runtime/Views/CutStage/IngredientCutView.h"
#include "Runtime/Views/CutStage/Knife.h"
#include "Runtime/Views/CutStage/ViewCutStage.h"
#include "engine/input/PointerEventData.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/FrameDriver.h"

namespace PizzaGame::Views::CutStage {
namespace {

using engine::GameObject;
using engine::Vector3;

// Pictures start inactive, so one found active later was switched on by the view under test.
GameObject* Picture(const std::string& name, engine::Transform* parent) {
    GameObject* picture = GameObject::Create(name, parent);
    picture->SetActive(false);
    return picture;
}

// `count` upright lines 1 apart from x 0, and their step pictures.
void AddSeries(GameObject& root, int count, IngredientCutView::Pictures& lefts, IngredientCutView::Pictures& rights,
               IngredientCutView::Lines& lines) {
    for (int i = 0; i < count; ++i) {
        GameObject* line = GameObject::Create("Line", root.transform());
        // The line's index is also its x position, which lets the tests aim a blade or check a cut
        // position by number.
        line->transform()->SetLocalPosition({static_cast<float>(i), 0.0f, 0.0f});
        auto* box = line->AddComponent<engine::BoxCollider2D>();
        box->size = {0.5f, 2.0f};
        lines.emplace_back(box);
        lefts.emplace_back(Picture("Left", root.transform()));
        rights.emplace_back(Picture("Right", root.transform()));
    }
}

class CutStageViewsTest : public ::testing::Test {
protected:
    engine::testing::FrameDriver driver;

    // Builds an ingredient with the given number of cut lines and hooks its events to the
    // fixture's counters. The template argument chooses the view class; fields that a derived view
    // adds are left to the test.
    template <class T = IngredientCutView>
    T& MakeIngredient(int lines) {
        GameObject* root = GameObject::Create("Ingredient");
        auto* view = root->AddComponent<T>();
        AddSeries(*root, lines, view->_leftSideCutStages, view->_rightSideCutStages, view->_cutColliders);
        view->_fullObject = GameObject::Create("Whole", root->transform());
        view->_fullOnDesk = Picture("OnBoard", root->transform());
        view->_leftSideRoot = GameObject::Create("LeftRoot", root->transform());
        // The two widths that SetCutCollidersMinSize and SetCutCollidersMaxSize give the lines.
        view->_colliderXRange = {0.3f, 0.8f};
        view->Clicked.Add([this](IngredientCutView*) { ++clicks; });
        view->Sliced.Add([this](IngredientCutView*) { ++sliced; });
        view->HalfSliced.Add([this] { ++halves; });
        // The fields must be filled before this frame, since Start runs in it and finds the lines
        // it has to switch off.
        driver.Step();  // Start
        return *view;
    }
    static void Click(IngredientCutView& view) {
        engine::PointerEventData data;
        // Calls the handler directly, so neither a camera nor a hit test takes part.
        view.OnPointerClick(data);
    }
    // Runs the task to its end; the frames it took.
    int RunToEnd(engine::Task<>& task) {
        int frames = 0;
        // The limit of 600 frames, ten seconds, makes a task that never ends fail the check below
        // instead of hanging the run.
        while (!task.IsCompleted() && frames < 600) {
            driver.Step();
            ++frames;
        }
        EXPECT_TRUE(task.IsCompleted());
        return frames;
    }

    int clicks = 0;
    int sliced = 0;
    int halves = 0;
};

TEST_F(CutStageViewsTest, AnIngredientWithOneLineIsCutOnceThenSlicedInTheNextFrameAndHeedsNoClicks) {
    IngredientCutView& view = MakeIngredient(1);
    EXPECT_FALSE(view.CutColliders()[0]->enabled()) << "lines are off until the ingredient is on the board";
    view.SetOnBoardStage();
    EXPECT_TRUE(view.CutColliders()[0]->enabled());
    EXPECT_FALSE(view._fullObject->activeSelf());
    EXPECT_TRUE(view._fullOnDesk->activeSelf());
    Click(view);
    EXPECT_EQ(clicks, 0) << "the first cut takes the knife";

    // The arguments are the delay before the cut shows, in seconds, and an empty cancellation
    // token.
    engine::Task<> cut = view.PlayCutAnimationAsync(0.2f, {});
    EXPECT_FALSE(view.CutColliders()[0]->enabled()) << "off at once: the knife cannot start a second cut";
    RunToEnd(cut);
    EXPECT_EQ(view.StageIndex(), 1);
    EXPECT_TRUE(view._leftSideCutStages[0]->activeSelf());
    EXPECT_TRUE(view._rightSideCutStages[0]->activeSelf());
    EXPECT_FALSE(view._fullOnDesk->activeSelf());
    // The cut has ended but Sliced has not been raised yet; it comes with the next frame, stepped
    // below.
    EXPECT_EQ(sliced, 0);
    engine::Transform* none = nullptr;
    EXPECT_FALSE(view.TryGetCutTransform(none));
    EXPECT_FALSE(view.IsTouching(view.CutColliders()[0].get()));
    Click(view);
    EXPECT_EQ(clicks, 0) << "no line is left to cut";
    driver.Step();
    EXPECT_EQ(sliced, 1);
    // Some idle frames to show that Sliced is raised once and not again in later frames.
    driver.Step(5);
    EXPECT_EQ(sliced, 1);
    EXPECT_TRUE(view.IsSliced());
}

TEST_F(CutStageViewsTest, AfterTheFirstCutClicksAreHeardAndOnlyTheCurrentLineTouchesTheBlade) {
    IngredientCutView& view = MakeIngredient(3);
    view.SetOnBoardStage();
    GameObject* blade = GameObject::Create("Blade");
    auto* bladeBox = blade->AddComponent<engine::BoxCollider2D>();
    bladeBox->size = {0.1f, 1.0f};
    EXPECT_TRUE(view.IsTouching(bladeBox));
    blade->transform()->SetPosition({1.0f, 0.0f, 0.0f});
    EXPECT_FALSE(view.IsTouching(bladeBox)) << "line 1 is not the current one yet";

    engine::Task<> cut = view.PlayCutAnimationAsync(0.0f, {});
    RunToEnd(cut);
    EXPECT_TRUE(view.IsTouching(bladeBox));
    Click(view);
    EXPECT_EQ(clicks, 1);
    EXPECT_NEAR(view.GetCutPosition().y, -view._yOffset, 1e-5f);
    EXPECT_NEAR(view.GetCutPosition().x, 1.0f, 1e-5f);

    view.SetCutCollidersMinSize();
    EXPECT_FLOAT_EQ(dynamic_cast<engine::BoxCollider2D&>(*view.CutColliders()[2]).size.x, 0.3f);
    view.SetCutCollidersMaxSize();
    EXPECT_FLOAT_EQ(dynamic_cast<engine::BoxCollider2D&>(*view.CutColliders()[2]).size.x, 0.8f);
    EXPECT_FLOAT_EQ(dynamic_cast<engine::BoxCollider2D&>(*view.CutColliders()[2]).size.y, 2.0f);
}

TEST_F(CutStageViewsTest, ADoubleCutIngredientTurnsAfterItsFirstSeriesAndItsSecondSeriesStartsAgainWithTheKnife) {
    auto& view = MakeIngredient<DoubleCutIngredientView>(2);
    // The turn comes with the second cut, which is also the last of the two-line first series.
    view._turningStage = 2;
    AddSeries(*view.gameObject(), 2, view._leftSideCutSecondStages, view._rightSideCutSecondStages,
              view._cutSecondColliders);
    // These lines were added after Start had run, so they are switched off by hand to match a
    // template that has them off.
    for (const auto& line : view._cutSecondColliders) line->SetEnabled(false);
    view._partsFirstStage = GameObject::Create("PartsA", view.transform());
    view._partsSecondStage = Picture("PartsB", view.transform());
    view.SetOnBoardStage();

    engine::Task<> first = view.PlayCutAnimationAsync(0.0f, {});
    RunToEnd(first);
    EXPECT_EQ(halves, 0);
    float zAtTurn = -1.0f;
    // Reads the angle inside the event, the one moment that shows whether the turn had begun; -1
    // would mean the handler was never called.
    view.HalfSliced.Add([&] { zAtTurn = view.transform()->eulerAngles().z; });
    engine::Task<> second = view.PlayCutAnimationAsync(0.0f, {});
    // Steps until the event instead of to the end of the task, so the state between the event and
    // the turn can be checked.
    int frames = 0;
    while (halves == 0 && frames++ < 120) driver.Step();
    EXPECT_EQ(halves, 1);
    EXPECT_NEAR(zAtTurn, 0.0f, 1e-3f) << "HalfSliced comes before the turn";
    EXPECT_FALSE(second.IsCompleted()) << "the cut ends only after the turn";
    EXPECT_FALSE(view._partsFirstStage->activeSelf());
    EXPECT_TRUE(view._partsSecondStage->activeSelf());
    RunToEnd(second);
    // A quarter turn clockwise: -90 degrees is reported as 270.
    EXPECT_NEAR(view.transform()->eulerAngles().z, 270.0f, 0.5f);
    EXPECT_TRUE(view.InSecondSeries());
    // The index counts within a series, so it starts again at 0 and clicks are ignored until the
    // knife has made the first cut.
    EXPECT_EQ(view.StageIndex(), 0);
    EXPECT_TRUE(view._cutSecondColliders[0]->enabled());
    EXPECT_FALSE(view._cutSecondColliders[1]->enabled()) << "the template's state until it is current";
    Click(view);
    EXPECT_EQ(clicks, 0) << "the second series begins with the knife";
    // After the last cut of the first series the ingredient is half done, so no Sliced may follow,
    // unlike with a single series.
    driver.Step(3);
    EXPECT_EQ(sliced, 0);

    for (int i = 0; i < 2; ++i) {
        engine::Task<> cut = view.PlayCutAnimationAsync(0.0f, {});
        RunToEnd(cut);
    }
    EXPECT_FALSE(view._partsSecondStage->activeSelf());
    // As with a plain ingredient, Sliced comes one frame after the last cut.
    driver.Step();
    EXPECT_EQ(sliced, 1);
}

TEST_F(CutStageViewsTest, AMissingPictureOrALineThatIsNoBoxIsLoggedAndTheRestStillWorks) {
    driver.logs().ExpectErrors();
    IngredientCutView& view = MakeIngredient(2);
    GameObject* round = GameObject::Create("RoundLine", view.transform());
    // A circle has no width to set. Sizing logs it by its object's name and still gives the boxes
    // their 0.6.
    view._cutColliders.emplace_back(round->AddComponent<engine::CircleCollider2D>());
    view.SetCutColliderSizes(0.6f);
    EXPECT_TRUE(driver.logs().Contains(engine::LogType::Error, "RoundLine"));
    EXPECT_FLOAT_EQ(dynamic_cast<engine::BoxCollider2D&>(*view.CutColliders()[1]).size.x, 0.6f);

    // There are pictures for two steps, so step 5 has none: it is logged and nothing is shown.
    view.SetActiveState(5);
    EXPECT_TRUE(driver.logs().Contains(engine::LogType::Error, "cut step 5"));
    for (const auto& picture : view._leftSideCutStages) EXPECT_FALSE(picture->activeSelf());
}

TEST_F(CutStageViewsTest, TheBoardComesInInItsOwnTimeRisesThenDropsAndMovesLeftForTheBasil) {
    GameObject* root = GameObject::Create("Board");
    // Starts to the right of its resting place at x 0, so the appearance is a move along x.
    root->transform()->SetPosition({19.2f, 0.0f, 0.0f});
    auto* board = root->AddComponent<ViewCutStage>();
    // Differs clearly from the appearance's own time, so the frame counts tell the two apart: 36
    // frames are 0.6 s, while the move to the left uses this value, 5 s or 300 frames.
    board->_duration = 5.0f;
    engine::Task<> appear = board->PlayAppearAnimationAsync({});
    EXPECT_EQ(RunToEnd(appear), 36) << "0.6 s, whatever _duration says";
    EXPECT_FLOAT_EQ(root->transform()->position().x, 0.0f);

    engine::Task<> left = board->PlayMovingBoardToLeft({});
    EXPECT_EQ(RunToEnd(left), 300);
    EXPECT_FLOAT_EQ(root->transform()->position().x, board->_basilBoardXPosition);

    engine::Task<> out = board->PlayDisappearAnimationAsync({});
    float highest = 0.0f;
    // The end position alone would not show the rise, so the highest y of all frames is kept. The
    // fields compared below have X in their names but hold heights.
    while (!out.IsCompleted()) {
        driver.Step();
        highest = std::max(highest, root->transform()->position().y);
    }
    EXPECT_NEAR(highest, board->_bounceXPostion, 1e-4f);
    EXPECT_FLOAT_EQ(root->transform()->position().y, board->_hideXPosition);
}

TEST_F(CutStageViewsTest, TheKnifesStrokeIsItsMoveAndItsClipAndItsDelayIsHalfTheClipAfterTheMove) {
    GameObject* root = GameObject::Create("Knife");
    auto* animator = root->AddComponent<engine::Animator>();
    auto controller = engine::RuntimeAnimatorController::Create("Knife");
    controller->AddState("Idle");
    controller->AddState(Knife::CutStateName, engine::AnimationClip::Create(Knife::CutStateName, 0.5f));
    animator->SetRuntimeAnimatorController(controller);
    auto* knife = root->AddComponent<Knife>();
    knife->_animator = animator;
    // Start runs in this frame, after the animator and its controller are in place, and the delay
    // is read after it.
    driver.Step();
    // Half of the 0.5 s clip plus the 0.2 s move: 0.25 + 0.2 = 0.45 s.
    EXPECT_FLOAT_EQ(knife->DelayBeforeCut(), 0.5f * 0.5f + 0.2f);
    engine::Task<> stroke = knife->PlayCutAnimationAsync({1.0f, 2.0f}, {});
    // Checked before any frame is stepped: the cut state is entered by the call, not after the
    // move.
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).shortNameHash == engine::Animator::StringToHash(Knife::CutStateName));
    // At 60 frames a second that is 12 + 30 = 42 frames; one more or less is allowed for rounding
    // at the joins.
    EXPECT_NEAR(RunToEnd(stroke), 42, 1) << "0.2 s of move and 0.5 s of clip";
    EXPECT_FLOAT_EQ(root->transform()->position().x, 1.0f);
}

TEST_F(CutStageViewsTest, AKnifeWithoutItsCutClipIsLoggedAndCutsWithItsMoveAlone) {
    driver.logs().ExpectErrors();
    // This knife has no animator at all, so no clip can be found; the error naming the missing
    // state appears once Start has run.
    auto* knife = GameObject::Create("Knife")->AddComponent<Knife>();
    driver.Step();
    EXPECT_TRUE(driver.logs().Contains(engine::LogType::Error, Knife::CutStateName));
    engine::Task<> stroke = knife->PlayCutAnimationAsync({1.0f, 0.0f}, {});
    // The move alone takes 0.2 s, about 12 frames, with no wait for a clip.
    EXPECT_NEAR(RunToEnd(stroke), 13, 1);
}

// The switch reaches every collider on the knife's active objects when it
// started, also one that was off then; none on an object inactive then.
TEST_F(CutStageViewsTest, TheKnifesCollidersAreEveryColliderOnItsActiveObjectsAtItsStart) {
    driver.logs().ExpectErrors();  // no cut clip
    GameObject* root = GameObject::Create("Knife");
    auto* handle = root->AddComponent<engine::BoxCollider2D>();
    auto* blade = GameObject::Create("Blade", root->transform())->AddComponent<engine::BoxCollider2D>();
    blade->SetEnabled(false);
    GameObject* hidden = GameObject::Create("Hidden", root->transform());
    auto* unseen = hidden->AddComponent<engine::CircleCollider2D>();
    // Off beforehand, so that staying off after SetActiveAllColliders(true) shows the knife did
    // not pick it up.
    unseen->SetEnabled(false);
    hidden->SetActive(false);
    auto* knife = root->AddComponent<Knife>();
    driver.Step();

    knife->SetActiveAllColliders(true);
    EXPECT_TRUE(handle->enabled());
    EXPECT_TRUE(blade->enabled()) << "off at the start, still the knife's";
    EXPECT_FALSE(unseen->enabled()) << "on an object inactive at the start";
    knife->SetActiveAllColliders(false);
    EXPECT_FALSE(handle->enabled());
    EXPECT_FALSE(blade->enabled());
}

// Laid as a sauce ingredient from a frame's start, the leaf is still seen in
// that frame and gone in the next.
TEST_F(CutStageViewsTest, ALeafLaidAsASauceIngredientGoesAwayOneFrameLater) {
    // Makes the call from its own Start, so that it falls inside a frame's update, as in play, and
    // not between two steps. The task is kept in a member so that it lives as long as the object.
    struct Layer : engine::MonoBehaviour {
        BasilLeaf* leaf = nullptr;
        engine::Task<> landing;
        void Start() override { landing = leaf->SetIngredientAsync({}); }
    };
    auto* leaf = GameObject::Create("Leaf")->AddComponent<BasilLeaf>();
    // Gets the leaf's own start over with first, so the frames counted below belong to the laying
    // alone.
    driver.Step();
    // The leaf is set after AddComponent but before the next step, which is when Start uses it.
    GameObject::Create("Layer")->AddComponent<Layer>()->leaf = leaf;
    driver.Step();
    EXPECT_TRUE(leaf->gameObject()->activeSelf()) << "not in the frame it was laid";
    driver.Step();
    EXPECT_FALSE(leaf->gameObject()->activeSelf());
}

TEST_F(CutStageViewsTest, TheBasilBranchLandsLeftOfTheZoneAndAPlateSlotItDoesNotHaveIsLogged) {
    driver.logs().ExpectErrors();
    GameObject* root = GameObject::Create("Basil");
    auto* basil = root->AddComponent<BasilHarvest>();
    basil->BasilBranch = Picture("Branch", root->transform());
    for (int i = 0; i < 2; ++i) basil->_leavesOnPlate.emplace_back(Picture("PlateLeaf", root->transform()));
    engine::Task<> land = basil->PlayBasilBranchAppearanceAnimationAsync({2.0f, 1.0f, 0.0f}, {});
    EXPECT_TRUE(basil->BasilBranch->activeSelf());
    RunToEnd(land);
    // The target's x was 2, so the branch stops 0.5 to the left of it, at the same height.
    EXPECT_FLOAT_EQ(basil->BasilBranch->transform()->position().x, 1.5f);
    EXPECT_FLOAT_EQ(basil->BasilBranch->transform()->position().y, 1.0f);

    // Plate slots are numbered from 1, so leaf 2 is the entry at index 1.
    basil->ShowLeafOnPlate(2);
    EXPECT_TRUE(basil->_leavesOnPlate[1]->activeSelf());
    basil->ShowLeafOnPlate(0);
    basil->ShowLeafOnPlate(3);
    // With two slots, 0 and 3 lie just outside the range on either side; each logs one error and
    // shows no leaf.
    EXPECT_EQ(driver.logs().Count(engine::LogType::Error), 2);
    EXPECT_FALSE(basil->_leavesOnPlate[0]->activeSelf());
}

}  // namespace
}  // namespace PizzaGame::Views::CutStage
