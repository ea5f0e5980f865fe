// The served pizza: its collider modes, the cut lines drawn one per cut with the
// callback before each, the touch index of its Tap, and the bites it feeds.
#include "Runtime/Views/FinalStage/PizzaTap.h"

#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Runtime/Views/FinalStage/FinalStageTestScene.h"
#include "Runtime/Views/FinalStage/PizzaBiteController.h"
#include "engine/device/Handheld.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/render/SpriteMask.h"
#include "engine/testing/FrameDriver.h"
#include "engine/testing/TouchDriver.h"
#include "engine/testing/VectorAssertions.h"

namespace PizzaGame::Views::FinalStage {
namespace {

using engine::Vector2;
using engine::Vector3;
using ::testing::ElementsAre;

// The members build in declaration order, so the driver stands before the fingers that step it.
// The pizza is left where it was created, and at 100 px per world unit its 3-unit colliders cover
// 300 px around the screen centre (960, 540).
class PizzaTapTest : public ::testing::Test {
protected:
    engine::testing::FrameDriver driver;
    engine::testing::TouchDriver fingers{driver};
    Views::MainCameraHolder* camera = Testing::MakeMainCamera();
    PizzaTap* pizza = MakePizza();
    std::vector<int> taps;

    // The handler writes to `taps`, which is declared after the pizza. Subscribing in the
    // constructor body is in time, because by then every member initialiser has run.
    PizzaTapTest() { pizza->Tap.Add([this](int index) { taps.push_back(index); }); }

