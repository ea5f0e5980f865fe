#pragma once
// The dreamy child's way of playing: it waits, doing nothing, until the hint
// hand shows, watches where the hand is drawn from its appearance until it fades
// (a tap is the hand pressing at one place, a drag the hand moving from a start
// to an end, along whatever path it takes) and then does the same with its
// finger. It only looks at the screen and touches it.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Transcript.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/math/Vector2.h"

namespace runner {

class HintFollower {
public:
    explicit HintFollower(Transcript& transcript) : transcript_(transcript) {}

    // Waits up to `patience` seconds of game time for the hand and does what it
    // shows. False when no hand showed in that time, when it started from or
    // ended at the same place a third time in a row (following it did not get
    // the game on, or there is always more of it, as toppings), or when doing what
    // it showed changed nothing the child could see or hear three times in a
    // row (the hand shows something that is not there; judged when the hand shows
    // again, once what a gesture did has had time to show): the child then plays the
    // step its own way.
    engine::Task<bool> FollowAsync(float patience, engine::CancellationToken token);
    // A new game: nothing shown before counts.
    void Forget() {
        last_.reset();
        sameInARow_ = 0;
        fruitlessInARow_ = 0;
        acted_.reset();
    }

private:
    // The hand's screen points, one per frame, from its appearance until it faded.
    using Gesture = std::vector<engine::Vector2>;

    engine::Task<std::optional<Gesture>> WatchAsync(float patience, engine::CancellationToken token);
    engine::Task<> DoAsync(const Gesture& gesture, engine::CancellationToken token);
    static bool IsTap(const Gesture& gesture);
    static bool SamePlace(const Gesture& a, const Gesture& b);
    // What the child sees of the game apart from the hand: the stage on show and
    // the pictures drawn.
    struct Sight {
        std::string_view stage;  // a name the eyes keep
        std::uint64_t look = 0;
        bool operator==(const Sight&) const = default;
    };
    static Sight See();

    Transcript& transcript_;
    std::optional<Gesture> last_;
    int sameInARow_ = 0;
    // The child's last gesture after the hand: what it saw then, and its first frame.
    struct Act {
        Sight sight;
        int frame = 0;
    };
    std::optional<Act> acted_;
    int fruitlessInARow_ = 0;
};

}  // namespace runner
