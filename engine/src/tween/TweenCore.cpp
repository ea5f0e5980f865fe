/*
 * Turns a time on a tween's clock into a written value, callbacks and completion. On the first
 * move past the delay MoveTo captures the start values through Startup; it then derives loop and
 * position, writes through Apply and reports progress. Complete and Goto reuse it, while Restart
 * only rewinds and leaves the next move to the manager. Kill and ResetPlayState raise the move
 * number, so a move interrupted by a callback stops at its next check.
 */
#include "TweenCore.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "TweenManager.h"
#include "engine/core/Debug.h"
#include "engine/tween/DOTween.h"

namespace engine::detail {

TweenCore::TweenCore() : ease(DOTween::defaultEaseType == Ease::Unset ? Ease::OutQuad : DOTween::defaultEaseType) {}

TweenCore::~TweenCore() = default;

double TweenCore::PlayDuration() const {
    if (Endless()) return std::numeric_limits<double>::infinity();
    return duration * loops;
}

double TweenCore::FullDuration() const { return delay + PlayDuration(); }

// A null link means the tween is not tied to an object, which does not count as gone.
bool TweenCore::TargetGone() const { return (writes && !writes->object) || (target && !target->object); }

// A throwing callback does not end the move; only a kill or a newer move makes this return false.
bool TweenCore::Call(const TweenCallback& callback, unsigned move) {
    if (callback) {
        TweenCallback copy = callback;  // the callback may replace itself
        try {
            copy();
        } catch (...) {
            Debug::LogException(std::current_exception());
        }
    }
    return Current(move);
}

// Call this only from a catch block: the message is built from the exception being handled.
void TweenCore::FailWrite(const char* what) {
    Debug::LogError(std::string("A tween's ") + what +
                    " failed; the tween is killed: " + DescribeException(std::current_exception()));
    Kill();
}

bool TweenCore::MoveTo(double time, MoveMode mode) {
    if (!active) return false;
    const unsigned move = ++moveNumber_;
    std::shared_ptr<TweenCore> keep = shared_from_this();
    if (TargetGone()) {
        Kill();
        return false;
    }
    const double previous = clock;
    // Negative and NaN times both fail the comparison and become 0.
    clock = time > 0.0 ? time : 0.0;
    moved = true;

    if (!Reached(clock, delay)) {
        // Only a sequence playing backwards brings a started tween back into its delay.
        if (startupDone && previous > clock) {
            complete = false;
            completedLoops = 0;
            return Apply(0.0, 0, mode) && Current(move);
        }
        return true;
    }
    if (!startupDone) {
        startupDone = true;
        if (!Startup() || !Current(move)) return false;
    }
    // Both flags change before their callbacks run, so a move made inside one does not fire it a
    // second time. They also change with callbacks off, so a muted play uses them up.
    if (mode.playing) {
        if (!started) {
            started = true;
            if (mode.callbacks && !Call(onStart, move)) return false;
        }
        if (playPending) {
            playPending = false;
            if (mode.callbacks && !Call(onPlay, move)) return false;
        }
    }

    // Which loop, and where in it.
    const double t = std::max(0.0, clock - delay);
    bool done = false;
    std::int64_t loopsDone = 0;
    std::int64_t loop = 0;
    double u = 1.0;
    // A zero duration cannot be divided by, so the tween ends at once; an endless one counts a
    // single loop.
    if (!(duration > 0.0)) {
        done = true;
        loopsDone = Endless() ? 1 : loops;
        loop = loopsDone - 1;
    } else {
        const double q = t / duration;
        // With duration 2 and 3 loops, t = 6 gives q = 3: done, on loop index 2 with u still 1.
        if (!Endless() && q + kTimeTolerance >= loops) {
            done = true;
            loopsDone = loops;
            loop = loops - 1;
        } else {
            // With duration 2, t = 5 gives q = 2.5: two loops done and u = 0.5 in loop index 2.
            // The tolerance may lift q to the next whole number, leaving q - whole just below 0,
            // which the clamp corrects.
            const double whole = std::floor(q + kTimeTolerance);
            loopsDone = whole < 9.0e18 ? static_cast<std::int64_t>(whole) : std::numeric_limits<std::int64_t>::max();
            loop = loopsDone;
            u = std::clamp(q - whole, 0.0, 1.0);
        }
    }
    const bool backward = loopType == LoopType::Yoyo && loop % 2 != 0;
    const std::int64_t previousLoops = completedLoops;
    const bool wasComplete = complete;
    completedLoops = loopsDone;
    complete = done;

    if (!Apply(backward ? 1.0 - u : u, loop, mode) || !Current(move)) return false;
    if (mode.callbacks && !Call(onUpdate, move)) return false;
    // One step may cross several loops: going from 1 finished loop to 4 calls OnStepComplete three
    // times, and a backward move does not call it.
    if (mode.callbacks)
        for (std::int64_t i = previousLoops; i < loopsDone; ++i)
            if (!Call(onStepComplete, move)) return false;
    if (done && !wasComplete) {
        if (!parent) playing = false;
        if (mode.callbacks && !Call(onComplete, move)) {
            // If OnComplete restarted the tween, this move is over, but those waiting must still
            // hear that it completed.
            NotifyFinish(true);
            return false;
        }
        // Listeners are told before the auto-kill, whose NotifyFinish(false) then finds them
        // already taken.
        NotifyFinish(true);
        if (!Current(move)) return false;
        if (!parent && autoKill) {
            Kill();
            return false;
        }
    }
    return Current(move);
}

void TweenCore::Rewind() {
    // Must be read before the reset, which clears moved.
    const bool write = startupDone && moved && active;
    ResetPlayState();
    if (write) Apply(0.0, 0, MoveMode{false, false, false});
}

// Leaves startupDone and started alone, so a restarted tween keeps its captured start values and
// does not repeat OnStart.
void TweenCore::ResetPlayState() {
    ++moveNumber_;
    clock = 0.0;
    completedLoops = 0;
    complete = false;
    moved = false;
}

void TweenCore::Kill(bool silent) {
    if (!active) return;
    std::shared_ptr<TweenCore> keep = shared_from_this();
    // Cleared first, so a Kill from a callback or listener below returns at once.
    active = false;
    playing = false;
    ++moveNumber_;
    KillNested(silent);
    if (silent) {
        finishListeners.clear();
        killListeners.clear();
    } else {
        TweenCallback callback = std::move(onKill);
        Call(callback, moveNumber_);
        NotifyFinish(false);
        std::vector<std::function<void()>> listeners = std::move(killListeners);
        killListeners.clear();
        for (auto& listener : listeners) listener();
    }
    // Nothing of a dead tween runs again; free what the callbacks hold.
    onStart = onPlay = onUpdate = onStepComplete = onComplete = onKill = nullptr;
}

void TweenCore::NotifyFinish(bool completed) {
    std::vector<std::function<void(bool)>> listeners = std::move(finishListeners);
    finishListeners.clear();
    for (auto& listener : listeners) listener(completed);
}

void TweenCore::Complete(bool withCallbacks) {
    if (!active || complete || Endless()) return;
    // A speed-based tween learns its duration only as it starts: aim past any end.
    MoveTo(std::numeric_limits<double>::max(), MoveMode{false, true, withCallbacks});
    if (active) clock = FullDuration();
}

void TweenCore::Restart(bool includeDelay) {
    if (!active) return;
    Rewind();
    clock = includeDelay ? 0.0 : delay;
    playing = true;
    playPending = true;
}

void TweenCore::Goto(double seconds, bool andPlay) {
    if (!active) return;
    double to = delay + std::clamp(seconds, 0.0, PlayDuration());
    if (to < clock) Rewind();
    playing = andPlay;
    if (andPlay) playPending = true;
    MoveTo(to, MoveMode{false, true, false});
    // MoveTo clears playing only when a root newly completes, so a jump to the end of an already
    // complete tween needs this.
    if (active && complete) playing = false;
}

}  // namespace engine::detail
