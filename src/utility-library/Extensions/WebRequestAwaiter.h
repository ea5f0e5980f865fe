#pragma once
// Awaiting a sent web request's operation directly:
//
//     auto& operation = request->SendWebRequest();
//     co_await ExtensionMethods::GetAwaiter(operation);
//     ... read request->result() ...
//
// The awaiter listens to the operation's completion from its construction; a
// continuation registered with OnCompleted (the last one registered) runs when
// the operation completes, even when the awaiter itself is gone by then; one
// that completed before any was registered runs nothing. GetResult yields
// nothing and raises nothing: the outcome is read from the request.
//
// `co_await` goes through the engine's wait on the operation, so a coroutine
// suspended on an operation that is destroyed before it completes (its request
// disposed) is not left behind: it is abandoned (destroyed without resuming) and
// its own task reads as canceled.
#include <functional>
#include <memory>

#include "engine/async/AsyncOperationTask.h"
#include "engine/net/WebRequest.h"

namespace OstrelCore::Utils::Extensions {

class WebRequestAwaiter {
public:
    explicit WebRequestAwaiter(engine::WebRequestAsyncOperation& asyncOp);

    bool IsCompleted() const { return asyncOp->isDone(); }
    void GetResult() const {}
    // Stores the continuation, replacing any earlier one.
    void OnCompleted(std::function<void()> continuation) { *continuation_ = std::move(continuation); }

    // The engine's `co_await operation`.
    auto operator co_await() const { return engine::operator co_await(*asyncOp); }

private:
    using Continuation = std::function<void()>;
    // Runs the stored continuation once.
    static void OnRequestCompleted(Continuation& continuation);

    engine::WebRequestAsyncOperation* asyncOp;
    // Shared with the completion handler, which keeps it until the operation ends.
    std::shared_ptr<Continuation> continuation_;
};

namespace ExtensionMethods {

// A new awaiter of the operation.
inline WebRequestAwaiter GetAwaiter(engine::WebRequestAsyncOperation& asyncOp) { return WebRequestAwaiter(asyncOp); }

}  // namespace ExtensionMethods

}  // namespace OstrelCore::Utils::Extensions
