// The simulated child in the dough stage and at the ice cream's flavour choice:
// it taps one of the panel's three buttons (picked from the run's seed) once the
// panel stands still and fully drawn, then rolls the pin up and down across the
// dough until the dough stops changing, and lets go.
#include <string>

#include "Eyes.h"
#include "Runtime/Views/DoughStage/PizzaSelectionPanel.h"
#include "Runtime/Views/DoughStage/PizzaShapeView.h"
#include "Runtime/Views/DoughStage/RollingPin.h"
#include "Runtime/Views/PreparingStage/PreparingStageSelection.h"
#include "SimulatedChild.h"
#include "engine/core/Random.h"
#include "engine/input/SimulatedInput.h"

namespace runner {

using namespace engine;
using PizzaGame::Views::DoughStage::PizzaSelectionPanel;
using PizzaGame::Views::DoughStage::PizzaShapeView;
using PizzaGame::Views::DoughStage::RollingPin;

namespace {

const char* const kShapes[] = {"circle", "square", "flower"};
const char* const kFlavours[] = {"vanilla", "strawberry", "chocolate"};

bool ButtonsPressable(const PizzaSelectionPanel& panel) {
    for (const auto& button : panel.Buttons())
        if (!Eyes::CanPress(button.get()) || !Eyes::DrawnOpaque(*button)) return false;
    return true;
}

}  // namespace

bool SimulatedChild::ChoiceShown() {
    for (PizzaSelectionPanel* panel : Eyes::Shown<PizzaSelectionPanel>())
        if (Eyes::Drawn(*panel)) return true;
    return false;
}

SimulatedChild::NextMove SimulatedChild::SeeDoughStage() {
    for (PizzaSelectionPanel* panel : Eyes::Shown<PizzaSelectionPanel>()) {
        // A panel that has finished coming in: drawn in full and no longer growing.
        if (!ButtonsPressable(*panel) || choicePanel_.Seconds(*panel->Buttons()[0]) < 0.1f) continue;
        return {Move::Choose, Ref<Component>(panel)};
    }
    if (!Eyes::FirstShown<PizzaShapeView>()) return {};
    for (RollingPin* pin : Eyes::Shown<RollingPin>())
        if (Eyes::Drawn(*pin) && !SetAside(pin)) return {Move::Roll, Ref<Component>(pin)};
    return {};
}

Task<bool> SimulatedChild::ChooseOnPanelAsync(Ref<Component> seen, CancellationToken token) {
    auto* panel = dynamic_cast<PizzaSelectionPanel*>(seen.get());
    if (!panel) co_return false;
    const int choice = Random::Range(0, 3);
    Button* button = panel->Buttons()[static_cast<std::size_t>(choice)].get();
    const bool flavour = panel->GetComponentInParent<PizzaGame::Views::PreparingStage::PreparingStageSelection>();
    transcript_.Say(flavour ? std::string("child chooses the ") + kFlavours[choice] + " flavour"
                            : std::string("child chooses the ") + kShapes[choice] + " shape");
    co_await TapAsync(*Eyes::DrawnCentre(*button), token);
    co_await FramesAsync(30, token);
    co_return true;
}

// Takes the pin and strokes it across the dough, a little beyond its edges,
// until the dough's picture stopped changing.
Task<bool> SimulatedChild::RollDoughAsync(Ref<Component> pin, CancellationToken token) {
    PizzaShapeView* dough = Eyes::FirstShown<PizzaShapeView>();
    auto start = pin ? Eyes::DrawnCentre(*pin) : std::nullopt;
    auto across = dough ? Eyes::DrawnBounds(*dough) : std::nullopt;
    if (!start || !across) co_return false;
    const Vector2 lower(start->x, across->y - across->height * 0.25f);
    const Vector2 upper(start->x, across->y + across->height * 1.25f);
    const Vector2 nudge = (start->y > across->y + across->height * 0.5f ? lower : upper) - *start;
    const bool taken = co_await TakeAsync(pin, *start, nudge.normalized() * 30.0f, token);
    if (!taken) co_return false;
    transcript_.Say("child rolls the dough");
    co_await MoveFingerAsync(*start + nudge.normalized() * 30.0f, lower, 8, token);
    co_await RubAsync(pin, lower, upper, 12, 24, LooksDone(Ref<Component>(dough), "Dough", 2, 8), token);
    co_await FramesAsync(30, token);
    co_return true;
}

}  // namespace runner
