#pragma once
// Cancellation as source, token and registration. Only a CancellationTokenSource
// cancels; a token is a cheap view of its source's state; a registration is the
// receipt of a callback registered on a token.
//  - A default token is the empty token (CancellationToken::None()): it never
//    cancels, and registering on it does nothing.
//  - Callbacks run synchronously inside Cancel, in registration order. A callback
//    registered on a token that is already cancelled runs at once, inside
//    Register.
//  - A registration is plain data: dropping it does NOT unregister (as in C#);
//    call Dispose to unregister. Disposing it after its callback ran, or twice,
//    does nothing.
// Main thread only, except IsCancellationRequested, which a worker may read.
#include <cstdint>
#include <functional>
#include <memory>

namespace engine {

namespace detail {
struct CancellationState;
}

class CancellationTokenRegistration {
public:
    CancellationTokenRegistration() = default;

    // Unregisters the callback, if it has not run yet.
    void Dispose();

private:
    friend struct detail::CancellationState;
    CancellationTokenRegistration(std::weak_ptr<detail::CancellationState> state, std::uint64_t id)
        : state_(std::move(state)), id_(id) {}

    std::weak_ptr<detail::CancellationState> state_;
    std::uint64_t id_ = 0;
};

class CancellationToken {
public:
    CancellationToken() = default;
    static CancellationToken None() { return {}; }

    bool IsCancellationRequested() const;
    // False for the empty token, true for a token of a source.
    bool CanBeCanceled() const { return state_ != nullptr; }
    // Throws OperationCanceledException when cancellation has been requested.
    void ThrowIfCancellationRequested() const;
    CancellationTokenRegistration Register(std::function<void()> callback) const;

    bool operator==(const CancellationToken& other) const { return state_ == other.state_; }

private:
    friend class CancellationTokenSource;
    explicit CancellationToken(std::shared_ptr<detail::CancellationState> state) : state_(std::move(state)) {}

    std::shared_ptr<detail::CancellationState> state_;
};

}  // namespace engine
