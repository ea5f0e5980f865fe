/*
 * Drives the shared cancellation state from the owner's side: it hands out tokens on that state,
 * cancels it now or later, and links it to other tokens. A timed cancel is polled by an Update
 * action that holds the state weakly, so a pending one does not keep a dropped source alive. Once
 * disposed, asking for a token or a cancel throws, while the two queries and a repeated Dispose
 * still work.
 */
#include "engine/async/CancellationTokenSource.h"

#include <utility>

#include "CancellationState.h"
#include "DelayCounter.h"
#include "engine/async/PlayerLoop.h"
#include "engine/core/Exceptions.h"

namespace engine {
namespace {

void ThrowIfDisposed(const detail::CancellationState& state) {
    if (state.disposed) throw ObjectDisposedException("CancellationTokenSource");
}

// Cancels the source when `due` says so, unless a later CancelAfter replaced it
// or the source is gone, disposed or already cancelled.
template <class Due>
void ScheduleCancel(const std::shared_ptr<detail::CancellationState>& state, Due due) {
    // Taking a new number retires the earlier action: after a second call the count is 2, so the
    // action holding 1 drops out at its next run.
    const auto schedule = ++state->cancelAfterSchedule;
    PlayerLoop::AddAction(PlayerLoopTiming::Update,
                          [weak = std::weak_ptr<detail::CancellationState>(state), schedule, due]() mutable {
                              auto state = weak.lock();
                              if (!state || state->disposed || state->canceled) return false;
                              if (state->cancelAfterSchedule != schedule) return false;
                              if (!due()) return true;
                              // If a callback throws, Cancel rethrows after running the rest;
                              // PlayerLoop then logs it and drops this action.
                              state->Cancel();
                              return false;
                          });
}

}  // namespace

CancellationTokenSource::CancellationTokenSource() : state_(std::make_shared<detail::CancellationState>()) {}

CancellationToken CancellationTokenSource::Token() const {
    ThrowIfDisposed(*state_);
    return CancellationToken(state_);
}

bool CancellationTokenSource::IsCancellationRequested() const { return state_->canceled; }

bool CancellationTokenSource::IsDisposed() const { return state_->disposed; }

void CancellationTokenSource::Cancel() {
    ThrowIfDisposed(*state_);
    auto keepAlive = state_;  // a callback may drop the last handle of this source
    keepAlive->Cancel();
}

void CancellationTokenSource::Dispose() { state_->Dispose(); }

void CancellationTokenSource::CancelAfter(float seconds, bool ignoreTimeScale) {
    ThrowIfDisposed(*state_);
    // Written negated so that NaN cancels at once too, like zero and negative values.
    if (!(seconds > 0.0f)) {
        Cancel();
        return;
    }
    ScheduleCancel(state_, [counter = detail::DelayCounter(seconds, ignoreTimeScale)]() mutable {
        return counter.Step();
    });
}

void CancellationTokenSource::CancelAfterFrames(int frames) {
    ThrowIfDisposed(*state_);
    if (frames <= 0) {
        Cancel();
        return;
    }
    // The starting frame does not count: 3 frames asked in frame 10, with one Update run per
    // frame, cancel in frame 13.
    ScheduleCancel(state_, [start = Time::frameCount, frames, counted = 0]() mutable {
        if (Time::frameCount == start) return false;
        return ++counted >= frames;
    });
}

CancellationTokenSource CancellationTokenSource::CreateLinkedTokenSource(
    const std::vector<CancellationToken>& tokens) {
    CancellationTokenSource linked;
    auto& state = linked.state_;
    for (const auto& token : tokens) {
        if (token.IsCancellationRequested()) {
            // Cancel also disposes the registrations already made on earlier parents, so the loop
            // can stop here.
            state->Cancel();
            break;
        }
        auto registration = token.Register([weak = std::weak_ptr<detail::CancellationState>(state)] {
            auto child = weak.lock();
            if (child && !child->disposed) child->Cancel();
        });
        state->parents.push_back(std::move(registration));
    }
    return linked;
}

}  // namespace engine
