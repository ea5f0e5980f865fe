#include "utility-library/Extensions/WebRequestAwaiter.h"

namespace OstrelCore::Utils::Extensions {

WebRequestAwaiter::WebRequestAwaiter(engine::WebRequestAsyncOperation& asyncOp)
    : asyncOp(&asyncOp), state(std::make_shared<State>()) {
    // The handler holds the state weakly: an awaiter that is gone leaves nothing to run.
    std::weak_ptr<State> weak = state;
    asyncOp.completed.Add([weak](engine::AsyncOperation&) {
        if (auto alive = weak.lock()) OnRequestCompleted(alive);
    });
}

void WebRequestAwaiter::OnCompleted(std::function<void()> continuation) {
    state->continuation = std::move(continuation);
}

void WebRequestAwaiter::OnRequestCompleted(const std::shared_ptr<State>& state) {
    if (auto continuation = std::move(state->continuation)) continuation();
}

}  // namespace OstrelCore::Utils::Extensions
