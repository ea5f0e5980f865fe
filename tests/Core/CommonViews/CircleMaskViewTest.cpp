/*
 * Drives a circle mask view frame by frame and checks its timing, sounds and end state for show,
 * hide, cancel and destroy. The fixture builds a small scene with the masked objects and the
 * collider switched off. Tests then start a transition, step the driver until it ends or is
 * interrupted, and look at the switches, the mask scale and the audio log. Expected frame counts
 * follow from 60 frames per second, so 1.25 s is 75 frames.
 */
#include "Core/Runtime/CommonViews/CircleMaskView.h"

#include <gtest/gtest.h>

#include "engine/async/CancellationTokenSource.h"
#include "engine/audio/AudioLog.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/FrameDriver.h"

namespace Core::Runtime::CommonViews {
namespace {

using engine::Vector3;

class CircleMask : public ::testing::Test {
protected:
    CircleMask() {
        auto* root = engine::GameObject::Create("Transition");
        auto* mask = engine::GameObject::Create("Mask", root->transform());
        // This scale is the rest state: a hide or a cancel must bring back exactly 8, 8, 0, while
        // a completed show ends at zero.
        mask->transform()->SetLocalScale({8, 8, 0});
        first = engine::GameObject::Create("Veil", root->transform());
        second = engine::GameObject::Create("Stars", root->transform());
        // The objects and the collider start off, so a later MaskOn can only be true if the view
        // switched them on.
        first->SetActive(false);
        second->SetActive(false);
        collider = root->AddComponent<engine::BoxCollider2D>();
        collider->SetEnabled(false);
        auto* speaker = root->AddComponent<engine::AudioSource>();
        view = root->AddComponent<CircleMaskView>();
        CircleMaskView::Settings settings;
        settings.MaskTransform = mask->transform();
        settings.MaskObjects = {first, second};
        settings.Collider = collider;
        settings.ShowSound = engine::AudioClip::OfLength("whoosh-in", 1.0f);
        settings.HideSound = engine::AudioClip::OfLength("whoosh-out", 1.0f);
        settings.AudioSource = speaker;
        view->Configure(settings);
        maskTransform = mask->transform();
    }

    // MaskOn and MaskOff are not opposites: with only some of the three parts switched, both are
    // false, so a partial switch fails either expectation.
    bool MaskOn() const { return collider->enabled() && first->activeSelf() && second->activeSelf(); }
    bool MaskOff() const { return !collider->enabled() && !first->activeSelf() && !second->activeSelf(); }
    // The frame of the first one-shot of `clip`, or -1.
    static int OneShotFrame(const std::string& clip) {
        // The log is searched from its start, so an earlier play of the same clip hides a later
        // one.
        for (const auto& event : engine::AudioLog::Events())
            if (event.kind == engine::AudioEventKind::OneShot && event.clip == clip) return event.frame;
        return -1;
    }
    int FramesUntil(const engine::Task<>& task) {
        int frames = 0;
        // The cap turns a task that never ends into a count of 1000 instead of a hang; a task
        // already completed gives 0.
        while (!task.IsCompleted() && frames < 1000) {
            driver.Step();
            ++frames;
        }
        return frames;
    }

    engine::testing::FrameDriver driver;
    engine::GameObject* first = nullptr;
    engine::GameObject* second = nullptr;
    engine::BoxCollider2D* collider = nullptr;
    engine::Transform* maskTransform = nullptr;
    CircleMaskView* view = nullptr;
};

TEST_F(CircleMask, ShowTakesOneAndAQuarterSecondsWithItsSoundAfterPointThree) {
    auto show = view->ShowAsync({}, true);
    EXPECT_TRUE(MaskOn()) << "switched on at once";
    EXPECT_EQ(FramesUntil(show), 75) << "1 s of scaling and 0.25 s on";
    EXPECT_TRUE(show.IsCompletedSuccessfully());
    // 0.3 s at 60 frames per second is frame 18.
    EXPECT_EQ(OneShotFrame("whoosh-in"), 18) << "0.3 s after the call, while the scale tween runs";
    EXPECT_EQ(maskTransform->localScale(), Vector3(0, 0, 0));
    EXPECT_TRUE(MaskOn());
}

TEST_F(CircleMask, ShowWithoutSoundPlaysNothing) {
    auto show = view->ShowAsync({}, false);
    FramesUntil(show);
    EXPECT_EQ(OneShotFrame("whoosh-in"), -1);
}

TEST_F(CircleMask, HideWaitsATenthThenGrowsBackAndSwitchesOff) {
    auto show = view->ShowAsync({}, false);
    // The show has to finish first, leaving the mask at scale zero, so that the hide has the full
    // way to grow.
    FramesUntil(show);
    engine::AudioLog::Clear();
    const int start = driver.frame();
    auto hide = view->HideAsync({}, true);
    EXPECT_EQ(OneShotFrame("whoosh-out"), start) << "the hide sound plays at once";
    // 6 frames of waiting; the tween's first step takes the time of the frame the
    // wait ends in, so 48 steps of scaling end in frame 53.
    EXPECT_EQ(FramesUntil(hide), 53);
    EXPECT_TRUE(hide.IsCompletedSuccessfully());
    EXPECT_EQ(maskTransform->localScale(), Vector3(8, 8, 0));
    EXPECT_TRUE(MaskOff());
}

TEST_F(CircleMask, CancellingTheTokenOfACompletedShowResetsTheView) {
    engine::CancellationTokenSource source;
    auto show = view->ShowAsync(source.Token(), false);
    FramesUntil(show);
    ASSERT_TRUE(MaskOn());
    // Half a second passes after the show has completed, so the reset below proves that the view
    // still listens to the token.
    driver.Step(30);
    source.Cancel();
    EXPECT_TRUE(MaskOff());
    EXPECT_EQ(maskTransform->localScale(), Vector3(8, 8, 0));
}

TEST_F(CircleMask, CancellingDuringTheShowEndsItCanceledInTheRestState) {
    engine::CancellationTokenSource source;
    auto show = view->ShowAsync(source.Token(), true);
    driver.Step(10);
    source.Cancel();
    EXPECT_TRUE(show.IsCanceled());
    EXPECT_TRUE(MaskOff());
    EXPECT_EQ(maskTransform->localScale(), Vector3(8, 8, 0));
    // Frame 10 plus 30 goes well past frame 18, where the sound would have played, and gives a
    // surviving tween time to move the scale.
    driver.Step(30);
    EXPECT_EQ(OneShotFrame("whoosh-in"), -1) << "the pending sound was cancelled too";
    EXPECT_EQ(maskTransform->localScale(), Vector3(8, 8, 0));
}

TEST_F(CircleMask, DestroyingTheViewEndsItsTransitionAndALaterCancelIsHarmless) {
    engine::CancellationTokenSource source;
    auto show = view->ShowAsync(source.Token(), false);
    driver.Step(5);
    engine::Object::Destroy(view);
    driver.Step();
    EXPECT_TRUE(show.IsCanceled());
    source.Cancel();
}

}  // namespace
}  // namespace Core::Runtime::CommonViews
