/*
 * Links an engine operation's completion event to a continuation held in shared memory, so the
 * event handler captures that slot and never the awaiter.
 */
#include "utility-library/Extensions/WebRequestAwaiter.h"

#include <utility>

namespace OstrelCore::Utils::Extensions {

WebRequestAwaiter::WebRequestAwaiter(engine::WebRequestAsyncOperation& asyncOp)
    : asyncOp(&asyncOp), continuation_(std::make_shared<Continuation>()) {
    asyncOp.completed.Add(
        [continuation = continuation_](engine::AsyncOperation&) { OnRequestCompleted(*continuation); });
}

void WebRequestAwaiter::OnRequestCompleted(Continuation& continuation) {
    // The slot is emptied before the call, so a continuation that registers another one does not
    // have it wiped afterwards.
    if (auto run = std::exchange(continuation, nullptr)) run();
}

}  // namespace OstrelCore::Utils::Extensions
