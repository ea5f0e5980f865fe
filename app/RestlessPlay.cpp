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
    auto shown = Eyes::Shown<Views::HomeButton>();
    return shown.empty() ? nullptr : Pressable(shown.front()->Button.get());
}

Button* SkipButtonShown() {
    auto shown = Eyes::Shown<SkipButton>();
    return shown.empty() ? nullptr : Pressable(shown.front()->Value.get());
}

}  // namespace

// Each press waits for its stage and for the button to be pressable there (the
// dough stage's home button is off until the shape is chosen); meanwhile the
// child plays on.
Task<bool> SimulatedChild::BeRestlessAsync(CancellationToken token) {
    if (!homePressed_ && stagesSeen_ >= kHomeInStage && HomeButton()) {
        homePressed_ = true;
        transcript_.Say("child is restless and leaves the " + lastStage_);
        co_await PressHomeAsync(token);
        co_await ChooseInMenuAsync(pizza_, token);
        StartGame();
        co_return true;
    }
    Button* skip = SkipButtonShown();
    if (homePressed_ && !skipPressed_ && stagesSeen_ >= kSkipInStage && skip) {
        skipPressed_ = true;
        transcript_.Say("child is restless and skips the " + lastStage_);
        co_await TapAsync(*Eyes::ScreenPoint(*skip), token);
        co_return true;
    }
    co_return false;
}

}  // namespace runner
