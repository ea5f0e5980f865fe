#pragma once
// A monkey on the touch screen: random taps, drags, long presses and two-finger
// presses, from its own seeded generator, anywhere or on what the game shows (a
// tool, an ingredient, a button). As a small child does, it also holds a finger
// on a tool for seconds and presses with a second finger meanwhile (skip, home,
// the same tool); a held finger stays down to the end of its hold, through the
// skip, the stage's end or the scene's change it caused. It stops when its time
// is up or the gameplay scene is gone, and lifts every finger it used.
//
// Once its fingers are up it checks what it left: the hints must count nothing
// as dragged (while they do, no idle hint shows for the rest of the game), and
// the stage shown must still offer a way on (skip, home, a choice, the end
// panel) or end by itself. Otherwise the spell fails, naming the stage.
#include <cstdint>
#include <functional>
#include <optional>
#include <random>

#include "Transcript.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/math/Vector2.h"

namespace runner {

class Monkey {
public:
    Monkey(Transcript& transcript, std::uint64_t seed) : transcript_(transcript), random_(seed) {}

    // Whether it jumps in now, between two of the child's moves (one in eight).
    bool WantsToPlay() { return Between(0, 7) == 0; }
    // How long its next spell lasts: 1 to 5 s.
    float SpellSeconds() { return static_cast<float>(Between(10, 50)) / 10.0f; }
    // Plays for `seconds` of game time while `stillThere` holds, then checks the
    // game; a failed check throws.
    engine::Task<> PlayAsync(float seconds, std::function<bool()> stillThere, engine::CancellationToken token);

private:
    int Between(int low, int high);
    engine::Task<> TapAsync(engine::CancellationToken token);
    engine::Task<> DragAsync(engine::CancellationToken token);
    engine::Task<> TwoFingersAsync(engine::CancellationToken token);
    engine::Task<> HoldAsync(std::function<bool()> stillThere, engine::CancellationToken token);
    engine::Task<> CheckTheGameAsync(engine::CancellationToken token);
    engine::Vector2 AnyPoint();
    // On a drawn tool or a pressable button now and then, else anywhere.
    engine::Vector2 Somewhere();
    // The drawn centre of a thing that takes a drag, or of a pressable button,
    // picked at random; none when none is shown.
    std::optional<engine::Vector2> OnATool();
    std::optional<engine::Vector2> OnAButton();

    Transcript& transcript_;
    std::mt19937_64 random_;
};

}  // namespace runner
