#pragma once
// IReadOnlyAsyncEvent<Args...> (zero, one or two arguments): the subscribing side
// of an AsyncEvent. Only invocations made after a subscription reach it.
//  - Subscribe(action): the action runs for each later invocation; the handle
//    ends the subscription.
//  - Subscribe(action, token): the same, ended by the token.
//  - SubscribeAwait(handler): for each later invocation the handler is started
//    with the arguments and a cancellation token (none for this form) and left
//    to run on its own: its task is not awaited, so a second invocation starts
//    it again at once. A fault of that task goes to the unobserved-fault sink.
//  - SubscribeAwait(handler, token): the same; the handler gets this token, which
//    also ends the subscription.
#include <functional>

#include "engine/async/AsyncReactiveProperty.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"

namespace OstrelCore::Utils::Reactive {

template <class... Args>
class IReadOnlyAsyncEvent {
    static_assert(sizeof...(Args) <= 2, "an async event carries at most two arguments");

public:
    using Action = std::function<void(Args...)>;
    using AsyncHandler = std::function<engine::Task<>(Args..., engine::CancellationToken)>;

    virtual ~IReadOnlyAsyncEvent() = default;

    virtual engine::Subscription Subscribe(Action action) = 0;
    virtual void Subscribe(Action action, engine::CancellationToken token) = 0;
    virtual engine::Subscription SubscribeAwait(AsyncHandler handler) = 0;
    virtual void SubscribeAwait(AsyncHandler handler, engine::CancellationToken token) = 0;
};

}  // namespace OstrelCore::Utils::Reactive
