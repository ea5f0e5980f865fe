#pragma once
// A frame-stepped routine that its owner starts, restarts and stops: the routine
// is a coroutine taking the token that Stop (or the next Start) cancels, so a
// stopped routine never resumes. Owners stop it when they are disabled or
// destroyed.
#include <optional>
#include <utility>

#include "engine/async/CancellationTokenSource.h"
#include "engine/async/Task.h"

namespace OstrelCore::Utils::Threading {

class FrameRoutine {
public:
    FrameRoutine() = default;
    FrameRoutine(const FrameRoutine&) = delete;
    FrameRoutine& operator=(const FrameRoutine&) = delete;
    ~FrameRoutine() { Stop(); }

    // Stops the running routine, then starts `routine(token)`; its first step runs now.
    template <class Routine>
    void Start(Routine&& routine) {
        Stop();
        source_.emplace();
        task_ = std::forward<Routine>(routine)(source_->Token());
        task_.Forget();
    }
    void Stop() {
        if (!source_) return;
        std::optional<engine::CancellationTokenSource> running = std::move(source_);
        source_.reset();
        running->Cancel();
        running->Dispose();
    }
    bool IsRunning() const { return source_.has_value() && !task_.IsCompleted(); }

private:
    std::optional<engine::CancellationTokenSource> source_;
    engine::Task<> task_;
};

}  // namespace OstrelCore::Utils::Threading