    // Both colliders share one object and one radius, so a touch on the pizza lies inside both and
    // only their enabled flags tell the modes apart.
    static PizzaTap* MakePizza() {
        engine::GameObject* object = engine::GameObject::Create("Pizza");
        auto* tap = object->AddComponent<PizzaTap>();
        auto* decor = object->AddComponent<engine::CircleCollider2D>();
        auto* bite = object->AddComponent<engine::CircleCollider2D>();
        decor->radius = bite->radius = 3.0f;
        tap->_pizzaCollider = decor;
        tap->_tapCollider = bite;
        tap->_defaultPizzaSceneObject = engine::GameObject::Create("Raw", object->transform());
        tap->_bakePizzaSceneObject = engine::GameObject::Create("Baked", object->transform());
        tap->_cutUIRoot = engine::GameObject::Create<engine::RectTransform>("Lines", object->transform());
        tap->_cutSpriteVisualization = engine::GameObject::Create("Cut", object->transform());
        // The cut test depends on this number: four lines give four callbacks and four fills in a
        // row. Each starts at fill 0, so a full line at the end proves it was drawn.
        for (int i = 0; i < 4; ++i) {
            auto* line = engine::GameObject::Create<engine::RectTransform>("Line", tap->_cutUIRoot->transform())
                             ->AddComponent<engine::Image>();
            line->SetFillAmount(0.0f);
            tap->_cutUIVisualization.emplace_back(line);
        }
        // The baked look, the lines and the finished cut start hidden, so the tests that find them
        // shown have seen them switched on.
        tap->_bakePizzaSceneObject->SetActive(false);
        tap->_cutUIRoot->SetActive(false);
        tap->_cutSpriteVisualization->SetActive(false);
        return tap;
    }
};

TEST_F(PizzaTapTest, ColliderModesSwitchTheTapAndDecorCollidersAndBakingSwapsTheLooks) {
    struct Case {
        void (PizzaTap::*mode)();
        bool tap;
        bool decor;
    };
    // The order matters, since each mode starts from the state the one before it left. The decor
    // collider is on when EnableTapZone must turn it off, and the tap collider is on when
    // DisableTapZone must do the same.
    const Case cases[] = {{&PizzaTap::EnablePizzaCollider, false, true},
                          {&PizzaTap::EnableTapZone, true, false},
                          {&PizzaTap::DisableTapZone, false, false}};
    for (const Case& c : cases) {
        (pizza->*c.mode)();
        EXPECT_EQ(pizza->TapCollider()->enabled(), c.tap);
        EXPECT_EQ(pizza->PizzaCollider()->enabled(), c.decor);
    }
    pizza->BakePizza();
    EXPECT_TRUE(pizza->_bakePizzaSceneObject->activeSelf());
    EXPECT_FALSE(pizza->_defaultPizzaSceneObject->activeSelf());
    EXPECT_TRUE(pizza->_cutUIRoot->activeSelf());
}

TEST_F(PizzaTapTest, EachCutLineIsAnnouncedThenFilledOverTheDurationOneAfterAnother) {
    // Baking shows the root of the lines, so finding it hidden after the cut means the cut itself
    // put it away.
    pizza->BakePizza();
    std::vector<int> cutFrames;
    engine::Task<> cutting = pizza->ShowCutVisualizationAsync({}, 0.5f, [&] { cutFrames.push_back(driver.frame()); });
    const int start = driver.frame();
    ASSERT_TRUE(driver.RunUntil([&] { return cutting.IsCompleted(); }, 200));
    // The half second per line takes 30 frames. The first callback comes in the frame of the call,
    // the others as the line before is full, and the fourth line ends at 4 × 30 = 120 frames, well
    // inside the limit of 200.
    EXPECT_THAT(cutFrames, ElementsAre(start, start + 30, start + 60, start + 90));
    EXPECT_EQ(driver.frame() - start, 120);
    for (const auto& line : pizza->_cutUIVisualization) EXPECT_FLOAT_EQ(line->fillAmount(), 1.0f);
    EXPECT_FALSE(pizza->_cutUIRoot->activeSelf());
    EXPECT_TRUE(pizza->_cutSpriteVisualization->activeSelf());
}

TEST_F(PizzaTapTest, APressReportsTheNewestTouchAndAMouseReportsMinusOne) {
    pizza->EnableTapZone();
    fingers.Tap({960, 540});
    // This finger is 160 px above the centre and the next one 140 px to its right, so both are
    // within the 300 px of the collider. The first stays down while the second lands, which is why
    // the third report is 1.
    fingers.Press(0, {960, 700});
    fingers.Step();
    fingers.Press(1, {1100, 540});
    fingers.Step();
    // Both fingers are lifted before the mouse is used, so the -1 is reported with no touch on the
    // screen.
    fingers.Release(0);
    fingers.Release(1);
    fingers.Step(2);
    fingers.MousePress({960, 540});
    fingers.Step();
    fingers.MouseRelease();
    fingers.Step();
    EXPECT_THAT(taps, ElementsAre(0, 0, 1, -1));
}

TEST_F(PizzaTapTest, ABiteLandsAtTheTouchWithTheTemplatesTurnUnderTheHolderWithSoundAndVibration) {
    Testing::SoundsForViews sounds;
    engine::GameObject* holder = engine::GameObject::Create("Holder");
    holder->transform()->SetPosition({-1.5f, 0.0f, 0.0f});
    holder->transform()->SetLocalEulerAngles({0.0f, 0.0f, 30.0f});
    // The template is turned by 120 degrees and the holder by 30. A turn taken relative to the
    // holder would show as 150 in the world, so the 120 checked below means the template's turn is
    // kept as a world angle.
    const engine::Prefab bite("Bite", [](engine::GameObject& root) {
        root.transform()->SetLocalEulerAngles({0.0f, 0.0f, 120.0f});
        root.AddComponent<engine::SpriteMask>();
    });
    PizzaBiteController bites(camera->Value(), {bite}, holder->transform());
    sounds.container->Inject(bites);
    // These logs are reached through static calls and not through the fixture, so they are emptied
    // to leave only what the bite adds.
    engine::AudioLog::Clear();
    engine::Handheld::ClearVibrations();

    // The touch is 100 px right of the centre and 100 px above it, which makes (1, 1) in world
    // units. The holder's offset of -1.5 must not shift the bite.
    fingers.Press(0, {1060.0f, 640.0f});
    fingers.Step();
    bites.OnPizzaClick(0);
    // The finger is still down, but the mouse index makes no bite: one child, one clip and one
    // vibration remain the total of both calls.
    bites.OnPizzaClick(-1);
    ASSERT_EQ(holder->transform()->childCount(), 1);
    engine::Transform* mark = holder->transform()->GetChild(0);
    EXPECT_TRUE(engine::testing::Near(mark->position(), {1.0f, 1.0f, 0.0f}));
    EXPECT_NEAR(mark->eulerAngles().z, 120.0f, 0.01f);
    EXPECT_THAT(Testing::PlayedClips(), ElementsAre("PizzaEating"));
    EXPECT_THAT(engine::Handheld::Vibrations(), ElementsAre(engine::Vibration{0.2f, 1.0f, 1.0f}));
}

}  // namespace
}  // namespace PizzaGame::Views::FinalStage
