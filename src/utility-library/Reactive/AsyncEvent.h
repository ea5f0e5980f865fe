#pragma once
// AsyncEvent<Args...>: an awaitable multicast event with zero, one or two
// arguments, over an asynchronous reactive property: every Invoke assigns the
// property, which notifies every current subscriber (equal values too); a new
// subscriber gets no replay. Dispose ends every subscription. The two-argument
// form keeps its arguments in an Entry {Arg1, Arg2}. Main thread only.
//
//   AsyncEvent<int> scored;
//   auto subscription = scored.Subscribe([](int points) { ... });
//   scored.Invoke(3);
//   subscription.Dispose();
#include <memory>
#include <utility>

#include "engine/async/AsyncReactiveProperty.h"
#include "engine/di/EntryPoints.h"
#include "utility-library/Reactive/IReadOnlyAsyncEvent.h"
#include "utility-library/Reactive/Unit.h"

namespace OstrelCore::Utils::Reactive {

template <class T1, class T2>
struct AsyncEventEntry {
    T1 Arg1{};
    T2 Arg2{};
};

namespace detail {
template <class... Args>
struct EventValue;
template <>
struct EventValue<> {
    using type = Unit;
};
template <class T>
struct EventValue<T> {
    using type = T;
};
template <class T1, class T2>
struct EventValue<T1, T2> {
    using type = AsyncEventEntry<T1, T2>;
};

// Calls `f` with the arguments a property value carries.
template <class F>
decltype(auto) Apply(F& f, const Unit&) {
    return f();
}
template <class F, class T>
decltype(auto) Apply(F& f, const T& value) {
    return f(value);
}
template <class F, class T1, class T2>
decltype(auto) Apply(F& f, const AsyncEventEntry<T1, T2>& entry) {
    return f(entry.Arg1, entry.Arg2);
}
}  // namespace detail

template <class... Args>
class AsyncEvent : public IReadOnlyAsyncEvent<Args...>, public engine::IDisposable {
public:
    using Value = typename detail::EventValue<Args...>::type;
    using typename IReadOnlyAsyncEvent<Args...>::Action;
    using typename IReadOnlyAsyncEvent<Args...>::AsyncHandler;

    // The initial value: the defaults of the arguments, or the ones given.
    AsyncEvent() : property_(std::make_unique<engine::AsyncReactiveProperty<Value>>(Value{})) {}
    explicit AsyncEvent(Args... initial)
        requires(sizeof...(Args) > 0)
        : property_(std::make_unique<engine::AsyncReactiveProperty<Value>>(MakeValue(initial...))) {}

    void Invoke(Args... arguments) { property_->SetValue(MakeValue(arguments...)); }

    engine::Subscription Subscribe(Action action) override {
        return property_->Subscribe([action = std::move(action)](const Value& value) { detail::Apply(action, value); });
    }
    void Subscribe(Action action, engine::CancellationToken token) override {
        property_->Subscribe([action = std::move(action)](const Value& value) { detail::Apply(action, value); },
                             std::move(token));
    }
    engine::Subscription SubscribeAwait(AsyncHandler handler) override {
        return property_->Subscribe(Starter(std::move(handler), engine::CancellationToken::None()));
    }
    void SubscribeAwait(AsyncHandler handler, engine::CancellationToken token) override {
        property_->Subscribe(Starter(std::move(handler), token), token);
    }

    // Ends every subscription.
    void Dispose() override {
        if (property_) property_->Dispose();
    }

private:
    static Value MakeValue(Args... arguments) {
        if constexpr (sizeof...(Args) == 1) return Value(arguments...);
        else return Value{arguments...};
    }

    // Starts the handler for one invocation and lets its task run on its own.
    static std::function<void(const Value&)> Starter(AsyncHandler handler, engine::CancellationToken token) {
        return [handler = std::move(handler), token](const Value& value) {
            auto start = [&](auto&&... arguments) { return handler(arguments..., token); };
            detail::Apply(start, value).Forget();
        };
    }

    std::unique_ptr<engine::AsyncReactiveProperty<Value>> property_;
};

}  // namespace OstrelCore::Utils::Reactive
