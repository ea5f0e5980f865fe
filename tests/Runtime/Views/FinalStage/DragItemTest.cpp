// The topping button: which pulls decide what, what a release raises, the bounce
// of the picture, one finger at a time, pausing, and freezing.
#include "Runtime/Views/FinalStage/DragItem.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Runtime/Views/FinalStage/FinalStageTestScene.h"
#include "engine/testing/FrameDriver.h"
#include "engine/testing/TouchDriver.h"
#include "engine/testing/VectorAssertions.h"

namespace PizzaGame::Views::FinalStage {
namespace {

using engine::Vector2;
using engine::Vector3;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The button's centre on the screen.
const Vector2 Button{960.0f, 540.0f};

// Every event of the button is written to one list as a word, so the tests can check the order
// across different events as well as their number. A finished piece arrives through SetDecor and
// is kept in decor. The listeners are added in the constructor body, when both members already
// exist.
class DragItemTest : public ::testing::Test {
protected:
    engine::testing::FrameDriver driver;
    engine::testing::TouchDriver fingers{driver};
    Views::MainCameraHolder* camera = Testing::MakeMainCamera();
    DragItem* button = Testing::MakeToppingButton(Testing::MakeWorldCanvas(), camera->Value().get());
    std::vector<std::string> events;
    Ingredient* decor = nullptr;

