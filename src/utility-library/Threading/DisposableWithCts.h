#pragma once
// DisposableWithCts: base of the long-lived services. It owns one cancellation
// source for its whole life; the service's asynchronous work takes Token(), so
// disposing the service cancels that work. Dispose, in this order: refuses a
// second call (engine::ObjectDisposedException naming the class), marks the
// object disposed, cancels the source (token callbacks run now, synchronously,
// and already see IsDisposed), releases the source. Token() of a disposed
// service raises engine::ObjectDisposedException.
#include "engine/async/CancellationToken.h"
#include "engine/async/CancellationTokenSource.h"
#include "utility-library/Threading/Disposable.h"

namespace OstrelCore::Utils::Threading {

class DisposableWithCts : public Disposable {
public:
    engine::CancellationToken Token() const { return Cts.Token(); }
    void Dispose() override;

protected:
    DisposableWithCts() = default;

    // Created with the object and never replaced.
    engine::CancellationTokenSource Cts;
};

}  // namespace OstrelCore::Utils::Threading
