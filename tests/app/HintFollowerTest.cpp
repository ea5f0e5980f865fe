// The dreamy child follows the hint hand while following it gets the game on,
// and gives up on a hand whose gestures change nothing it can see or hear.
#include "HintFollower.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>

#include "Transcript.h"
#include "engine/audio/AudioLog.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/FrameDriver.h"
#include "hints/HintExampleScenes.h"
#include "hints/Runtime/UsageExample/TestUsage.h"

namespace runner {
namespace {

using namespace engine;

const char* const kGivesUp = "doing what the hint hand showed changed nothing three times; child plays on its own";

// The hint library's example scene seen through a camera of 100 pixels per
// unit; its hand shows a drag, a tap and a path in turn, none of them twice in
// a row at the same place.
class HintFollowerTest : public ::testing::Test {
protected:
    engine::testing::FrameDriver driver;
    std::FILE* out = std::tmpfile();
    Transcript transcript{out, false};
    HintFollower follower{transcript};
    Hints::UsageExample::TestUsage* usage = nullptr;

    HintFollowerTest() {
        Screen::SetResolution(1920, 1080);
        Content::Hints::RegisterHintExampleScenes();
        SceneManager::LoadScene(Content::Hints::TestUsageScene);
        driver.Step();
        GameObject* camera = GameObject::Create("camera");
        camera->tag = Camera::MainCameraTag;
        camera->transform()->SetPosition({0, 0, -10});
        camera->AddComponent<Camera>()->orthographicSize = 5.4f;
        usage = Object::FindObjectOfType<Hints::UsageExample::TestUsage>();
    }
    ~HintFollowerTest() override { std::fclose(out); }

    // Showing `n` of the hand followed (or not): what FollowAsync gave.
    bool Follow(int n) {
        void (Hints::UsageExample::TestUsage::*const showings[])() = {
            &Hints::UsageExample::TestUsage::ShowDrag, &Hints::UsageExample::TestUsage::ShowTap,
            &Hints::UsageExample::TestUsage::MoveByPoints};
        (usage->*showings[n % 3])();
        Task<bool> following = follower.FollowAsync(30.0f, {});
        EXPECT_TRUE(driver.RunUntil([&] { return following.IsCompleted(); }, 60 * 60, "the child followed"));
        return following.Result();
    }
    std::string Said() {
        transcript.Flush();
        std::rewind(out);
        std::string text;
        char buffer[4096];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, out)) > 0;) text.append(buffer, n);
        return text;
    }
};

TEST_F(HintFollowerTest, TheChildGivesUpOnAHandWhoseGesturesChangeNothingAndOnlyThen) {
    struct Case {
        const char* answer;
        std::function<void(int)> afterGesture;  // what the game does after the child's gesture n
        bool givesUp;
    };
    const Case cases[] = {
        {"nothing", [](int) {}, true},
        {"a new picture",
         [](int n) {
             GameObject::Find("GreenCircle")
                 ->GetComponent<SpriteRenderer>()
                 ->SetSprite(Sprite::Create("Green_" + std::to_string(n), {1.0f, 1.0f}));
         },
         false},
        {"a sound",
         [](int) {
             AudioLog::Record(
                 {AudioEventKind::OneShot, "green", "Pop", "Sfx", 1.0f, Time::frameCount, Time::unscaledTime});
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        follower.Forget();
        const std::size_t before = Said().size();
        int followed = 0;
        while (followed < 6 && Follow(followed)) c.afterGesture(followed++);
        EXPECT_EQ(followed, c.givesUp ? 3 : 6) << Said();
        EXPECT_EQ(Said().find(kGivesUp, before) != std::string::npos, c.givesUp) << Said();
    }
}

}  // namespace
}  // namespace runner
