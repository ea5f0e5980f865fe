#pragma once
// Awaiting the clicks of a SceneObjectButtonView.
//  - AsyncClickEventHandler: a reusable handler; each OnInvokeAsync completes at
//    the next click after it was called.
//  - AsyncClickStream: every click in order; clicks that come while nobody waits
//    are kept for the next MoveNextAsync.
// Both listen to the button's onClick until they are disposed, their token is
// cancelled (pending waits end as canceled) or the button is destroyed.
#include <memory>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"

namespace Core::Runtime::CommonViews {
class SceneObjectButtonView;
}

namespace Core::Extensions {

class AsyncClickEventHandler {
public:
    AsyncClickEventHandler(Core::Runtime::CommonViews::SceneObjectButtonView& button,
                           engine::CancellationToken token);
    ~AsyncClickEventHandler();
    AsyncClickEventHandler(AsyncClickEventHandler&&) noexcept = default;
    AsyncClickEventHandler& operator=(AsyncClickEventHandler&&) noexcept = default;

    // Completes at the next click; canceled once the token is.
    engine::Task<> OnInvokeAsync();
    // Stops listening; a pending wait ends as canceled.
    void Dispose();

    struct State;

private:
    std::shared_ptr<State> _state;
};

class AsyncClickStream {
public:
    AsyncClickStream(Core::Runtime::CommonViews::SceneObjectButtonView& button, engine::CancellationToken token);
    ~AsyncClickStream();
    AsyncClickStream(AsyncClickStream&&) noexcept = default;
    AsyncClickStream& operator=(AsyncClickStream&&) noexcept = default;

    // Completes with true at the next click (at once for a kept one); canceled
    // once the token is.
    engine::Task<bool> MoveNextAsync();
    void Dispose();

    struct State;

private:
    std::shared_ptr<State> _state;
};

}  // namespace Core::Extensions
