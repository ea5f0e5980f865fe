#include "utility-library/Threading/DisposableWithCts.h"

namespace OstrelCore::Utils::Threading {

void DisposableWithCts::Dispose() {
    Disposable::Dispose();
    // A token callback that throws must not keep the source from being released.
    try {
        Cts.Cancel();
    } catch (...) {
        Cts.Dispose();
        throw;
    }
    Cts.Dispose();
}

}  // namespace OstrelCore::Utils::Threading
