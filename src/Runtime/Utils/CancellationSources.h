#pragma once
// A stage's run owns one cancellation source: a new run renews it, the stage's
// disposal ends it. Either may come twice, so a released source is left alone.
#include "engine/async/CancellationTokenSource.h"

namespace PizzaGame::Utils {

// Cancels what waits on `source` and releases it, unless it is released already.
inline void CancelAndDispose(engine::CancellationTokenSource& source) {
    if (source.IsDisposed()) return;
    source.Cancel();
    source.Dispose();
}

// Ends the run's source and gives the new run a fresh one.
inline void RenewSource(engine::CancellationTokenSource& source) {
    CancelAndDispose(source);
    source = engine::CancellationTokenSource();
}

}  // namespace PizzaGame::Utils
