#include "Monkey.h"

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "Eyes.h"
#include "Runtime/Controllers/StartupLifetimeScope.h"
#include "Runtime/HInt/HintModel.h"
#include "Runtime/Menu/SceneNames.h"
#include "Runtime/Views/DoughStage/PizzaSelectionPanel.h"
#include "Runtime/Views/FinalStage/CanvasForBakeButton.h"
#include "Runtime/Views/FinalStage/VisualizationViewFinalStage.h"
#include "Runtime/Views/HomeButton.h"
#include "Runtime/Views/SkipButton.h"
#include "Touches.h"
#include "engine/core/Time.h"
#include "engine/input/EventInterfaces.h"
#include "engine/input/SimulatedInput.h"
#include "engine/render/Screen.h"

namespace runner {

using namespace engine;

using Touches::Frames;

namespace {

// The child's finger is 0; the monkey keeps to its own.
constexpr int kFirstFinger = 1, kSecondFinger = 2;
// After its fingers are up: how long a drag's end may take to reach the hints,
// and how long the stage shown may go on without a way on (its own leaving and
// coming animations take up to about 3 s).
constexpr float kDragEndSeconds = 1.0f;
constexpr float kWayOnSeconds = 10.0f;

void LiftFingers() {
    for (int finger : {kFirstFinger, kSecondFinger})
        if (SimulatedInput::IsTouchDown(finger)) SimulatedInput::ReleaseTouch(finger);
}

std::string Named(const std::string& picture) { return picture.empty() ? "nothing drawn" : picture; }

std::string StageShown() {
    const std::string_view stage = Eyes::ShownStage();
    return stage.empty() ? std::string("between stages") : "in the " + std::string(stage);
}

PizzaGame::HInt::HintModel* ShownHintModel() {
    auto* scope = Eyes::FirstShown<PizzaGame::Controllers::StartupLifetimeScope>();
    auto container = scope ? scope->Container() : nullptr;
    return container ? container->Resolve<PizzaGame::HInt::HintModel>().get() : nullptr;
}

bool GameplayShown() { return Eyes::FirstShown<PizzaGame::Controllers::StartupLifetimeScope>() != nullptr; }

bool AnyPressable(std::initializer_list<const Button*> buttons) {
    return std::any_of(buttons.begin(), buttons.end(), [](const Button* button) { return Eyes::CanPress(button); });
}

// With no finger down: what the hints still count as dragged, or none.
std::optional<std::string> DraggedStillCounted() {
    const PizzaGame::HInt::HintModel* hints = ShownHintModel();
    if (!hints || hints->DraggingObjectCount() == 0) return std::nullopt;
    return "the hints still count " + std::to_string(hints->DraggingObjectCount()) + " dragged object(s) " +
           StageShown() + " with no finger down";
}

// Whether the stage shown offers a way on, or no gameplay is shown.
bool AWayOnShown() {
    if (!GameplayShown()) return true;
    auto* home = Eyes::FirstShown<Views::HomeButton>();
    auto* skip = Eyes::FirstShown<PizzaGame::Views::SkipButton>();
    if (AnyPressable({home ? home->Button.get() : nullptr, skip ? skip->Value.get() : nullptr})) return true;
    for (auto* panel : Eyes::Shown<PizzaGame::Views::DoughStage::PizzaSelectionPanel>())
        for (const auto& choice : panel->Buttons())
            if (Eyes::CanPress(choice.get())) return true;
    for (auto* canvas : Eyes::Shown<PizzaGame::Views::FinalStage::CanvasForBakeButton>())
        if (AnyPressable({canvas->NextButton().get(), canvas->BakeButton().get(), canvas->NextLevelButton().get(),
                          canvas->RepeatButton().get()}))
            return true;
    for (auto* end : Eyes::Shown<PizzaGame::Views::FinalStage::VisualizationViewFinalStage>())
        if (Eyes::CanPress(end->BackButton.get())) return true;
    return false;
}

}  // namespace

int Monkey::Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

Vector2 Monkey::AnyPoint() {
    return Vector2(static_cast<float>(Between(0, Screen::width() - 1)),
                   static_cast<float>(Between(0, Screen::height() - 1)));
}

// The game's own: the menu scene's scroll views stay loaded under it.
std::optional<Vector2> Monkey::OnATool() {
    const Scene game = SceneManager::GetSceneByName(PizzaGame::Menu::SceneNames::PizzaGameplay);
    std::vector<Vector2> tools;
    for (IBeginDragHandler* handler : Eyes::Shown<IBeginDragHandler>()) {
        auto* tool = dynamic_cast<Component*>(handler);
        if (!tool || tool->gameObject()->scene() != game) continue;
        if (auto at = Eyes::DrawnCentre(*tool); at && Eyes::OnScreen(*at, 0.0f)) tools.push_back(*at);
    }
    if (tools.empty()) return std::nullopt;
    return tools[static_cast<std::size_t>(Between(0, static_cast<int>(tools.size()) - 1))];
}

std::optional<Vector2> Monkey::OnAButton() {
    std::vector<Vector2> buttons;
    for (Button* button : Eyes::Shown<Button>())
        if (Eyes::CanPress(button))
            if (auto at = Eyes::DrawnCentre(*button)) buttons.push_back(*at);
    if (buttons.empty()) return std::nullopt;
    return buttons[static_cast<std::size_t>(Between(0, static_cast<int>(buttons.size()) - 1))];
}

Vector2 Monkey::Somewhere() {
    std::optional<Vector2> aimed;
    switch (Between(0, 3)) {
        case 0: aimed = OnATool(); break;
        case 1: aimed = OnAButton(); break;
        default: break;
    }
    return aimed ? *aimed : AnyPoint();
}

Task<> Monkey::PlayAsync(float seconds, std::function<bool()> stillThere, CancellationToken token) {
    const float until = Time::unscaledTime + seconds;
    try {
        while (Time::unscaledTime < until && stillThere()) {
            switch (Between(0, 4)) {
                case 0: co_await TapAsync(token); break;
                case 1: co_await DragAsync(token); break;
                case 2: co_await TwoFingersAsync(token); break;
                case 3: co_await HoldAsync(stillThere, token); break;
                default: co_await Frames(Between(1, 40), token); break;
            }
        }
    } catch (...) {
        LiftFingers();
        throw;
    }
    LiftFingers();
    co_await CheckTheGameAsync(token);
}

Task<> Monkey::TapAsync(CancellationToken token) {
    SimulatedInput::PressTouch(kFirstFinger, Somewhere());
    co_await Frames(Between(1, 30), token);
    SimulatedInput::ReleaseTouch(kFirstFinger);
    co_await Frames(1, token);
}

Task<> Monkey::DragAsync(CancellationToken token) {
    const Vector2 from = Somewhere();
    const Vector2 to = AnyPoint();
    const int steps = Between(2, 40);
    SimulatedInput::PressTouch(kFirstFinger, from);
    co_await Frames(1, token);
    for (int s = 1; s <= steps; ++s) {
        SimulatedInput::MoveTouch(kFirstFinger, Vector2::Lerp(from, to, static_cast<float>(s) / static_cast<float>(steps)));
        co_await Frames(1, token);
    }
    SimulatedInput::ReleaseTouch(kFirstFinger);
    co_await Frames(1, token);
}

// Two fingers down at once, each wandering on its own, lifted in either order.
Task<> Monkey::TwoFingersAsync(CancellationToken token) {
    const Vector2 at[2] = {Somewhere(), Somewhere()};
    const Vector2 to[2] = {AnyPoint(), AnyPoint()};
    const int fingers[2] = {kFirstFinger, kSecondFinger};
    SimulatedInput::PressTouch(fingers[0], at[0]);
    co_await Frames(Between(1, 20), token);
    SimulatedInput::PressTouch(fingers[1], at[1]);
    const int steps = Between(2, 40);
    const int firstUp = Between(0, 1);
    for (int s = 1; s <= steps; ++s) {
        const float t = static_cast<float>(s) / static_cast<float>(steps);
        for (int f = 0; f < 2; ++f)
            if (SimulatedInput::IsTouchDown(fingers[f])) SimulatedInput::MoveTouch(fingers[f], Vector2::Lerp(at[f], to[f], t));
        if (s == steps / 2) SimulatedInput::ReleaseTouch(fingers[firstUp]);
        co_await Frames(1, token);
    }
    co_await Frames(Between(1, 20), token);
    SimulatedInput::ReleaseTouch(fingers[1 - firstUp]);
    co_await Frames(1, token);
}

// A finger on a tool, moved past the drag threshold and then held 1 to 6 s,
// wandering a little. Meanwhile a second finger mostly comes down too: on a
// button (skip or home end the stage or the scene under the held finger), on the
// same tool (and drags it), or anywhere; it may be lifted after the first. The
// held finger stays down for all its time, also once the scene is gone.
Task<> Monkey::HoldAsync(std::function<bool()> stillThere, CancellationToken token) {
    enum class Second { None, Button, SameTool, Anywhere };
    const auto tool = OnATool();
    const Vector2 at = tool ? *tool : AnyPoint();
    const Vector2 away(static_cast<float>(Between(-40, 40)), static_cast<float>(Between(-40, 40)));
    const int held = Between(60, 360);
    const auto second = static_cast<Second>(Between(0, 3));
    const int secondDown = Between(5, held - 5);
    const int secondUp = secondDown + (second == Second::Button ? Between(2, 8) : Between(10, 240));
    transcript_.Say("the monkey holds a finger on " + Named(Eyes::PictureAt(at, nullptr)));
    SimulatedInput::PressTouch(kFirstFinger, at);
    Vector2 secondAt, secondTo;
    for (int f = 1; f <= std::max(held, secondUp); ++f) {
        co_await Frames(1, token);
        // Out to `away` in 10 frames (a drag begins), then slowly to and fro.
        const float out = std::min(1.0f, static_cast<float>(f) / 10.0f);
        const float sway = f > 10 ? static_cast<float>((f / 30) % 2 ? 30 - f % 30 : f % 30) / 30.0f : 0.0f;
        const Vector2 first = at + away * (out - 0.5f * sway);
        if (f < held) SimulatedInput::MoveTouch(kFirstFinger, first);
        if (f == held) {
            SimulatedInput::ReleaseTouch(kFirstFinger);
            transcript_.Say("the monkey lifts its held finger");
        }
        if (second == Second::None) continue;
        if (f == secondDown && stillThere()) {
            const auto button = second == Second::Button ? OnAButton() : std::nullopt;
            secondAt = second == Second::SameTool ? first + Vector2(12.0f, -12.0f)
                       : button                   ? *button
                                                  : AnyPoint();
            secondTo = second == Second::SameTool ? secondAt - away : secondAt;
            transcript_.Say("the monkey presses " + Named(Eyes::PictureAt(secondAt, nullptr)) +
                            " with a second finger");
            SimulatedInput::PressTouch(kSecondFinger, secondAt);
        }
        if (!SimulatedInput::IsTouchDown(kSecondFinger)) continue;
        const float t = static_cast<float>(f - secondDown) / static_cast<float>(secondUp - secondDown);
        if (f < secondUp) {
            SimulatedInput::MoveTouch(kSecondFinger, Vector2::Lerp(secondAt, secondTo, t));
            continue;
        }
        SimulatedInput::ReleaseTouch(kSecondFinger);
        transcript_.Say("the monkey lifts its second finger");
    }
    co_await Frames(1, token);
}

// What the monkey did must leave a game the child can play on: a drag's end
// reaches the hints within a moment, and the stage gives a way on (or ends by
// itself) within its longest animation.
Task<> Monkey::CheckTheGameAsync(CancellationToken token) {
    for (const float until = Time::unscaledTime + kDragEndSeconds;;) {
        const auto stuck = DraggedStillCounted();
        if (!stuck) break;
        if (Time::unscaledTime > until) Touches::Fail(*stuck);
        co_await Frames(1, token);
    }
    const std::string stage = StageShown();
    for (const float until = Time::unscaledTime + kWayOnSeconds; !AWayOnShown() && StageShown() == stage;) {
        if (Time::unscaledTime > until)
            Touches::Fail("no way on " + stage + ": skip, home and every choice stayed off for " +
                          std::to_string(static_cast<int>(kWayOnSeconds)) + " s with no finger down");
        co_await Frames(1, token);
    }
}

}  // namespace runner
