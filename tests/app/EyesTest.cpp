// What the child can see and hear: drawn sprites and UI graphics, where they are
// on the screen, the pictures they show, how a button looks, the sounds played.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Eyes.h"
#include "scenes/SceneParts.h"
#include "engine/audio/AudioLog.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/FrameDriver.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace runner {
namespace {

using namespace engine;

// Gives each test a screen and camera with easy numbers, so that expected pixels can be worked out
// by hand. A world point (x, y) lands at pixel (960 + 100x, 540 + 100y).
class EyesTest : public ::testing::Test {
protected:
    engine::testing::FrameDriver driver;

    EyesTest() {
        // The resolution is set before the camera is made, and the bounds expected below hold for
        // this size alone.
        Screen::SetResolution(1920, 1080);
        // 100 pixels per unit, the world origin at the centre of the screen.
        GameObject* go = GameObject::Create("camera");
        go->tag = Camera::MainCameraTag;
        go->transform()->SetPosition({0, 0, -10});
        // The orthographic size is half the visible height: 2 × 5.4 = 10.8 units over 1080 pixels.
        go->AddComponent<Camera>()->orthographicSize = 5.4f;
    }

    // A 2 × 2 unit sprite at `at` with a hidden child picture.
    SpriteRenderer* MakeSprite(const std::string& picture, const Vector3& at) {
        GameObject* go = GameObject::Create(picture);
        go->transform()->SetPosition(at);
        auto* renderer = go->AddComponent<SpriteRenderer>();
        renderer->SetSprite(Sprite::Create(picture, {2.0f, 2.0f}));
        GameObject* child = GameObject::Create("Extra", go->transform());
        child->AddComponent<SpriteRenderer>()->SetSprite(Sprite::Create("Extra_" + picture, {1.0f, 1.0f}));
        // The child starts inactive, so that a test can switch it on and see what one more picture
        // changes.
        child->SetActive(false);
        return renderer;
    }
};

// Each case changes one thing on a new sprite. Half transparent still counts as drawn, while zero
// alpha does not. At x = 20 the sprite's left edge is at pixel 960 + 1900 = 2860, beyond the 1920
// of the screen.
TEST_F(EyesTest, ASpriteIsSeenWhereItIsDrawnUnlessNothingOfItShows) {
    struct Case {
        const char* what;
        std::function<void(SpriteRenderer&)> change;
        bool drawn;
    };
    const Case cases[] = {
        {"as made", [](SpriteRenderer&) {}, true},
        {"renderer off", [](SpriteRenderer& r) { r.SetEnabled(false); }, false},
        {"transparent", [](SpriteRenderer& r) { r.SetColor(Color(1, 1, 1, 0)); }, false},
        {"half transparent", [](SpriteRenderer& r) { r.SetColor(Color(1, 1, 1, 0.5f)); }, true},
        {"no sprite", [](SpriteRenderer& r) { r.SetSprite(nullptr); }, false},
        {"object inactive", [](SpriteRenderer& r) { r.gameObject()->SetActive(false); }, false},
        {"off the screen", [](SpriteRenderer& r) { r.transform()->SetPosition({20, 0, 0}); }, false},
    };
    for (const Case& c : cases) {
        SpriteRenderer* sprite = MakeSprite("Ingredient_Egg", {1, 0, 0});
        c.change(*sprite);
        EXPECT_EQ(Eyes::Drawn(*sprite), c.drawn) << c.what;
        if (c.drawn) {
            auto bounds = Eyes::DrawnBounds(*sprite);
            ASSERT_TRUE(bounds) << c.what;
            // The sprite spans x from 0 to 2 and y from -1 to 1 in the world, so its left edge is
            // at 960, its bottom at 540 - 100 = 440, and both sides are 200 pixels. The hidden
            // child adds nothing.
            EXPECT_FLOAT_EQ(bounds->x, 960.0f);
            EXPECT_FLOAT_EQ(bounds->y, 440.0f);
            EXPECT_FLOAT_EQ(bounds->width, 200.0f);
            EXPECT_FLOAT_EQ(bounds->height, 200.0f);
        }
        // The sprite is destroyed and a frame stepped before the next case makes another of the
        // same name at the same place.
        Object::Destroy(sprite->gameObject());
        driver.Step();
    }
}

TEST_F(EyesTest, ThePicturesShownAreWhatTheChildKnowsAThingBy) {
    SpriteRenderer* sprite = MakeSprite("Ingredient_Egg", {0, 0, 0});
    sprite->SetEnabled(false);
    // A renderer that is off shows no picture, although its sprite is still set.
    EXPECT_EQ(Eyes::Picture(*sprite), "");
    sprite->SetEnabled(true);
    EXPECT_EQ(Eyes::Picture(*sprite), "Ingredient_Egg");

    // Both looks are taken while the child is hidden, to be compared with the looks after it
    // appears. The second one takes in just the pictures whose names start with the given text.
    const auto look = Eyes::LookOf(*sprite);
    const auto extras = Eyes::LookOf(*sprite, "Extra_");
    EXPECT_FALSE(Eyes::ShowsPicture(*sprite, "Extra_"));
    GameObject* extra = sprite->transform()->GetChild(0)->gameObject();
    extra->SetActive(true);
    EXPECT_NE(Eyes::LookOf(*sprite), look) << "a picture came";
    EXPECT_NE(Eyes::LookOf(*sprite, "Extra_"), extras);
    EXPECT_TRUE(Eyes::ShowsPicture(*sprite, "Extra_"));
    auto extraBounds = Eyes::DrawnBounds(*sprite, "Extra_");
    ASSERT_TRUE(extraBounds);
    // With the prefix the bounds cover the child alone: 1 unit is 100 pixels, not the 200 of its
    // parent.
    EXPECT_NEAR(extraBounds->width, 100.0f, 0.01f);
    sprite->SetSprite(Sprite::Create("Ingredient_Milk", {2.0f, 2.0f}));
    EXPECT_NE(Eyes::LookOf(*sprite, "Ingredient_"), Eyes::LookOf(*sprite, "Extra_"));
    // Taken after the sprite was swapped, so that the move is the one difference between this look
    // and the next.
    const auto milk = Eyes::LookOf(*sprite);
    sprite->transform()->SetPosition({1, 1, 0});
    EXPECT_EQ(Eyes::LookOf(*sprite), milk) << "the look is the pictures, not where they are";
}

// The child presses a button that looks pressable; a disabled look (the button or
// a group above it not interactable) or a button that is not drawn is not pressed.
TEST_F(EyesTest, AButtonIsPressedByItsLook) {
    // The two results are independent: a half faded button can be pressed but is not opaque, and a
    // button that is not interactable is opaque but cannot be pressed.
    struct Case {
        const char* what;
        std::function<void(Button&, CanvasGroup&)> change;
        bool pressable;
        bool opaque;
    };
    const Case cases[] = {
        {"as made", [](Button&, CanvasGroup&) {}, true, true},
        {"fading in", [](Button&, CanvasGroup& g) { g.alpha = 0.5f; }, true, false},
        {"not interactable", [](Button& b, CanvasGroup&) { b.interactable = false; }, false, true},
        {"group not interactable", [](Button&, CanvasGroup& g) { g.interactable = false; }, false, true},
        {"group faded out", [](Button&, CanvasGroup& g) { g.alpha = 0.0f; }, false, false},
        {"transparent",
         [](Button& b, CanvasGroup&) { b.GetComponent<Image>()->color = Color(1, 1, 1, 0); }, false, false},
        {"inactive", [](Button& b, CanvasGroup&) { b.gameObject()->SetActive(false); }, false, false},
    };
    for (const Case& c : cases) {
        GameObject* canvas = Content::SceneParts::CreateOverlayCanvas("canvas", 1);
        auto* group = canvas->AddComponent<CanvasGroup>();
        Button* button = Content::SceneParts::CreateButton("Button", canvas->transform(), {0.5f, 0.5f}, {0, 0},
                                                           {200, 200}, Color::white);
        // One frame runs on the new canvas before the case changes it, so the button is already
        // laid out when it is looked at.
        driver.Step();
        c.change(*button, *group);
        EXPECT_EQ(Eyes::CanPress(button), c.pressable) << c.what;
        EXPECT_EQ(Eyes::DrawnOpaque(*button), c.opaque) << c.what;
        if (c.pressable) {
            auto centre = Eyes::DrawnCentre(*button);
            ASSERT_TRUE(centre);
            // The button is anchored at (0.5, 0.5) with no offset, so its centre is that of the
            // 1920 × 1080 screen, within a pixel.
            EXPECT_NEAR(centre->x, 960.0f, 1.0f);
            EXPECT_NEAR(centre->y, 540.0f, 1.0f);
        }
        Object::Destroy(canvas);
        driver.Step();
    }
}

TEST_F(EyesTest, TheChildHearsSoundsThatStartedSinceAFrame) {
    // A few frames pass first, so that the frame before the current one is a real frame too.
    driver.Step(3);
    const int now = Time::frameCount;
    AudioLog::Record({AudioEventKind::Play, "pizza", "PizzaEating", "Sfx", 1.0f, now - 1, 0.0f});
    AudioLog::Record({AudioEventKind::Stop, "pan", "PanHissing", "Sfx", 1.0f, now, 0.0f});
    // The frame given is included in the search: the play at now - 1 is too early for now but is
    // found from now - 1. The text may be any part of the clip's name, as "Eating" is of
    // "PizzaEating".
    EXPECT_FALSE(Eyes::HeardSince(now)) << "a stop is not a sound starting";
    EXPECT_TRUE(Eyes::HeardSince(now - 1));
    EXPECT_TRUE(Eyes::HeardSince(now - 1, "Eating"));
    EXPECT_FALSE(Eyes::HeardSince(now - 1, "Hissing"));
    // The stop of the same clip did not count, but a one-shot does.
    AudioLog::Record({AudioEventKind::OneShot, "pan", "PanHissing", "Sfx", 1.0f, now, 0.0f});
    EXPECT_TRUE(Eyes::HeardSince(now, "Hissing"));
}

}  // namespace
}  // namespace runner
