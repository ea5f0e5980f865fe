// Pointers on the UI: what the canvases' raycasters hit, and buttons.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "UiFixtures.h"
#include "engine/input/EventSystem.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/testing/FrameDriver.h"
#include "engine/testing/TouchDriver.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;

// The click list comes first so that it outlives the objects whose listeners append to it. The
// driver precedes the touch driver, which is constructed from it.
class UiPointers : public ::testing::Test {
protected:
    std::vector<std::string> clicks;
    FrameDriver driver;
    TouchDriver fingers{driver};
    Canvas* canvas = MakeCanvas("ui");

    // A button with an image, the way buttons are built.
    Button* MakeButton(const std::string& name, Transform* parent, const Rect& rect) {
        RectTransform* rt = MakeRect(name, parent, rect);
        rt->gameObject()->AddComponent<Image>();
        auto* button = rt->gameObject()->AddComponent<Button>();
        // The name is captured by value because the listener runs long after the parameter is
        // gone.
        button->onClick.AddListener([this, name] { clicks.push_back(name); });
        return button;
    }
};

// The button covers x from 100 up to 300 and y from 100 up to 180. The first tap is well inside
// and the third half a pixel inside the upper right corner; those are the two clicks expected. The
// tap at x = 99 misses by one pixel.
TEST_F(UiPointers, ButtonClicksWhenTappedAndNotWhenTheTapMisses) {
    MakeButton("play", canvas->transform(), {100, 100, 200, 80});
    fingers.Tap({150, 120});
    fingers.Tap({99, 120});
    fingers.Tap({299.5f, 179.5f});
    fingers.Tap({300, 120});  // the right edge is outside
    EXPECT_THAT(clicks, ElementsAre("play", "play"));
}

TEST_F(UiPointers, ListenerAddedDuringAClickRunsFromTheNextClick) {
    Button* button = MakeButton("b", canvas->transform(), {0, 0, 100, 100});
    int late = 0;
    // Each click adds one more listener. The second tap runs the one added by the first and adds
    // another that has to wait, so the count is 1 and not 2.
    button->onClick.AddListener([&] { button->onClick.AddListener([&] { ++late; }); });
    fingers.Tap({50, 50});
    EXPECT_EQ(late, 0);
    fingers.Tap({50, 50});
    EXPECT_EQ(late, 1);
}

// In the first tap both buttons share a canvas and the one made later wins. In the second, three
// canvases overlap and sorting order 3 beats 0 and -1. The canvas with -1 is made last, so age
// does not decide between canvases.
TEST_F(UiPointers, LaterGraphicsAndHigherCanvasesAreHitFirst) {
    MakeButton("first", canvas->transform(), {0, 0, 100, 100});
    MakeButton("second", canvas->transform(), {0, 0, 100, 100});
    fingers.Tap({50, 50});
    Canvas* above = MakeCanvas("above", 3);
    MakeButton("above", above->transform(), {0, 0, 100, 100});
    Canvas* below = MakeCanvas("below", -1);
    MakeButton("below", below->transform(), {0, 0, 100, 100});
    fingers.Tap({50, 50});
    EXPECT_THAT(clicks, ElementsAre("second", "above"));
}

// The camera canvas has sorting order 10 against the overlay's 0, yet the overlay takes the shared
// point (50, 50). The tap at (150, 150) lies outside the overlay's button and shows that the
// camera canvas can be hit at all.
TEST_F(UiPointers, OverlayCanvasesAreHitBeforeCameraCanvasesWhateverTheirOrder) {
    GameObject* cameraObject = GameObject::Create("camera");
    cameraObject->tag = Camera::MainCameraTag;
    cameraObject->transform()->SetPosition({0, 0, -10});
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->orthographicSize = 5.4f;
    Canvas* world = MakeCanvas("camera canvas", 10);
    world->renderMode = RenderMode::ScreenSpaceCamera;
    world->worldCamera = camera;
    // The camera stands at z = -10, so a distance of 5 puts the canvas plane in front of it.
    world->planeDistance = 5;
    MakeButton("camera", world->transform(), {0, 0, 200, 200});
    MakeButton("overlay", canvas->transform(), {0, 0, 100, 100});
    fingers.Tap({50, 50});
    fingers.Tap({150, 150});
    EXPECT_THAT(clicks, ElementsAre("overlay", "camera"));
}

TEST_F(UiPointers, PointersPassGraphicsThatAreNotRaycastTargetsAndCanvasesWithoutRaycaster) {
    MakeButton("under", canvas->transform(), {0, 0, 100, 100});
    // The decoration is made after the button and so lies over it. Clearing its flag is what lets
    // the tap reach the button.
    MakeUi<Image>("decoration", canvas->transform(), {0, 0, 100, 100})->raycastTarget = false;
    // This canvas sorts above the other, and its image keeps the default target flag. The absent
    // raycaster alone makes it transparent to pointers.
    Canvas* hintLayer = MakeCanvas("hint", 10, /*raycaster=*/false);
    MakeUi<Image>("hand", hintLayer->transform(), {0, 0, 100, 100});
    fingers.Tap({50, 50});
    EXPECT_THAT(clicks, ElementsAre("under"));
}

