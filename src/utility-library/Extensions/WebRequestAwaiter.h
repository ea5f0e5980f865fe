#pragma once
// Awaiting a sent web request's operation directly:
//
//     auto& operation = request->SendWebRequest();
//     co_await ExtensionMethods::GetAwaiter(operation);
//     ... read request->result() ...
//
// The awaiter listens to the operation's completion from its construction; a
// continuation registered with OnCompleted (the last one registered) runs when
// the operation completes; one that completed before any was registered runs
// nothing. GetResult yields nothing and raises nothing: the outcome is read from
// the request. A coroutine suspended on an operation that is destroyed before it
// completes (its request disposed) is never resumed; prefer `co_await operation`
// (engine/async/AsyncOperationTask.h), which abandons it cleanly, in new code.
#include <coroutine>
#include <functional>
#include <memory>

#include "engine/net/WebRequest.h"

namespace OstrelCore::Utils::Extensions {

class WebRequestAwaiter {
public:
    explicit WebRequestAwaiter(engine::WebRequestAsyncOperation& asyncOp);

    bool IsCompleted() const { return asyncOp->isDone(); }
    void GetResult() const {}
    // Stores the continuation, replacing any earlier one.
    void OnCompleted(std::function<void()> continuation);

    // The coroutine protocol.
    bool await_ready() const { return IsCompleted(); }
    void await_suspend(std::coroutine_handle<> handle) {
        OnCompleted([handle] { handle.resume(); });
    }
    void await_resume() const { GetResult(); }

private:
    struct State {
        std::function<void()> continuation;
    };
    static void OnRequestCompleted(const std::shared_ptr<State>& state);

    engine::WebRequestAsyncOperation* asyncOp;
    std::shared_ptr<State> state;
};

namespace ExtensionMethods {

// A new awaiter of the operation.
inline WebRequestAwaiter GetAwaiter(engine::WebRequestAsyncOperation& asyncOp) { return WebRequestAwaiter(asyncOp); }

}  // namespace ExtensionMethods

}  // namespace OstrelCore::Utils::Extensions
