// The simulated child in the dough stage and at the ice cream's flavour choice:
// it taps one of the panel's three buttons (picked from the run's seed), then
// rolls the pin up and down over the dough until the last picture shows, and
// lets go.
#include <functional>
#include <string>

#include "Eyes.h"
#include "Runtime/Views/DoughStage/PizzaSelectionPanel.h"
#include "Runtime/Views/DoughStage/PizzaShapeView.h"
#include "Runtime/Views/DoughStage/RollingPin.h"
#include "Runtime/Views/PreparingStage/PreparingStageSelection.h"
#include "SimulatedChild.h"
#include "engine/core/Random.h"
#include "engine/input/SimulatedInput.h"
#include "engine/render/Camera.h"

namespace runner {

using namespace engine;
using PizzaGame::Views::DoughStage::PizzaSelectionPanel;
using PizzaGame::Views::DoughStage::PizzaShapeView;
using PizzaGame::Views::DoughStage::RollingPin;

namespace {

constexpr int kFinger = 0;
const char* const kShapes[] = {"circle", "square", "flower"};
const char* const kFlavours[] = {"vanilla", "strawberry", "chocolate"};

// A panel that has finished coming in, with its buttons to press.
PizzaSelectionPanel* ReadyPanel() {
    for (PizzaSelectionPanel* panel : Eyes::Shown<PizzaSelectionPanel>()) {
        if (!panel->IsShown() || !panel->_fade || panel->_fade->alpha < 0.999f) continue;
        if (panel->_root->transform()->localScale().x < 0.999f) continue;
        if (Eyes::CanPress(panel->CircleButton.get())) return panel;
    }
    return nullptr;
}

PizzaShapeView* ShownDough() {
    auto shown = Eyes::Shown<PizzaShapeView>();
    return shown.empty() ? nullptr : shown.front();
}

}  // namespace

Task<bool> SimulatedChild::PlayDoughStageAsync(CancellationToken token) {
    // Named results: GCC 12 mishandles a co_await inside a condition or a co_return.
    const bool chose = co_await ChooseOnPanelAsync(token);
    if (chose) co_return true;
    const bool rolled = co_await RollDoughAsync(token);
    co_return rolled;
}

Task<bool> SimulatedChild::ChooseOnPanelAsync(CancellationToken token) {
    PizzaSelectionPanel* panel = ReadyPanel();
    if (!panel) co_return false;
    const int choice = Random::Range(0, 3);
    Button* button = panel->Buttons()[static_cast<std::size_t>(choice)].get();
    const bool flavour = panel->GetComponentInParent<PizzaGame::Views::PreparingStage::PreparingStageSelection>();
    transcript_.Say(flavour ? std::string("child chooses the ") + kFlavours[choice] + " flavour"
                            : std::string("child chooses the ") + kShapes[choice] + " shape");
    co_await TapAsync(*Eyes::ScreenPoint(*button), token);
    co_await FramesAsync(30, token);
    co_return true;
}

// Strokes the pin between its drag bounds until the dough shows its last picture.
Task<bool> SimulatedChild::RollDoughAsync(CancellationToken token) {
    RollingPin* found = nullptr;
    for (RollingPin* pin : Eyes::Shown<RollingPin>())
        if (pin->CanBeDragged && pin->_collider2D && pin->_collider2D->enabled() && pin->TouchCount() == 0) found = pin;
    PizzaShapeView* dough = ShownDough();
    Camera* camera = Camera::main();
    auto start = found ? Eyes::ScreenPoint(*found) : std::nullopt;
    if (!found || !dough || !camera || !start) co_return false;
    Ref<PizzaShapeView> watched(dough);
    const Vector3 pin = found->transform()->position();
    const float lower = camera->WorldToScreenPoint(Vector3(pin.x, found->_lowerDragBound, 0.0f)).y;
    const float upper = camera->WorldToScreenPoint(Vector3(pin.x, found->_upperDragBound, 0.0f)).y;
    std::function<bool()> rolled = [watched] {
        return watched && watched->ShownRollStage() == watched->RollStagesCount() - 1;
    };

    transcript_.Say("child rolls the dough");
    SimulatedInput::PressTouch(kFinger, *start);
    co_await FramesAsync(1, token);
    Vector2 at = *start;
    for (int stroke = 0; stroke < 16 && !rolled(); ++stroke) {
        const Vector2 to(at.x, stroke % 2 == 0 ? lower : upper);
        for (int s = 1; s <= 12; ++s) {
            SimulatedInput::MoveTouch(kFinger, Vector2::Lerp(at, to, static_cast<float>(s) / 12.0f));
            co_await FramesAsync(1, token);
        }
        at = to;
    }
    SimulatedInput::ReleaseTouch(kFinger);
    co_await FramesAsync(30, token);
    co_return true;
}

}  // namespace runner
