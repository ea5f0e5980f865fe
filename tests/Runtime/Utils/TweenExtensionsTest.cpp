/*
 * Checks the task that waits for a tween in its two endings, completion and cancellation. Both
 * tests start the same half-second move with a completion callback of the caller's own, then step
 * frames and compare the task, the tween and the target's position.
 */
#include "Runtime/Utils/TweenExtensions.h"

#include <gtest/gtest.h>

#include "engine/async/CancellationTokenSource.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/FrameDriver.h"
#include "engine/testing/VectorAssertions.h"
#include "engine/tween/TransformTweens.h"

namespace PizzaGame::Utils {
namespace {

using engine::testing::Near;

class AwaitForCompleteWithKillingTest : public ::testing::Test {
protected:
    engine::testing::FrameDriver driver;
    engine::Transform* target = engine::GameObject::Create("target")->transform();
};

TEST_F(AwaitForCompleteWithKillingTest, FinishesWithTheTweenAndLeavesTheCallersCompletionCallback) {
    bool completed = false;
    engine::Tweener move = engine::DOMoveX(target, 2.0f, 0.5f).OnComplete([&] { completed = true; });
    engine::CancellationTokenSource source;
    engine::Task<> wait = TweenExtensions::AwaitForCompleteWithKilling(move, source.Token());
    // Half a second is 30 frames, so after 29 the wait is still open and the next frame ends it.
    driver.Step(29);
    EXPECT_FALSE(wait.IsCompleted());
    driver.Step();
    EXPECT_TRUE(wait.IsCompletedSuccessfully());
    EXPECT_TRUE(completed);
    EXPECT_FLOAT_EQ(target->position().x, 2.0f);
}

TEST_F(AwaitForCompleteWithKillingTest, CancellingKillsTheTweenWhereItStandsAndEndsTheWait) {
    bool completed = false;
    engine::Tweener move = engine::DOMoveX(target, 2.0f, 0.5f).OnComplete([&] { completed = true; });
    engine::CancellationTokenSource source;
    engine::Task<> wait = TweenExtensions::AwaitForCompleteWithKilling(move, source.Token());
    driver.Step(10);
    float reached = target->position().x;
    source.Cancel();
    // No frame passes between the cancel and these checks, so cancelling has to act at once.
    EXPECT_TRUE(wait.IsCanceled());
    EXPECT_FALSE(move.IsActive());
    // Thirty more frames would carry a live tween past its end at 2; the position has to stay
    // where frame 10 left it.
    driver.Step(30);
    EXPECT_FLOAT_EQ(target->position().x, reached);
    EXPECT_FALSE(completed);
}

}  // namespace
}  // namespace PizzaGame::Utils
