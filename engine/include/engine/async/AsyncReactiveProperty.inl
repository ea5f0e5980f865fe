#pragma once
// Bodies of AsyncReactiveProperty; included by AsyncReactiveProperty.h.
#include <algorithm>

#include "engine/async/UnobservedFaults.h"

namespace engine {

template <class T>
auto AsyncReactiveProperty<T>::Core::Add(std::function<void(const T&)> onValue, std::function<void(bool)> onEnd,
                                         bool once) -> std::shared_ptr<Subscriber> {
    auto subscriber = std::make_shared<Subscriber>();
    subscriber->id = nextId++;
    subscriber->onValue = std::move(onValue);
    subscriber->onEnd = std::move(onEnd);
    subscriber->once = once;
    subscribers.push_back(subscriber);
    return subscriber;
}

template <class T>
void AsyncReactiveProperty<T>::Core::Remove(std::uint64_t id) {
    auto it = std::find_if(subscribers.begin(), subscribers.end(), [id](auto& s) { return s->id == id; });
    if (it == subscribers.end()) return;
    auto subscriber = *it;  // outlives the erase: its closures may hold the caller
    subscribers.erase(it);
    subscriber->active = false;
    subscriber->registration.Dispose();
}

template <class T>
void AsyncReactiveProperty<T>::Core::Notify(const T& current) {
    auto snapshot = subscribers;
    for (auto& subscriber : snapshot) {
        if (!subscriber->active) continue;
        if (subscriber->once) Remove(subscriber->id);
        try {
            subscriber->onValue(current);
        } catch (...) {
            UnobservedFaults::Report(std::current_exception());
        }
    }
}

template <class T>
void AsyncReactiveProperty<T>::Core::Dispose() {
    if (disposed) return;
    disposed = true;
    auto ended = std::move(subscribers);
    subscribers.clear();
    for (auto& subscriber : ended) {
        subscriber->active = false;
        subscriber->registration.Dispose();
    }
    for (auto& subscriber : ended)
        if (subscriber->onEnd) subscriber->onEnd(true);
}

template <class T>
void AsyncReactiveProperty<T>::Core::Abandon() {
    disposed = true;
    auto dropped = std::move(subscribers);
    subscribers.clear();
    for (auto& subscriber : dropped) {
        subscriber->active = false;
        subscriber->registration.Dispose();
    }
    for (auto& subscriber : dropped)
        if (subscriber->onEnd) subscriber->onEnd(false);
}

template <class T>
void AsyncReactiveProperty<T>::SetValue(T value) {
    core_->value = std::move(value);
    if (core_->disposed) return;
    auto core = core_;      // a subscriber may destroy the property
    T current = core->value;  // every subscriber of this assignment sees this value
    core->Notify(current);
}

template <class T>
Subscription AsyncReactiveProperty<T>::Subscribe(std::function<void(const T&)> action) {
    if (core_->disposed || !action) return {};
    auto subscriber = core_->Add(std::move(action));
    return Subscription([weak = std::weak_ptr<Core>(core_), id = subscriber->id] {
        if (auto core = weak.lock()) core->Remove(id);
    });
}

template <class T>
void AsyncReactiveProperty<T>::Subscribe(std::function<void(const T&)> action, CancellationToken token) {
    if (core_->disposed || !action || token.IsCancellationRequested()) return;
    auto subscriber = core_->Add(std::move(action));
    subscriber->registration = token.Register([weak = std::weak_ptr<Core>(core_), id = subscriber->id] {
        if (auto core = weak.lock()) core->Remove(id);
    });
}

template <class T>
engine::Task<T> AsyncReactiveProperty<T>::WaitAsync(CancellationToken token) {
    if (core_->disposed || token.IsCancellationRequested()) return engine::Task<T>::FromCanceled();
    // The subscriber owns the source; the token refers to it weakly, so that a
    // property destroyed without Dispose abandons the wait.
    auto source = std::make_shared<TaskCompletionSource<T>>();
    auto task = source->Task();
    auto subscriber = core_->Add([source](const T& value) { source->TrySetResult(value); },
                                 [source](bool byDispose) {
                                     if (byDispose) source->TrySetCanceled();
                                 },
                                 true);
    subscriber->registration = token.Register([weakCore = std::weak_ptr<Core>(core_), id = subscriber->id,
                                               weakSource = std::weak_ptr<TaskCompletionSource<T>>(source)] {
        auto source = weakSource.lock();
        if (auto core = weakCore.lock()) core->Remove(id);
        if (source) source->TrySetCanceled();
    });
    return task;
}

template <class T>
template <class Handler>
engine::Task<> AsyncReactiveProperty<T>::ForEachAwaitAsync(Handler handler, CancellationToken token) {
    Step step;
    if constexpr (std::is_invocable_v<Handler&, T, CancellationToken>) {
        step = std::move(handler);
    } else {
        step = [handler = std::move(handler)](T value, CancellationToken) mutable -> engine::Task<> {
            return handler(std::move(value));
        };
    }
    return core_->RunForEach(core_, std::move(step), std::move(token));
}

namespace detail {

// The queue between a property's notifications and one ForEachAwaitAsync loop.
template <class T>
struct PropertyFeed {
    PropertyFeed() = default;
    PropertyFeed(const PropertyFeed&) = delete;
    PropertyFeed& operator=(const PropertyFeed&) = delete;
    ~PropertyFeed() { registration.Dispose(); }

    // Wakes a loop waiting in Next.
    void Wake() {
        if (!signal) return;
        auto woken = std::move(*signal);
        signal.reset();
        registration.Dispose();
        woken.TrySetResult();
    }

    static Task<> Next(const std::shared_ptr<PropertyFeed>& self, const CancellationToken& token) {
        if (token.IsCancellationRequested()) return Task<>::FromCanceled();
        self->signal.emplace();
        auto next = self->signal->Task();
        self->registration = token.Register([weak = std::weak_ptr<PropertyFeed>(self)] {
            auto feed = weak.lock();
            if (!feed || !feed->signal) return;
            auto canceled = std::move(*feed->signal);
            feed->signal.reset();
            canceled.TrySetCanceled();
        });
        return next;
    }

    std::deque<T> items;
    bool ended = false;
    // Set while the loop waits for an item; dropped (abandoning the loop) when the
    // property is destroyed without Dispose.
    std::optional<TaskCompletionSource<>> signal;
    CancellationTokenRegistration registration;
};

}  // namespace detail

template <class T>
engine::Task<> AsyncReactiveProperty<T>::Core::RunForEach(std::shared_ptr<Core> self, Step step,
                                                          CancellationToken token) {
    token.ThrowIfCancellationRequested();
    if (disposed) co_return;
    using Feed = detail::PropertyFeed<T>;
    auto feed = std::make_shared<Feed>();
    auto subscriber = Add(
        [feed](const T& value) {
            feed->items.push_back(value);
            feed->Wake();
        },
        [feed](bool byDispose) {
            feed->ended = true;
            feed->items.clear();
            if (byDispose)
                feed->Wake();
            else
                feed->signal.reset();
        });
    struct Unsubscribe {
        Core* core;
        std::uint64_t id;
        ~Unsubscribe() { core->Remove(id); }
    } unsubscribe{self.get(), subscriber->id};
    subscriber.reset();

    while (true) {
        while (!feed->items.empty() && !feed->ended) {
            T item = std::move(feed->items.front());
            feed->items.pop_front();
            co_await step(std::move(item), token);
            token.ThrowIfCancellationRequested();
        }
        if (feed->ended) co_return;
        co_await Feed::Next(feed, token);
    }
}

}  // namespace engine
