#pragma once
// The small touch and wait helpers of the runner's grown-ups and popups: frame
// waits only, and a press that fails when the button cannot be pressed.
#include <functional>
#include <string>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"

namespace runner::Touches {

[[noreturn]] void Fail(const std::string& what);
// The button of that name under `root`, or null.
engine::Button* FindButton(const engine::Component& root, const std::string& name);
engine::Task<> Frames(int frames, engine::CancellationToken token);
// Fails when `condition` is not met within `seconds` of game time.
engine::Task<> WaitFor(std::function<bool()> condition, float seconds, std::string what,
                       engine::CancellationToken token);
// Presses and lifts a finger over the button.
engine::Task<> Press(engine::Button* button, const std::string& what, engine::CancellationToken token);

}  // namespace runner::Touches
