#pragma once
// A monkey on the touch screen: random taps, drags, long presses and two-finger
// presses anywhere on the screen, from its own seeded generator. It looks at
// nothing; it stops when its time is up or the gameplay scene is gone (the home
// button or the end panel's back was hit), and lifts every finger it used.
#include <cstdint>
#include <functional>
#include <random>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/math/Vector2.h"

namespace runner {

class Monkey {
public:
    explicit Monkey(std::uint64_t seed) : random_(seed) {}

    // Whether it jumps in now, between two of the child's moves (one in eight).
    bool WantsToPlay() { return Between(0, 7) == 0; }
    // How long its next spell lasts: 1 to 5 s.
    float SpellSeconds() { return static_cast<float>(Between(10, 50)) / 10.0f; }
    // Plays for `seconds` of game time while `stillThere` holds.
    engine::Task<> PlayAsync(float seconds, std::function<bool()> stillThere, engine::CancellationToken token);

private:
    int Between(int low, int high);
    engine::Task<> TapAsync(engine::CancellationToken token);
    engine::Task<> DragAsync(int finger, engine::CancellationToken token);
    engine::Task<> TwoFingersAsync(engine::CancellationToken token);
    engine::Vector2 AnyPoint();

    std::mt19937_64 random_;
};

}  // namespace runner
