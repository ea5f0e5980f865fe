/*
 * Binds handlers and plain actions to a unit stream, with the lifetime set either by a returned
 * handle or by the caller's token. The handle form of SubscribeAwait creates a token source and
 * goes through the token form, so both share one awaiting loop.
 */
#include "utility-library/Extensions/AsyncTaskExtensions.h"

#include <memory>
#include <utility>

#include "engine/async/CancellationTokenSource.h"

namespace OstrelCore::Utils::Extensions::AsyncTaskExtensions {

engine::Subscription SubscribeAwait(UnitStream& stream, AsyncHandler handler) {
    auto source = std::make_shared<engine::CancellationTokenSource>();
    SubscribeAwait(stream, std::move(handler), source->Token());
    // The closure shares ownership of the source, which keeps it alive for the handle. Cancel
    // precedes Dispose so that the loop is signalled before the source is released.
    return engine::Subscription([source] {
        source->Cancel();
        source->Dispose();
    });
}

void SubscribeAwait(UnitStream& stream, AsyncHandler handler, engine::CancellationToken token) {
    stream
        .ForEachAwaitAsync([handler = std::move(handler)](Reactive::Unit, engine::CancellationToken itemToken) {
            // Returning the task, not just starting it, is what lets the stream wait for the
            // handler before the next item.
            return handler(itemToken);
        }, token)
        .Forget();
}

engine::Subscription Subscribe(UnitStream& stream, std::function<void()> action) {
    return stream.Subscribe([action = std::move(action)](const Reactive::Unit&) { action(); });
}

void Subscribe(UnitStream& stream, std::function<void()> action, engine::CancellationToken token) {
    stream.Subscribe([action = std::move(action)](const Reactive::Unit&) { action(); }, std::move(token));
}

}  // namespace OstrelCore::Utils::Extensions::AsyncTaskExtensions