// The panel is made after "under" and covers it. A blocking group leaves the tap to "over"; a
// group that does not block takes its whole content out of the hit test, so the tap falls to
// "under".
TEST_F(UiPointers, CanvasGroupThatDoesNotBlockRaycastsLetsThePointerThrough) {
    for (bool blocks : {true, false}) {
        clicks.clear();
        MakeButton("under", canvas->transform(), {0, 0, 100, 100});
        RectTransform* panel = MakeRect("panel", canvas->transform(), {0, 0, 100, 100});
        panel->gameObject()->AddComponent<CanvasGroup>()->blocksRaycasts = blocks;
        MakeButton("over", panel, {0, 0, 100, 100});
        fingers.Tap({50, 50});
        EXPECT_THAT(clicks, ElementsAre(blocks ? "over" : "under"));
        // Immediate destruction clears the canvas before the next round. A deferred one would
        // leave the old buttons in place when the new ones are made, and Find could return the
        // wrong "under".
        Object::DestroyImmediate(panel->gameObject());
        Object::DestroyImmediate(canvas->transform()->Find("under")->gameObject());
    }
}

// The inner group blocks by default but would inherit the outer group's refusal. Ignoring parents
// cuts that link; without it the tap would pass the button and the list would stay empty.
TEST_F(UiPointers, InnerGroupThatIgnoresItsParentsStillBlocks) {
    RectTransform* outer = MakeRect("outer", canvas->transform(), {0, 0, 100, 100});
    outer->gameObject()->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    RectTransform* inner = MakeRect("inner", outer, {0, 0, 100, 100});
    inner->gameObject()->AddComponent<CanvasGroup>()->ignoreParentGroups = true;
    MakeButton("button", inner, {0, 0, 100, 100});
    fingers.Tap({50, 50});
    EXPECT_THAT(clicks, ElementsAre("button"));
}

// A button is switched off either by its own flag or by a group above it, and IsInteractable()
// reports both. The "under" button is there to show that the tap is swallowed: had it fallen
// through, the list would hold "under".
TEST_F(UiPointers, NonInteractableButtonsDoNotClickButStillTakeThePointer) {
    enum class Off { Button, Group };
    for (Off off : {Off::Button, Off::Group}) {
        clicks.clear();
        MakeButton("under", canvas->transform(), {0, 0, 100, 100});
        RectTransform* panel = MakeRect("panel", canvas->transform(), {0, 0, 100, 100});
        auto* group = panel->gameObject()->AddComponent<CanvasGroup>();
        Button* button = MakeButton("over", panel, {0, 0, 100, 100});
        if (off == Off::Button) button->interactable = false;
        else group->interactable = false;
        EXPECT_FALSE(button->IsInteractable());
        EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Disabled);
        fingers.Tap({50, 50});
        EXPECT_TRUE(clicks.empty());
        Object::DestroyImmediate(panel->gameObject());
        Object::DestroyImmediate(canvas->transform()->Find("under")->gameObject());
    }
}

TEST_F(UiPointers, UiInFrontOfCollidersTakesThePointer) {
    GameObject* cameraObject = GameObject::Create("camera");
    cameraObject->tag = Camera::MainCameraTag;
    cameraObject->transform()->SetPosition({0, 0, -10});
    // Half the view height is 5.4 units for 540 pixels, so a unit is 100 pixels and the 2 × 2
    // collider at the world origin covers 200 × 200 pixels around the screen centre.
    cameraObject->AddComponent<Camera>()->orthographicSize = 5.4f;
    GameObject* item = GameObject::Create("item");
    item->AddComponent<BoxCollider2D>()->size = {2, 2};  // screen 860..1060 × 440..640
    struct Pressed : MonoBehaviour, IPointerDownHandler {
        int presses = 0;
        void OnPointerDown(PointerEventData&) override { ++presses; }
    };
    auto* pressed = item->AddComponent<Pressed>();

    MakeButton("panel", canvas->transform(), {900, 500, 100, 100});
    // This point lies inside both the panel and the collider. The next one, (870, 450), is inside
    // the collider but left of and below the panel.
    fingers.Tap({950, 550});
    fingers.Tap({870, 450});
    EXPECT_THAT(clicks, ElementsAre("panel"));
    EXPECT_EQ(pressed->presses, 1) << "only the tap beside the panel reaches the collider";
}

// Both slides start on the button. The first lifts at x = 150, still inside its 200 pixels, and
// clicks; the second lifts at 250 and does not.
TEST_F(UiPointers, FingerSlidingOnAButtonWithNoDragReceiverStillClicksWhereItLifts) {
    MakeButton("b", canvas->transform(), {0, 0, 200, 200});
    fingers.Drag({50, 50}, {150, 50}, 4);
    fingers.Drag({50, 50}, {250, 50}, 4);
    EXPECT_THAT(clicks, ElementsAre("b")) << "no drag begins without a drag handler";
}

TEST_F(UiPointers, ButtonTracksPressAndHover) {
    Button* button = MakeButton("b", canvas->transform(), {0, 0, 100, 100});
    fingers.Press(0, {50, 50});
    // A frame runs after the press and after the release, before the button's state is read.
    driver.Step();
    EXPECT_TRUE(button->isPointerDown());
    EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Pressed);
    fingers.Release(0);
    driver.Step();
    EXPECT_FALSE(button->isPointerDown());
    // The finger lifted over the button, yet it no longer counts as inside: a lifted touch leaves
    // no hovering pointer, so the state returns to Normal.
    EXPECT_FALSE(button->isPointerInside());
    EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Normal);
}

}  // namespace
}  // namespace engine::testing
