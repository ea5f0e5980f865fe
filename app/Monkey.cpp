#include "Monkey.h"

#include <functional>

#include "Touches.h"
#include "engine/core/Time.h"
#include "engine/input/SimulatedInput.h"
#include "engine/render/Screen.h"

namespace runner {

using namespace engine;

using Touches::Frames;

namespace {

// The child's finger is 0; the monkey keeps to its own.
constexpr int kFirstFinger = 1, kSecondFinger = 2;

}  // namespace

int Monkey::Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

Vector2 Monkey::AnyPoint() {
    return Vector2(static_cast<float>(Between(0, Screen::width() - 1)),
                   static_cast<float>(Between(0, Screen::height() - 1)));
}

Task<> Monkey::PlayAsync(float seconds, std::function<bool()> stillThere, CancellationToken token) {
    const float until = Time::unscaledTime + seconds;
    try {
        while (Time::unscaledTime < until && stillThere()) {
            switch (Between(0, 3)) {
                case 0: co_await TapAsync(token); break;
                case 1: co_await DragAsync(kFirstFinger, token); break;
                case 2: co_await TwoFingersAsync(token); break;
                default: co_await Frames(Between(1, 40), token); break;
            }
        }
    } catch (...) {
        for (int finger : {kFirstFinger, kSecondFinger})
            if (SimulatedInput::IsTouchDown(finger)) SimulatedInput::ReleaseTouch(finger);
        throw;
    }
    for (int finger : {kFirstFinger, kSecondFinger})
        if (SimulatedInput::IsTouchDown(finger)) SimulatedInput::ReleaseTouch(finger);
}

Task<> Monkey::TapAsync(CancellationToken token) {
    SimulatedInput::PressTouch(kFirstFinger, AnyPoint());
    co_await Frames(Between(1, 30), token);
    SimulatedInput::ReleaseTouch(kFirstFinger);
    co_await Frames(1, token);
}

Task<> Monkey::DragAsync(int finger, CancellationToken token) {
    const Vector2 from = AnyPoint();
    const Vector2 to = AnyPoint();
    const int steps = Between(2, 40);
    SimulatedInput::PressTouch(finger, from);
    co_await Frames(1, token);
    for (int s = 1; s <= steps; ++s) {
        SimulatedInput::MoveTouch(finger, Vector2::Lerp(from, to, static_cast<float>(s) / static_cast<float>(steps)));
        co_await Frames(1, token);
    }
    SimulatedInput::ReleaseTouch(finger);
    co_await Frames(1, token);
}

// Two fingers down at once, each wandering on its own, lifted in either order.
Task<> Monkey::TwoFingersAsync(CancellationToken token) {
    const Vector2 at[2] = {AnyPoint(), AnyPoint()};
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

}  // namespace runner
