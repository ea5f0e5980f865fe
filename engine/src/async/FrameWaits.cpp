/*
 * Turns frame, time and condition waits into tasks that the player loop completes. Each wait is
 * reduced to a function that says whether it has finished; LoopWait runs it once per run of the
 * chosen timing until it returns true, throws or the token cancels. The overloads without a timing
 * use Update, and delays of zero or less skip the loop and return a task that is already completed
 * or canceled.
 */
#include "engine/async/FrameWaits.h"

#include <memory>
#include <utility>

#include "DelayCounter.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// One pending wait: owned by its player-loop action, which is its task's only
// producer; the token's callback refers to it weakly.
class LoopWait {
public:
    explicit LoopWait(std::function<bool()> finished) : finished_(std::move(finished)) {}
    LoopWait(const LoopWait&) = delete;
    LoopWait& operator=(const LoopWait&) = delete;
    // When the loop drops the action before the wait has ended, this takes the callback off the
    // token.
    ~LoopWait() { registration_.Dispose(); }

    static Task<> Start(PlayerLoopTiming timing, const CancellationToken& token, std::function<bool()> finished) {
        if (token.IsCancellationRequested()) return Task<>::FromCanceled();
        auto wait = std::make_shared<LoopWait>(std::move(finished));
        Task<> task = wait->source_.Task();
        if (token.CanBeCanceled()) {
            wait->registration_ = token.Register([weak = std::weak_ptr<LoopWait>(wait)] {
                if (auto self = weak.lock()) self->Cancel();
            });
        }
        // The action holds the only lasting strong reference, so the wait lives until Step returns
        // false or the loop is cleared.
        PlayerLoop::AddAction(timing, [wait] { return wait->Step(); });
        return task;
    }

private:
    bool Step() {
        // Cancel cannot remove the action from the loop, so a canceled wait leaves it here, at its
        // next run.
        if (done_) return false;
        try {
            if (!finished_()) return true;
        } catch (...) {
            // The exception goes to whoever awaits the task; if it left Step, PlayerLoop would
            // only log it.
            End();
            source_.TrySetException(std::current_exception());
            return false;
        }
        // Ending first sets done_, so a cancellation set off by completing the task finds nothing
        // left to do.
        End();
        source_.TrySetResult();
        return false;
    }

    void Cancel() {
        if (done_) return;
        End();
        source_.TrySetCanceled();
    }

    void End() {
        done_ = true;
        registration_.Dispose();
        // Frees what the function captured now, since after a cancel the wait itself stays until
        // its next run.
        finished_ = nullptr;
    }

    TaskCompletionSource<> source_;
    CancellationTokenRegistration registration_;
    std::function<bool()> finished_;
    bool done_ = false;
};

Task<> Immediate(const CancellationToken& token) {
    return token.IsCancellationRequested() ? Task<>::FromCanceled() : Task<>::CompletedTask();
}

}  // namespace

Task<> Delay(float seconds, bool ignoreTimeScale, PlayerLoopTiming timing, CancellationToken token) {
    // NaN fails the comparison as well and returns at once; as a duration it would never be
    // reached.
    if (!(seconds > 0.0f)) return Immediate(token);
    return LoopWait::Start(timing, token, [counter = detail::DelayCounter(seconds, ignoreTimeScale)]() mutable {
        return counter.Step();
    });
}

Task<> Delay(float seconds, CancellationToken token) {
    return Delay(seconds, false, PlayerLoopTiming::Update, std::move(token));
}

Task<> DelayFrame(int frames, PlayerLoopTiming timing, CancellationToken token) {
    if (frames <= 0) return Immediate(token);
    // Runs in the starting frame do not count: 2 frames asked in frame 10, with one run per frame,
    // end in frame 12.
    return LoopWait::Start(timing, token, [start = Time::frameCount, frames, counted = 0]() mutable {
        if (Time::frameCount == start) return false;
        return ++counted >= frames;
    });
}

Task<> DelayFrame(int frames, CancellationToken token) {
    return DelayFrame(frames, PlayerLoopTiming::Update, std::move(token));
}

Task<> Yield(PlayerLoopTiming timing, CancellationToken token) {
    // Ends at the first run that picks the action up, which can be later in the same frame if the
    // timing has not run yet.
    return LoopWait::Start(timing, token, [] { return true; });
}

Task<> Yield(CancellationToken token) { return Yield(PlayerLoopTiming::Update, std::move(token)); }

Task<> NextFrame(PlayerLoopTiming timing, CancellationToken token) {
    // Unlike Yield, a run later in the starting frame does not end this wait.
    return LoopWait::Start(timing, token, [start = Time::frameCount] { return Time::frameCount != start; });
}

Task<> NextFrame(CancellationToken token) { return NextFrame(PlayerLoopTiming::Update, std::move(token)); }

Task<> WaitForEndOfFrame(CancellationToken token) { return Yield(PlayerLoopTiming::EndOfFrame, std::move(token)); }

Task<> WaitUntil(std::function<bool()> predicate, PlayerLoopTiming timing, CancellationToken token) {
    // Thrown straight from the call, not through the task. The predicate is first tried at the
    // timing's next run, even if it already holds.
    if (!predicate) throw ArgumentNullException("Value cannot be null. (Parameter 'predicate')");
    return LoopWait::Start(timing, token, std::move(predicate));
}

Task<> WaitUntil(std::function<bool()> predicate, CancellationToken token) {
    return WaitUntil(std::move(predicate), PlayerLoopTiming::Update, std::move(token));
}

Task<> WaitWhile(std::function<bool()> predicate, PlayerLoopTiming timing, CancellationToken token) {
    if (!predicate) throw ArgumentNullException("Value cannot be null. (Parameter 'predicate')");
    return LoopWait::Start(timing, token, [predicate = std::move(predicate)] { return !predicate(); });
}

Task<> WaitWhile(std::function<bool()> predicate, CancellationToken token) {
    return WaitWhile(std::move(predicate), PlayerLoopTiming::Update, std::move(token));
}

}  // namespace engine
