/*
 * Checks the scale bounce and the sliding background by stepping frames by hand and reading the
 * transform in between. The fixture's driver advances a sixtieth of a second a step, so each
 * expected position or scale follows from a frame count. Bounces are watched through the task that
 * ScaleAsync returns, background elements through IsMoving and the position of their target. The
 * last test moves from single elements to a view that starts and stops a list of them.
 */
#include <gtest/gtest.h>

#include "Core/Runtime/Utils/Transformations/AnimatedBackground/BackgroundElementsView.h"
#include "Core/Runtime/Utils/Transformations/Scaling/BounceScaler.h"
#include "engine/async/CancellationTokenSource.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/FrameDriver.h"

namespace Core::Utils::Transformations {
namespace {

using AnimatedBackground::AnimatedBackgroundElementView;
using AnimatedBackground::BackgroundElementsView;
using engine::Vector3;

class Transformations : public ::testing::Test {
protected:
    // Tweened values add up over many float steps, so they are compared within 1e-4 and not for
    // equality.
    static void ExpectNear(const Vector3& actual, const Vector3& expected) {
        EXPECT_NEAR(actual.x, expected.x, 1e-4f);
        EXPECT_NEAR(actual.y, expected.y, 1e-4f);
        EXPECT_NEAR(actual.z, expected.z, 1e-4f);
    }

    // The driver is declared before the target, so it exists by the time the object is created.
    engine::testing::FrameDriver driver;
    engine::Transform* target = engine::GameObject::Create("Cloud")->transform();
};

TEST_F(Transformations, ABounceIsEqualStepsAndASecondCallWhileItPlaysReturnsAtOnce) {
    Scaling::BounceScaler scaler(target);
    std::vector<Vector3> bounce = {{1.2f, 1.2f, 1}, {0.9f, 0.9f, 1}, {1, 1, 1}};
    auto play = scaler.ScaleAsync(bounce, 0.6f, engine::Ease::Linear, {});
    // Three scales share 0.6 s, so each takes 0.2 s or 12 frames: the first is reached at frame
    // 12, the second at 24, the third at 36.
    driver.Step(12);
    ExpectNear(target->localScale(), bounce[0]);
    // This call finds the first bounce still playing. Its task is complete on return, and the
    // scale of 5 never shows up in the later checks.
    auto second = scaler.ScaleAsync({{5, 5, 5}}, 1.0f, engine::Ease::Linear, {});
    EXPECT_TRUE(second.IsCompletedSuccessfully());
    driver.Step(12);
    ExpectNear(target->localScale(), bounce[1]);
    // This makes 35 frames, one short of the end, so that the next single step proves the task
    // completes on frame 36.
    driver.Step(11);
    EXPECT_FALSE(play.IsCompleted());
    driver.Step();
    EXPECT_TRUE(play.IsCompletedSuccessfully());
    ExpectNear(target->localScale(), bounce[2]);
}

TEST_F(Transformations, AnEmptyBounceCompletesWithoutScalingAndATokenKillsABounce) {
    Scaling::BounceScaler scaler(target);
    auto empty = scaler.ScaleAsync({}, 0.6f, engine::Ease::OutQuad, {});
    // With no scales to play there is no tween to wait for, and the 0.6 s duration does not count:
    // one frame is enough.
    driver.Step();
    EXPECT_TRUE(empty.IsCompletedSuccessfully());
    EXPECT_EQ(target->localScale(), Vector3(1, 1, 1));

    engine::CancellationTokenSource source;
    auto play = scaler.ScaleAsync({{2, 2, 2}}, 1.0f, engine::Ease::Linear, source.Token());
    // Thirty frames are half of the one second, so the cancel lands in the middle of the tween.
    // The scale then stays where it was, neither finished nor put back.
    driver.Step(30);
    source.Cancel();
    EXPECT_TRUE(play.IsCanceled());
    const Vector3 stopped = target->localScale();
    driver.Step(30);
    EXPECT_EQ(target->localScale(), stopped);
    auto next = scaler.ScaleAsync({{3, 3, 3}}, 0.1f, engine::Ease::Linear, {});
    EXPECT_FALSE(next.IsCompleted()) << "a killed bounce no longer blocks the next";
}

TEST_F(Transformations, AnElementHalfwayFinishesItsFirstLegInHalfTheTimeThenSlidesFullPasses) {
    auto* element = target->gameObject()->AddComponent<AnimatedBackgroundElementView>();
    element->SetTarget(target);
    element->SetInitialPosition({0, 0});
    element->SetEndPosition({10, 0});
    element->SetDuration(1.0f);
    // The target starts at 5 on a path from 0 to 10. Half the way is left, so the first leg gets
    // half of the second, 30 frames, and the speed equals that of a full pass: after 15 frames x
    // is 7.5.
    target->SetLocalPosition({5, 0, 0});
    element->Initialize();
    driver.Step(15);
    ExpectNear(target->localPosition(), {7.5f, 0, 0});
    driver.Step(15);  // the first leg ends and the element jumps back
    ExpectNear(target->localPosition(), {0, 0, 0});
    driver.Step(30);
    ExpectNear(target->localPosition(), {5, 0, 0});
    driver.Step(30);
    ExpectNear(target->localPosition(), {0, 0, 0});  // a full pass takes the whole second
    element->StopMove();
    driver.Step(10);
    ExpectNear(target->localPosition(), {0, 0, 0});
    EXPECT_FALSE(element->IsMoving());
}

TEST_F(Transformations, AnElementWithoutADefinedSpeedDoesNotMove) {
    struct Case {
        engine::Vector2 end;
        float duration;
    };
    // A path without length and a pass without time both leave the speed undefined. Initialize
    // must then start nothing, and the target keeps the position it was given, which lies on
    // neither end of the path.
    for (const Case& c : {Case{{0, 0}, 1.0f}, Case{{10, 0}, 0.0f}}) {
        auto* element = target->gameObject()->AddComponent<AnimatedBackgroundElementView>();
        element->SetTarget(target);
        element->SetEndPosition(c.end);
        element->SetDuration(c.duration);
        target->SetLocalPosition({3, 4, 0});
        element->Initialize();
        driver.Step(30);
        EXPECT_FALSE(element->IsMoving());
        EXPECT_EQ(target->localPosition(), Vector3(3, 4, 0));
    }
}

TEST_F(Transformations, ABackgroundStartsAndStopsAllItsElements) {
    auto* background = engine::GameObject::Create("Sky")->AddComponent<BackgroundElementsView>();
    // Before the list is set the view reports no elements, and setting the list alone changes that
    // answer. Movement starts only with Initialize.
    EXPECT_FALSE(background->HasAnimatedElements());
    std::vector<BackgroundElementsView::Element> elements;
    for (int i = 0; i < 2; ++i) {
        auto* cloud = engine::GameObject::Create("Cloud " + std::to_string(i));
        auto* element = cloud->AddComponent<AnimatedBackgroundElementView>();
        element->SetTarget(cloud->transform());
        element->SetEndPosition({4, 0});
        element->SetDuration(2.0f);
        elements.push_back(element);
    }
    background->SetBackgroundElementViews(elements);
    EXPECT_TRUE(background->HasAnimatedElements());
    background->Initialize();
    EXPECT_TRUE(elements[0]->IsMoving() && elements[1]->IsMoving());
    background->StopMove();
    EXPECT_FALSE(elements[0]->IsMoving() || elements[1]->IsMoving());
}

}  // namespace
}  // namespace Core::Utils::Transformations
