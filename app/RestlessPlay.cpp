// The restless child: it plays as the busy child does, but once in the plan's
// game, when the game's second stage starts, it presses home, is back in the
// menu and chooses the same pizza again; that new game it plays to the end, and
// in it presses skip once, in its third stage (a stage it knows).
#include "Eyes.h"
#include "Runtime/Views/HomeButton.h"
#include "Runtime/Views/SkipButton.h"
#include "SimulatedChild.h"

namespace runner {

using namespace engine;
using PizzaGame::Views::SkipButton;

namespace {

constexpr int kHomeInStage = 2;
constexpr int kSkipInStage = 3;

Button* Pressable(Button* button) { return Eyes::CanPress(button) ? button : nullptr; }

Button* HomeButton() {
    auto* home = Eyes::FirstShown<Views::HomeButton>();
    return home ? Pressable(home->Button.get()) : nullptr;
}

Button* SkipButtonShown() {
    auto* skip = Eyes::FirstShown<SkipButton>();
    return skip ? Pressable(skip->Value.get()) : nullptr;
}

}  // namespace

// Each press waits for its stage and for the button to be pressable there (the
// dough stage's home button is off until the shape is chosen); meanwhile the
// child plays on. A plain look, asked every frame; the press itself is a coroutine.
bool SimulatedChild::WantsToBeRestless() const {
    if (!homePressed_) return stagesSeen_ >= kHomeInStage && HomeButton();
    return !skipPressed_ && stagesSeen_ >= kSkipInStage && SkipButtonShown();
}

Task<> SimulatedChild::BeRestlessAsync(CancellationToken token) {
    if (!homePressed_) {
        homePressed_ = true;
        transcript_.Say("child is restless and leaves the " + lastStage_);
        co_await PressHomeAsync(token);
        co_await ChooseInMenuAsync(pizza_, token);
        StartGame();
        co_return;
    }
    skipPressed_ = true;
    transcript_.Say("child is restless and skips the " + lastStage_);
    co_await TapAsync(*Eyes::DrawnCentre(*SkipButtonShown()), token);
}

}  // namespace runner