    DragItemTest() {
        button->BeginDrag.Add([this](DragItem*) { events.push_back("begin"); });
        button->EndDrag.Add([this](DragItem*) { events.push_back("end"); });
        button->ContinueScrolling.Add([this](DragItem::PointerData) { events.push_back("continue"); });
        button->ScrollingComplete.Add([this](DragItem::PointerData) { events.push_back("complete"); });
        button->SetDecor.Add([this](Ingredient* piece) {
            events.push_back("decor");
            decor = piece;
        });
    }
    // Presses the button with `finger` and moves it by `offset` in one frame.
    void PressAndPull(const Vector2& offset, int finger = 0) {
        fingers.Press(finger, Button);
        fingers.Step();
        // A single move makes the pull equal to the whole offset. Split into steps, the decision
        // could already fall on a shorter part of it.
        fingers.Move(finger, Button + offset);
        fingers.Step();
    }
    bool PictureShown() const { return button->_referenceImage->gameObject()->activeSelf(); }
};

TEST_F(DragItemTest, ThePullDecidesOnlyPastTheDistanceAndSidewaysOnlyWhenMoreSidewaysThanUp) {
    struct Case {
        Vector2 pull;
        bool decided;
        bool piece;
    };
    const Case cases[] = {
        {{10.0f, 0.0f}, false, false},  {{-6.0f, 8.0f}, false, false},  // 10 px exactly: nothing yet
        {{10.5f, 0.0f}, true, true},    {{-30.0f, 12.0f}, true, true},
        {{20.0f, 20.0f}, true, false},  {{-15.0f, -15.0f}, true, false},  // diagonals go to the panel
        {{3.0f, -40.0f}, true, false},
    };
    // The distance must be greater than 10 pixels: (-6, 8) is exactly 10 long and decides nothing,
    // while (10.5, 0) does. After that the sideways part must be strictly larger, so (-30, 12)
    // makes a piece and (20, 20) does not.
    for (const Case& c : cases) {
        events.clear();
        PressAndPull(c.pull);
        EXPECT_EQ(button->DirectionDecided(), c.decided) << c.pull.x << ", " << c.pull.y;
        EXPECT_EQ(button->PulledPiece() != nullptr, c.piece) << c.pull.x << ", " << c.pull.y;
        EXPECT_EQ(PictureShown(), !c.piece);
        if (c.decided && !c.piece) {
            // Handing the finger to the panel ends the button's own drag at once, during the pull.
            // A pull that made a piece, or is undecided, has only begun.
            EXPECT_THAT(events, ElementsAre("begin", "end", "continue"));
        } else {
            EXPECT_THAT(events, ElementsAre("begin"));
        }
        fingers.Release(0);
        // The second lets the picture finish its bounce before the next case. The piece handed
        // over at the release is destroyed here, and decor is cleared so that a case without a
        // piece does not destroy it again.
        driver.RunFor(1.0f);
        if (decor) engine::Object::DestroyImmediate(decor->gameObject());
        decor = nullptr;
    }
}

TEST_F(DragItemTest, ASidewaysPullMakesAPieceThatFollowsTheFingerAndGoesToSetDecorAtTheRelease) {
    PressAndPull({-40.0f, 5.0f});
    Ingredient* piece = button->PulledPiece().get();
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(piece->_ingredientsSprites.front()->sortingOrder, DragItem::DraggedPieceSortingOrder);
    EXPECT_EQ(piece->transform()->parent(), nullptr);
    const float angle = piece->transform()->eulerAngles().z;
    EXPECT_GE(angle, 0.0f);
    EXPECT_LE(angle, 360.0f);

    fingers.MoveInSteps(0, {400.0f, 300.0f}, 5);
    // With 100 pixels to a unit and the screen's centre at the origin, (400 - 960) / 100 = -5.6
    // and (300 - 540) / 100 = -2.4.
    EXPECT_TRUE(engine::testing::Near(piece->transform()->position(), Vector3(-5.6f, -2.4f, 0.0f)));
    events.clear();
    fingers.Release(0);
    fingers.Step();
    EXPECT_THAT(events, ElementsAre("complete", "end", "decor"));
    EXPECT_EQ(decor, piece);
    // The release lets go of both the piece and the finger, so the button can take a new press
    // while the piece lives on with the listener.
    EXPECT_EQ(button->PulledPiece(), nullptr);
    EXPECT_EQ(button->BoundPointer(), nullptr);
}

TEST_F(DragItemTest, ThePictureBouncesBackToItsScaleAfterAPieceWasPulled) {
    const Vector3 scale = button->_referenceImage->transform()->localScale();
    PressAndPull({30.0f, 0.0f});
    EXPECT_FALSE(PictureShown());
    fingers.Release(0);
    fingers.Step();
    EXPECT_TRUE(PictureShown());
    driver.RunFor(0.2f);
    // In mid-bounce only an upper limit is checked, 1.1 times the full scale; 0.6 s after the
    // release the scale must be back to its start value.
    EXPECT_LT(button->_referenceImage->transform()->localScale().x, scale.x * 1.1f);
    driver.RunFor(0.4f);
    EXPECT_TRUE(engine::testing::Near(button->_referenceImage->transform()->localScale(), scale));
}

TEST_F(DragItemTest, ANewTouchDuringTheBounceEndsItAtFullSize) {
    const Vector3 scale = button->_referenceImage->transform()->localScale();
    PressAndPull({30.0f, 0.0f});
    fingers.Release(0);
    driver.Step(5);
    // Five frames after the release the bounce is still running. The press must set the full
    // scale, or the picture would keep the size the bounce had reached.
    fingers.Press(1, Button);
    fingers.Step();
    EXPECT_TRUE(engine::testing::Near(button->_referenceImage->transform()->localScale(), scale));
}

TEST_F(DragItemTest, AReleaseWithoutADecidedPullRaisesOnlyItsEnd) {
    fingers.Tap(Button);
    // ScrollingComplete is raised at a release even when nothing was scrolled; "decor" is absent
    // because no piece was made.
    EXPECT_THAT(events, ElementsAre("begin", "complete", "end"));
    EXPECT_TRUE(PictureShown());
}

TEST_F(DragItemTest, AHandOverRaisesItsEndTwiceOnceAtTheHandOverAndOnceAtTheRelease) {
    PressAndPull({0.0f, 30.0f});
    fingers.MoveInSteps(0, Button + Vector2(0.0f, 120.0f), 3);
    fingers.Release(0);
    fingers.Step();
    // The three further moves add no event, so "continue" comes once per hand-over. A listener
    // that pairs begin with end must cope with two ends for one begin.
    EXPECT_THAT(events, ElementsAre("begin", "end", "continue", "complete", "end"));
}

TEST_F(DragItemTest, ASecondFingerOnABoundButtonIsIgnored) {
    fingers.Press(0, Button);
    fingers.Step();
    fingers.Press(1, Button);
    fingers.Step();
    fingers.Release(1);
    fingers.Step();
    // Neither the press nor the release of the other finger raises anything, and the bound finger
    // still ends its drag normally afterwards.
    EXPECT_THAT(events, ElementsAre("begin"));
    fingers.Release(0);
    fingers.Step();
    EXPECT_THAT(events, ElementsAre("begin", "complete", "end"));
}

TEST_F(DragItemTest, PausingTheApplicationEndsAPullAsARelease) {
    PressAndPull({-40.0f, 0.0f});
    events.clear();
    fingers.Pause(true);
    fingers.Step();
    EXPECT_THAT(events, ElementsAre("complete", "end", "decor"));
    fingers.Pause(false);
    // The real lift comes after the pause has already ended the pull, and must not deliver the
    // piece a second time.
    fingers.Release(0);
    fingers.Step();
    EXPECT_THAT(events, ElementsAre("complete", "end", "decor")) << "the finger is no longer bound";
}

TEST_F(DragItemTest, AFrozenButtonIgnoresPressesAndKeepsABoundFingerUntilItThaws) {
    PressAndPull({-40.0f, 0.0f});
    button->DisableDrag();
    // While frozen, this call does nothing, and neither does the lift of the bound finger, so the
    // pull stays open with its piece.
    button->SetDecorImmediately();
    fingers.Release(0);
    fingers.Press(1, Button);
    fingers.Step();
    EXPECT_THAT(events, ElementsAre("begin"));
    EXPECT_NE(button->BoundPointer(), nullptr);

    button->EnableDrag();
    // The finger was lifted during the freeze, so no further release will come. This call is what
    // finishes the pull after the thaw, with the same events as a release.
    button->SetDecorImmediately();
    EXPECT_THAT(events, ElementsAre("begin", "complete", "end", "decor"));
}

TEST_F(DragItemTest, IsVisibleOnlyWithAllFourCornersOnScreen) {
    EXPECT_TRUE(button->IsVisible(*camera->Value()));
    // The screen ends at x = 9.6, so the centre at 9.5 is still on it; a check of the centre alone
    // would call the button visible.
    button->transform()->SetPosition({9.5f, 0.0f, 0.0f});  // the right corners past the screen's edge
    EXPECT_FALSE(button->IsVisible(*camera->Value()));
}

}  // namespace
}  // namespace PizzaGame::Views::FinalStage
