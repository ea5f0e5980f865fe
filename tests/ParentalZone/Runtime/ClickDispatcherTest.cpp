/*
 * Covers the tap sound of buttons and the camera of a canvas. The dispatcher gathers the buttons
 * below its object into a list, and while it is enabled a click on one of them reaches the shared
 * AudioPlayer. The tests see the result in the engine's audio log, where a tap is a one-shot of
 * the clip named Tap. Objects are built inactive and switched on last, so that components wake
 * with their fields and siblings in place.
 */
#include "ParentalZone/Runtime/ClickDispatcher.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ParentalZone/Runtime/AudioPlayer.h"
#include "ParentalZone/Runtime/CanvasCameraSetter.h"
#include "ParentalZoneFixtures.h"
#include "engine/audio/AudioLog.h"
#include "engine/render/Camera.h"
#include "engine/testing/FrameDriver.h"

namespace PizzaGame::ParentalZone {
namespace {

using Testing::MakeButton;

// Counts over the whole log, so a test's numbers hold only if the log has no taps when the test
// begins.
int TapsPlayed() {
    int taps = 0;
    for (const engine::AudioEvent& event : engine::AudioLog::Events())
        if (event.kind == engine::AudioEventKind::OneShot && event.clip == "Tap") ++taps;
    return taps;
}

struct ClickDispatcherTest : ::testing::Test {
    engine::testing::FrameDriver driver;
    engine::GameObject* root = engine::GameObject::Create<engine::RectTransform>("Area");
    ClickDispatcher* dispatcher = nullptr;

    ClickDispatcherTest() {
        // The player is inactive while AudioPlayer is added, which lets the clip be set before the
        // component wakes. The AudioSource is already there by then.
        engine::GameObject* player = engine::GameObject::Create("Player");
        player->AddComponent<engine::AudioSource>();
        player->SetActive(false);
        player->AddComponent<AudioPlayer>()->_tapSound = engine::AudioClip::OfLength("Tap", 0.1f);
        player->SetActive(true);
        // The dispatcher must not be enabled yet: each test first adds its buttons and collects
        // them.
        root->SetActive(false);
        dispatcher = root->AddComponent<ClickDispatcher>();
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& button : dispatcher->Buttons()) names.push_back(button->gameObject()->name);
        return names;
    }
};

TEST_F(ClickDispatcherTest, CollectsChildButtonsDeepestFirstWithoutItsOwn) {
    root->AddComponent<engine::Image>();
    root->AddComponent<engine::Button>();
    // Inner lies inside Panel and comes before it in the list, while Second follows as the next
    // child of the root. The root's own button is left out.
    engine::Button* panel = MakeButton("Panel", root->transform());
    MakeButton("Inner", panel->transform());
    MakeButton("Second", root->transform());
    dispatcher->FindButtonsInChildren();
    EXPECT_EQ(Names(), (std::vector<std::string>{"Inner", "Panel", "Second"}));
}

TEST_F(ClickDispatcherTest, EveryListedButtonPlaysTheTapWhileEnabledAndGoneButtonsAreSkipped) {
    engine::Button* first = MakeButton("First", root->transform());
    engine::Button* gone = MakeButton("Gone", root->transform());
    dispatcher->FindButtonsInChildren();
    // The button is destroyed between collecting and enabling, so the list still has its entry
    // when the dispatcher is switched on. That entry must be passed over and First must still get
    // its sound.
    engine::Object::DestroyImmediate(gone->gameObject());
    root->SetActive(true);
    first->Press();
    EXPECT_EQ(TapsPlayed(), 1);
    root->SetActive(false);
    // The event is raised directly, without going through Press, so the unchanged count speaks for
    // the dispatcher and not for the button.
    first->onClick.Invoke();
    EXPECT_EQ(TapsPlayed(), 1) << "disabled: no tap";
}

TEST_F(ClickDispatcherTest, WithoutATapSoundATapPlaysNothing) {
    AudioPlayer::Instance()->_tapSound = nullptr;
    engine::Button* button = MakeButton("Button", root->transform());
    dispatcher->FindButtonsInChildren();
    root->SetActive(true);
    button->Press();
    EXPECT_EQ(TapsPlayed(), 0);
}

TEST(CanvasCameraSetterTest, ACanvasWithoutACameraTakesTheMainOne) {
    engine::testing::FrameDriver driver;
    engine::GameObject* cameraObject = engine::GameObject::Create("Camera");
    // The tag is what makes this the main camera, so it is set along with the component before the
    // canvas wakes.
    cameraObject->tag = engine::Camera::MainCameraTag;
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    engine::GameObject* canvasObject = engine::GameObject::Create<engine::RectTransform>("Canvas");
    canvasObject->SetActive(false);
    auto* canvas = canvasObject->AddComponent<engine::Canvas>();
    canvasObject->AddComponent<CanvasCameraSetter>();
    canvasObject->SetActive(true);
    EXPECT_EQ(canvas->worldCamera.get(), camera);
}

}  // namespace
}  // namespace PizzaGame::ParentalZone
