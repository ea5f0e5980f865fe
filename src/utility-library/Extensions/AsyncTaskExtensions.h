#pragma once
// AsyncTaskExtensions: subscriptions to an asynchronous stream of unit values
// (an engine::AsyncReactiveProperty<Unit>, the stream behind AsyncEvent<>).
// Unlike AsyncEvent::SubscribeAwait, SubscribeAwait here awaits the handler's
// task before it takes the next item: items that arrive meanwhile wait their
// turn, in order. A handler's fault ends its subscription and goes to the
// unobserved-fault sink. Main thread only.
#include <functional>

#include "engine/async/AsyncReactiveProperty.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "utility-library/Reactive/Unit.h"

namespace OstrelCore::Utils::Extensions::AsyncTaskExtensions {

using UnitStream = engine::AsyncReactiveProperty<Reactive::Unit>;
using AsyncHandler = std::function<engine::Task<>(engine::CancellationToken)>;

// The handler gets the subscription's token, which the handle's Dispose cancels.
engine::Subscription SubscribeAwait(UnitStream& stream, AsyncHandler handler);
// The handler gets `token`, which ends the subscription.
void SubscribeAwait(UnitStream& stream, AsyncHandler handler, engine::CancellationToken token);
engine::Subscription Subscribe(UnitStream& stream, std::function<void()> action);
void Subscribe(UnitStream& stream, std::function<void()> action, engine::CancellationToken token);

}  // namespace OstrelCore::Utils::Extensions::AsyncTaskExtensions
