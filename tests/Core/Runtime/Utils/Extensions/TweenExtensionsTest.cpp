/*
 * Checks awaiting a tween with a cancellation token, and rotation around a single axis. Time moves
 * on only through driver.Step, so the tests decide how far a tween has come when they cancel it or
 * read the transform.
 */
#include "Core/Runtime/Utils/Extensions/TweenExtensions.h"

#include <gtest/gtest.h>

#include "engine/async/CancellationTokenSource.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/FrameDriver.h"

namespace Core::Utils::Extensions {
namespace {

TEST(TweenExtensions, AwaitingFinishesWithTheTweenAndCancellingKillsItWhereItStands) {
    engine::testing::FrameDriver driver;
    auto* finished = engine::GameObject::Create("Finished")->transform();
    auto* stopped = engine::GameObject::Create("Stopped")->transform();
    engine::CancellationTokenSource source;
    bool earlierCallback = false;
    auto tween = engine::DOMove(finished, {1, 0, 0}, 0.5f);
    tween.OnComplete([&] { earlierCallback = true; });
    // The helper takes the tween's single completion callback for itself, so a callback set
    // earlier with OnComplete is lost.
    auto completing = TweenExtensions::AwaitForCompleteWithKilling(tween, source.Token());
    engine::CancellationTokenSource stopper;
    auto stopping = TweenExtensions::AwaitForCompleteWithKilling(engine::DOMove(stopped, {0, 1, 0}, 0.5f), stopper.Token());

    // Fifteen steps leave the half-second moves unfinished, so the cancellation strikes in
    // mid-flight.
    driver.Step(15);
    stopper.Cancel();
    // Canceled at once, without another step.
    EXPECT_TRUE(stopping.IsCanceled());
    const engine::Vector3 whereItStopped = stopped->position();
    driver.Step(15);
    EXPECT_TRUE(completing.IsCompletedSuccessfully());
    EXPECT_EQ(finished->position(), engine::Vector3(1, 0, 0));
    EXPECT_FALSE(earlierCallback);  // the completion callback was replaced
    EXPECT_GT(whereItStopped.y, 0.0f);
    EXPECT_LT(whereItStopped.y, 1.0f);
    // Fifteen more steps did not move it: the tween was killed, neither left running nor jumped to
    // its end.
    EXPECT_EQ(stopped->position(), whereItStopped);
}

TEST(TweenExtensions, RotatingOneAxisKeepsTheOtherTwoAngles) {
    engine::testing::FrameDriver driver;
    auto* dial = engine::GameObject::Create("Dial")->transform();
    dial->SetEulerAngles({10, 20, 30});
    auto tween = TweenExtensions::DORotateZ(dial, 90, 0.0f);
    driver.Step();
    EXPECT_NEAR(dial->eulerAngles().x, 10, 1e-3);
    EXPECT_NEAR(dial->eulerAngles().y, 20, 1e-3);
    EXPECT_NEAR(dial->eulerAngles().z, 90, 1e-3);
    TweenExtensions::DORotateX(dial, 45, 0.0f);
    driver.Step();
    EXPECT_NEAR(dial->eulerAngles().x, 45, 1e-3);
    // Z keeps the 90 from the first rotation, not the original 30, so the untouched angles are
    // those current at the second call.
    EXPECT_NEAR(dial->eulerAngles().z, 90, 1e-3);
}

}  // namespace
}  // namespace Core::Utils::Extensions
