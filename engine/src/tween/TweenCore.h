#pragma once
// The tween object behind the handles: settings, play state and the one
// operation everything goes through, MoveTo(time).
//
// A tween is a stepper over its own clock: the seconds since it began, delay
// included. The manager advances a root tween's clock by each frame's delta and
// moves it there; a sequence moves its nested tweens to the local time of its
// playhead. MoveTo works out the loop and the time within it from the clock
// alone, so whatever time a step brings beyond the delay, a loop or the end of
// an element lands in what follows, and nothing is lost or added at a boundary.
//
// Re-entrancy: callbacks run in the middle of a move and may kill the tween or
// move it again (Complete, Restart, Goto). Every move takes a new move number;
// after each callback the move goes on only while the tween is active and its
// number is still the current one.
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace engine::detail {

class SequenceCore;

// How a move runs: as part of playing (OnStart and OnPlay may fire), whether the
// tween's own callbacks run, and whether those of tweens nested in it do.
struct MoveMode {
    bool playing = true;
    bool callbacks = true;
    bool nestedCallbacks = true;
};

// Times within this fraction of a mark count as having reached it: float frame
// steps can fall a hair short of their nominal value (the Delay wait does the same).
inline constexpr double kTimeTolerance = 1e-6;
inline bool Reached(double time, double mark) { return time >= mark - kTimeTolerance * (mark < 0 ? -mark : mark); }
// The same, for a playhead coming back: at or before the mark.
inline bool ReachedBack(double time, double mark) { return time <= mark + kTimeTolerance * (mark < 0 ? -mark : mark); }

class TweenCore : public std::enable_shared_from_this<TweenCore> {
public:
    TweenCore();
    virtual ~TweenCore();
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    virtual bool IsSequence() const { return false; }

    // One loop's length in seconds (a speed until a speed-based tween starts).
    double duration = 0.0;
    double delay = 0.0;
    int loops = 1;  // negative: endless
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    float overshoot = Easing::DefaultOvershoot;
    float period = 0.0f;
    bool ignoreTimeScale = false;
    bool autoKill = true;
    bool speedBased = false;
    bool relative = false;
    // What the tween writes to (set by shortcuts, never changed by SetTarget) and
    // the target the caller named; the tween dies with either.
    std::shared_ptr<ObjectLife> writes;
    std::shared_ptr<ObjectLife> target;
    std::string id;
    TweenCallback onStart, onPlay, onUpdate, onStepComplete, onComplete, onKill;

    // State.
    bool active = true;
    bool playing = true;
    bool complete = false;
    bool startupDone = false;
    bool started = false;     // OnStart has run
    bool playPending = true;  // OnPlay runs at the next play
    bool moved = false;       // moved at least once since made or rewound
    double clock = 0.0;
    std::int64_t completedLoops = 0;
    SequenceCore* parent = nullptr;

    bool Endless() const { return loops < 0; }
    // Delay plus every loop; infinity when endless.
    double FullDuration() const;
    // The length of the loops alone.
    double PlayDuration() const;
    bool TargetGone() const;
    bool IsTarget(const Object* object) const { return target && object && target->object == object; }

    // Moves the tween to `time` seconds on its clock. False when the tween was
    // killed or moved again before the move ended.
    bool MoveTo(double time, MoveMode mode);
    // Back to the state of a tween that has not moved, writing its start values
    // (if it had captured them). No callbacks run.
    virtual void Rewind();
    // Kills the tween: OnKill (unless silent), then whoever awaits it.
    void Kill(bool silent = false);

    // Root controls (the handle checks that the tween is not nested).
    void Complete(bool withCallbacks);
    void Restart(bool includeDelay);
    void Goto(double seconds, bool andPlay);

    // Called once when the tween completes or is killed; true when it completed.
    std::vector<std::function<void(bool completed)>> finishListeners;
    // Called once when the tween is killed (after OnKill).
    std::vector<std::function<void()>> killListeners;

protected:
    // Captures the start values; false (after killing the tween) on failure.
    virtual bool Startup() = 0;
    // Writes the value at normalised time u of loop `loop` (u already mirrored
    // for a backward loop). False when the tween died meanwhile.
    virtual bool Apply(double u, std::int64_t loop, MoveMode mode) = 0;
    // Nested tweens die with their sequence.
    virtual void KillNested(bool /*silent*/) {}
    // Forgets where the tween was (clock, loops, completion) without writing anything.
    void ResetPlayState();

    // Runs a callback; an exception is logged. False when the move `move` is over.
    bool Call(const TweenCallback& callback, unsigned move);
    bool Current(unsigned move) const { return active && moveNumber_ == move; }
    unsigned CurrentMove() const { return moveNumber_; }
    // Logs a failure of a getter or setter and kills the tween.
    void FailWrite(const char* what);

private:
    void NotifyFinish(bool completed);
    unsigned moveNumber_ = 0;
};

// Handles reach the core through this.
struct TweenAccess {
    static std::shared_ptr<TweenCore> Core(const Tween& tween) { return tween.core_.lock(); }
    template <class Handle>
    static Handle Make(const std::shared_ptr<TweenCore>& core) {
        return Handle(core);
    }
};

}  // namespace engine::detail
