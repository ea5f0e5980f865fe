#pragma once
// A value whose every assignment is an event. SetValue notifies every current
// subscriber, in subscription order, whether or not the value changed; a new
// subscriber gets no replay of the current value. Subscribers run inside
// SetValue over a snapshot: one that subscribes during a notification is not
// called for it, one that is disposed during it is not called after its Dispose.
// A subscriber that throws does not stop the others; its fault goes to the
// UnobservedFaults sink.
//
// Dispose ends every subscription, cancels pending WaitAsync tasks and lets
// ForEachAwaitAsync loops finish (successfully, after the item in hand; items
// still queued are dropped). Destroying the property without Dispose drops
// pending waits instead: they are abandoned (see TaskState.h), so coroutines
// suspended on them are destroyed without resuming.
// Main thread only.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"

namespace engine {

// Ends a subscription when disposed. Plain data: dropping it does not unsubscribe.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> dispose) : dispose_(std::move(dispose)) {}

    void Dispose() {
        if (auto dispose = std::exchange(dispose_, nullptr)) dispose();
    }

private:
    std::function<void()> dispose_;
};

template <class T>
class AsyncReactiveProperty {
public:
    explicit AsyncReactiveProperty(T value = T{}) : core_(std::make_shared<Core>(std::move(value))) {}
    AsyncReactiveProperty(const AsyncReactiveProperty&) = delete;
    AsyncReactiveProperty& operator=(const AsyncReactiveProperty&) = delete;
    ~AsyncReactiveProperty() { core_->Abandon(); }

    const T& Value() const { return core_->value; }
    void SetValue(T value);

    // `action` runs for each later assignment until the subscription is disposed.
    Subscription Subscribe(std::function<void(const T&)> action);
    // The same, ended by the token; nothing when it is already cancelled.
    void Subscribe(std::function<void(const T&)> action, CancellationToken token);

    // The value of the next assignment. Canceled by the token or by Dispose.
    engine::Task<T> WaitAsync(CancellationToken token = {});

    // Runs `handler(value)` or `handler(value, token)`, which returns a task, for
    // each later assignment, one at a time: assignments made while a handler runs
    // are queued and handled afterwards, in order. The returned task finishes when
    // the property is disposed, is canceled by the token (checked between items
    // and while waiting for one), and fails when a handler fails.
    template <class Handler>
    engine::Task<> ForEachAwaitAsync(Handler handler, CancellationToken token = {});

    void Dispose() { core_->Dispose(); }
    bool IsDisposed() const { return core_->disposed; }

private:
    using Step = std::function<engine::Task<>(T, CancellationToken)>;

    struct Subscriber {
        std::uint64_t id = 0;
        std::function<void(const T&)> onValue;
        // Called when the property ends the subscription: true for Dispose, false
        // for destruction without Dispose.
        std::function<void(bool disposed)> onEnd;
        bool once = false;
        bool active = true;
        CancellationTokenRegistration registration;
    };

    struct Core {
        explicit Core(T initial) : value(std::move(initial)) {}

        std::shared_ptr<Subscriber> Add(std::function<void(const T&)> onValue,
                                        std::function<void(bool)> onEnd = {}, bool once = false);
        void Remove(std::uint64_t id);
        void Notify(const T& current);
        void Dispose();
        void Abandon();
        // A member coroutine kept alive by `self` (it is `this`): clang 14 with
        // UBSan cannot build a static or free coroutine template.
        engine::Task<> RunForEach(std::shared_ptr<Core> self, Step step, CancellationToken token);

        T value;
        bool disposed = false;
        std::uint64_t nextId = 1;
        std::vector<std::shared_ptr<Subscriber>> subscribers;
    };

    std::shared_ptr<Core> core_;
};

}  // namespace engine

#include "engine/async/AsyncReactiveProperty.inl"
