/*
 * Turns a button's clicks into awaitable tasks in two ways: AsyncClickEventHandler drops a click
 * that comes while nobody waits, and AsyncClickStream counts it for a later call. The button's
 * listener and the token's callback reach the shared state through weak pointers, so they don't
 * keep it alive. Cancelling the token, Dispose and the destructor all lead to State::End, which
 * detaches the listener and cancels the wait in progress.
 */
#include "Core/Runtime/Extensions/AsyncClickEventHandler.h"

#include <optional>

#include "Core/Runtime/CommonViews/SceneObjectButtonView.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/scene/Ref.h"

namespace Core::Extensions {

using Core::Runtime::CommonViews::SceneObjectButtonView;

// What both kinds share: the listener on the button and the token's registration.
struct ClickListening {
    engine::Ref<SceneObjectButtonView> button;
    engine::EventHandle listener;
    engine::CancellationTokenRegistration registration;
    bool ended = false;

    void Stop() {
        if (ended) return;
        // Set before anything is released, so a second call, such as Dispose after the token was
        // cancelled, does nothing.
        ended = true;
        if (button) button->onClick.RemoveListener(listener);
        registration.Dispose();
    }
};

struct AsyncClickEventHandler::State {
    ClickListening listening;
    std::optional<engine::TaskCompletionSource<>> pending;

    void End() {
        listening.Stop();
        // The source is taken out of pending before it is cancelled, so code resumed by the
        // cancellation finds no wait in progress.
        if (pending) std::exchange(pending, std::nullopt)->TrySetCanceled();
    }
};

struct AsyncClickStream::State {
    ClickListening listening;
    std::optional<engine::TaskCompletionSource<bool>> pending;
    int kept = 0;  // clicks nobody waited for yet

    void End() {
        listening.Stop();
        if (pending) std::exchange(pending, std::nullopt)->TrySetCanceled();
    }
};

namespace {

// Listens to the button and ends `state` when the token is cancelled.
template <class State, class OnClick>
void Listen(const std::shared_ptr<State>& state, SceneObjectButtonView& button, engine::CancellationToken token,
            OnClick onClick) {
    state->listening.button = engine::Ref<SceneObjectButtonView>(&button);
    if (token.IsCancellationRequested()) {
        // No listener is attached for a token that is already cancelled; marking the state as
        // ended makes later waits come back cancelled.
        state->listening.ended = true;
        return;
    }
    std::weak_ptr<State> weak = state;
    state->listening.listener = button.onClick.AddListener([weak, onClick] {
        if (auto alive = weak.lock()) onClick(*alive);
    });
    state->listening.registration = token.Register([weak] {
        if (auto alive = weak.lock()) alive->End();
    });
}

}  // namespace

AsyncClickEventHandler::AsyncClickEventHandler(SceneObjectButtonView& button, engine::CancellationToken token)
    : _state(std::make_shared<State>()) {
    Listen(_state, button, token, [](State& state) {
        // Emptying pending first lets a resumed waiter call OnInvokeAsync again at once and get a
        // new source, not the completed one.
        if (state.pending) std::exchange(state.pending, std::nullopt)->TrySetResult();
    });
}

AsyncClickEventHandler::~AsyncClickEventHandler() { Dispose(); }

engine::Task<> AsyncClickEventHandler::OnInvokeAsync() {
    if (!_state || _state->listening.ended) return engine::Task<>::FromCanceled();
    // Calls made before the next click share one source, so that click completes them together.
    if (!_state->pending) _state->pending.emplace();
    return _state->pending->Task();
}

void AsyncClickEventHandler::Dispose() {
    if (_state) _state->End();
}

AsyncClickStream::AsyncClickStream(SceneObjectButtonView& button, engine::CancellationToken token)
    : _state(std::make_shared<State>()) {
    Listen(_state, button, token, [](State& state) {
        if (state.pending)
            std::exchange(state.pending, std::nullopt)->TrySetResult(true);
        else
            ++state.kept;
    });
}

AsyncClickStream::~AsyncClickStream() { Dispose(); }

engine::Task<bool> AsyncClickStream::MoveNextAsync() {
    if (!_state) return engine::Task<bool>::FromCanceled();
    // Kept clicks are handed out before the ended check: with two kept when the token is
    // cancelled, two more calls give true and the third is cancelled.
    if (_state->kept > 0) {
        --_state->kept;
        return engine::Task<bool>::FromResult(true);
    }
    if (_state->listening.ended) return engine::Task<bool>::FromCanceled();
    if (!_state->pending) _state->pending.emplace();
    return _state->pending->Task();
}

void AsyncClickStream::Dispose() {
    if (_state) _state->End();
}

}  // namespace Core::Extensions
