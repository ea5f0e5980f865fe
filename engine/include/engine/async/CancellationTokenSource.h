#pragma once
// The cancelling side of cancellation (see CancellationToken.h). A copyable
// handle to shared state: copies cancel the same tokens. A default-constructed
// source is a new, live source; use std::optional for "no source".
//  - Cancel runs the registered callbacks synchronously, in registration order.
//    Every callback runs even if one throws; the first exception is rethrown
//    after the last callback. Cancelling twice does nothing.
//  - Dispose drops the callbacks that have not run (they never will), unless it
//    is called from a callback of a Cancel under way, which still runs them; it
//    also unlinks a linked source from its parents. Afterwards Token() and Cancel()
//    throw ObjectDisposedException; IsCancellationRequested still answers, and
//    tokens taken earlier keep the state they had. Disposing twice does nothing.
//  - A linked source is cancelled when any of its parent tokens is (at once if
//    one already is); cancelling it does not cancel the parents.
#include <memory>
#include <vector>

#include "engine/async/CancellationToken.h"

namespace engine {

class CancellationTokenSource {
public:
    CancellationTokenSource();

    CancellationToken Token() const;
    bool IsCancellationRequested() const;
    bool IsDisposed() const;
    void Cancel();
    void Dispose();

    // Cancels in the first frame in which `seconds` of game time (or unscaled
    // time) have passed, counted as Delay counts them (Update timing).
    void CancelAfter(float seconds, bool ignoreTimeScale = false);
    // Cancels at the Update timing `frames` frames from now.
    void CancelAfterFrames(int frames);

    static CancellationTokenSource CreateLinkedTokenSource(const std::vector<CancellationToken>& tokens);
    template <class... Tokens>
    static CancellationTokenSource CreateLinkedTokenSource(const CancellationToken& first, const Tokens&... rest) {
        return CreateLinkedTokenSource(std::vector<CancellationToken>{first, rest...});
    }

    bool operator==(const CancellationTokenSource& other) const { return state_ == other.state_; }

private:
    std::shared_ptr<detail::CancellationState> state_;
};

}  // namespace engine
