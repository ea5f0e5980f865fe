/*
 * Checks the kitchen backdrop: which of its views is shown, how its parts move between table, oven
 * and plate, and how long the baking lasts. The tests instantiate a template built in code, with
 * or without the plate, under a common scope object. Moves and baking return tasks that advance as
 * the driver steps frames, 60 to the second, and take their cancellation from the fixture's token
 * source. Which part a move acts on depends on the view enabled before it.
 */
#include "Runtime/Views/BackgroundAddition.h"

#include <gtest/gtest.h>

#include "Runtime/Models/GameBackgroundModel.h"
#include "engine/async/CancellationTokenSource.h"
#include "engine/render/RuntimeAnimatorController.h"
#include "engine/scene/Prefab.h"
#include "engine/testing/FrameDriver.h"
#include "engine/testing/VectorAssertions.h"

namespace PizzaGame::Views {
namespace {

using engine::Vector3;
using engine::testing::Near;

// A backdrop template: front, top-down and plate views, a moving part, a baking
// animator with its two triggers and a 1 s baking clip, the end particles.
engine::Prefab BackdropTemplate(bool withPlate) {
    // The flag is captured by value because the prefab keeps this function after BackdropTemplate
    // has returned.
    return engine::Prefab("Backdrop", [withPlate](engine::GameObject& root) {
        auto child = [&](const char* name) { return engine::GameObject::Create(name, root.transform()); };
        engine::GameObject* front = child("front");
        engine::GameObject* topDown = child("top down");
        engine::GameObject* moving = child("moving");
        engine::GameObject* particles = child("particles");
        // Starts inactive so that the baking test can see ShowEndGameParticle switch it on.
        particles->SetActive(false);
        auto controller = engine::RuntimeAnimatorController::Create("Baking");
        // The controller gets one state and no transitions, so nothing consumes a fired trigger
        // and the baking test can read it back with GetBool.
        controller->AddState("Idle");
        controller->AddParameter("Baking", engine::AnimatorControllerParameterType::Trigger);
        controller->AddParameter("Disable", engine::AnimatorControllerParameterType::Trigger);
        auto* animator = child("oven")->AddComponent<engine::Animator>();
        animator->SetRuntimeAnimatorController(controller);

        Background* background = nullptr;
        if (withPlate) {
            auto* addition = root.AddComponent<BackgroundAddition>();
            engine::GameObject* plate = child("plate");
            plate->SetActive(false);
            addition->_topDownStageBackgroundWithPlate = plate;
            addition->_moveToPlatePostion = {0, -4, 0};
            // The plate variant is handled through its base type from here on, so the shared
            // fields below are filled in one place for both variants.
            background = addition;
        } else {
            background = root.AddComponent<Background>();
        }
        background->_frontStageBackground = front;
        background->_topDownStageBackground = topDown;
        background->_targetToMove = moving->transform();
        // The oven lies 10 units from the table along x, so in a linear move the x position is ten
        // times the share of the time gone.
        background->_tablePostion = {0, 0, 0};
        background->_moveToBakePostion = {10, 0, 0};
        background->_endGameParicle = particles;
        background->_bakingAnimator = animator;
        background->_bakingClip = engine::AnimationClip::Create("Bake", 1.0f);
    });
}

class BackgroundTest : public ::testing::Test {
protected:
    engine::testing::FrameDriver driver;
    engine::Transform* scope = engine::GameObject::Create("scope")->transform();
    engine::CancellationTokenSource source;
};

TEST_F(BackgroundTest, TheModelKeepsTheBackdropCreatedLastAndLeavesTheEarlierOne) {
    Models::GameBackgroundModel model;
    EXPECT_FALSE(model.BackgroundView);
    engine::Prefab backdrop = BackdropTemplate(false);
    model.CreateBackground(backdrop, scope);
    Background* first = model.BackgroundView.get();
    model.CreateBackground(backdrop, scope);
    // Both backdrops are still under the scope: the model points to the newer one but does not
    // destroy the older, which stays until its parent goes or someone removes it.
    EXPECT_EQ(scope->childCount(), 2);
    EXPECT_NE(model.BackgroundView.get(), first);
    EXPECT_EQ(model.BackgroundView->transform()->parent(), scope);
}

TEST_F(BackgroundTest, ViewsSwitchBetweenFrontTopDownAndPlate) {
    auto* background = engine::Instantiate<BackgroundAddition>(BackdropTemplate(true), scope);
    background->EnableTopDownBackground();
    EXPECT_FALSE(background->_frontStageBackground->activeSelf());
    EXPECT_TRUE(background->_topDownStageBackground->activeSelf());
    background->EnableFrontBackground();
    EXPECT_TRUE(background->_frontStageBackground->activeSelf());
    EXPECT_FALSE(background->_topDownStageBackground->activeSelf());
    // Called from the front view, so this also shows that the plate view hides whichever view was
    // on.
    background->EnableTopDownBackgroundWithPlate();
    EXPECT_FALSE(background->_frontStageBackground->activeSelf());
    EXPECT_FALSE(background->_topDownStageBackground->activeSelf());
    EXPECT_TRUE(background->_topDownStageBackgroundWithPlate->activeSelf());
}

TEST_F(BackgroundTest, MovesAreLinearAndAfterThePlateViewTheyMoveThePlate) {
    auto* background = engine::Instantiate<BackgroundAddition>(BackdropTemplate(true), scope);
    engine::Transform* moving = background->_targetToMove.get();
    engine::Task<> toOven = background->MoveToBakeAsync(source.Token(), 1.0f);
    // Fifteen of 60 frames are a quarter of the move, 2.5 of 10 units; easing would give another
    // value. The 45 frames below complete it.
    driver.Step(15);
    EXPECT_NEAR(moving->position().x, 2.5f, 0.001f) << "a quarter of the way after a quarter of the time";
    driver.Step(45);
    EXPECT_TRUE(toOven.IsCompletedSuccessfully());

    // This switch redirects the moves that follow: from here the plate object travels, and the
    // part moved to the oven is left alone.
    background->EnableTopDownBackgroundWithPlate();
    engine::Task<> toPlate = background->MoveToPlateAsync(source.Token(), 0.5f);
    driver.Step(30);
    EXPECT_TRUE(toPlate.IsCompletedSuccessfully());
    EXPECT_TRUE(Near(background->_topDownStageBackgroundWithPlate->transform()->position(), {0, -4, 0}));
    // Back to the table position, which is the same for the plate as for the moving part.
    engine::Task<> toTable = background->MoveToTableAsync(source.Token(), 0.5f);
    driver.Step(30);
    EXPECT_TRUE(Near(background->_topDownStageBackgroundWithPlate->transform()->position(), {0, 0, 0}));
    EXPECT_TRUE(Near(moving->position(), {10, 0, 0})) << "the part moved before stays at the oven";
}

TEST_F(BackgroundTest, CancellingAMoveLeavesThePartWhereItWas) {
    auto* background = engine::Instantiate<Background>(BackdropTemplate(false), scope);
    engine::Task<> toOven = background->MoveToBakeAsync(source.Token(), 1.0f);
    driver.Step(30);
    source.Cancel();
    EXPECT_TRUE(toOven.IsCanceled());
    // Long enough for the rest of the move twice over, so a tween that survived the cancel would
    // reach 10 instead of staying at the halfway 5.
    driver.Step(60);
    EXPECT_NEAR(background->_targetToMove->position().x, 5.0f, 0.001f);
}

TEST_F(BackgroundTest, BakingFiresItsTriggerAndLastsAsLongAsTheClip) {
    auto* background = engine::Instantiate<Background>(BackdropTemplate(false), scope);
    engine::Task<> baking = background->PlayBakingAnimationAsync(source.Token());
    // The trigger is set by the call itself, before any frame has run.
    EXPECT_TRUE(background->_bakingAnimator->GetBool("Baking"));
    // The 1 s clip is 60 frames: still baking after 59, done after one more.
    driver.Step(59);
    EXPECT_FALSE(baking.IsCompleted());
    driver.Step();
    EXPECT_TRUE(baking.IsCompletedSuccessfully());

    background->DisableBakeAnimation();
    EXPECT_TRUE(background->_bakingAnimator->GetBool("Disable"));
    background->ShowEndGameParticle();
    EXPECT_TRUE(background->_endGameParicle->activeSelf());
}

}  // namespace
}  // namespace PizzaGame::Views
