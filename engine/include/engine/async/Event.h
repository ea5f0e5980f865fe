#pragma once
// Multicast callbacks with the semantics the game's code was written for:
//  - empty at start; raising an empty event does nothing;
//  - handlers run in the order they were added, over a snapshot taken when the
//    raise begins, so a handler that adds or removes handlers neither runs the new
//    ones nor skips the old ones in that raise (a removed handler that has not run
//    yet still runs once, as a copied delegate would);
//  - a handler bound to (object, member) is identified by both, so Remove(object,
//    member) removes the last matching occurrence; a lambda is removed through the
//    handle that Add returned.
// A subscriber must remove its handlers before it dies (Dispose / OnDestroy).
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// Identity of a handler: the bound object and the member function's bytes, or a
// unique id for handlers added as plain callables.
struct HandlerIdentity {
    const void* object = nullptr;
    unsigned char member[2 * sizeof(void*)] = {};
    std::uint64_t id = 0;

    template <class T, class M>
    static HandlerIdentity Of(const T* object, M member) {
        static_assert(sizeof(M) <= sizeof(HandlerIdentity::member));
        HandlerIdentity identity;
        identity.object = object;
        std::memcpy(identity.member, &member, sizeof(M));
        return identity;
    }
    bool operator==(const HandlerIdentity& other) const {
        return object == other.object && id == other.id &&
               std::memcmp(member, other.member, sizeof(member)) == 0;
    }
};

std::uint64_t NextHandlerId();

// Returned by Add; pass it to Remove. Plain data: dropping it removes nothing.
struct EventHandle {
    HandlerIdentity identity;
    bool operator==(const EventHandle& other) const { return identity == other.identity; }
};

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    EventHandle Add(Handler handler) {
        HandlerIdentity identity;
        identity.id = NextHandlerId();
        entries_.push_back(std::make_shared<Entry>(Entry{identity, std::move(handler)}));
        return EventHandle{identity};
    }

    template <class T, class R, class... P>
    EventHandle Add(T* object, R (T::*member)(P...)) {
        auto identity = HandlerIdentity::Of(object, member);
        entries_.push_back(std::make_shared<Entry>(
            Entry{identity, [object, member](Args... args) { (object->*member)(args...); }}));
        return EventHandle{identity};
    }

    // Removes the last handler with this identity; nothing when there is none.
    void Remove(const EventHandle& handle) { RemoveLast(handle.identity); }

    template <class T, class R, class... P>
    void Remove(T* object, R (T::*member)(P...)) {
        RemoveLast(HandlerIdentity::Of(object, member));
    }

    void Clear() { entries_.clear(); }
    bool Empty() const { return entries_.empty(); }
    std::size_t Count() const { return entries_.size(); }
    bool Contains(const EventHandle& handle) const {
        for (auto& e : entries_)
            if (e->identity == handle.identity) return true;
        return false;
    }

    void Invoke(Args... args) const {
        if (entries_.empty()) return;
        auto snapshot = entries_;
        for (auto& entry : snapshot) entry->handler(args...);
    }
    void operator()(Args... args) const { Invoke(args...); }

private:
    struct Entry {
        HandlerIdentity identity;
        Handler handler;
    };

    void RemoveLast(const HandlerIdentity& identity) {
        for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
            if ((*it)->identity == identity) {
                entries_.erase(std::next(it).base());
                return;
            }
        }
    }

    std::vector<std::shared_ptr<Entry>> entries_;
};

// Listener list for UI callbacks (Button::onClick, scroll events): persistent
// listeners wired by the scene's author, which RemoveAllListeners keeps, and
// runtime listeners. Invoke runs persistent, then runtime listeners, over a
// snapshot.
template <class... Args>
class UIEvent {
public:
    using Listener = std::function<void(Args...)>;

    EventHandle AddListener(Listener listener) { return runtime_.Add(std::move(listener)); }
    template <class T, class R, class... P>
    EventHandle AddListener(T* object, R (T::*member)(P...)) {
        return runtime_.Add(object, member);
    }
    void RemoveListener(const EventHandle& handle) { runtime_.Remove(handle); }
    template <class T, class R, class... P>
    void RemoveListener(T* object, R (T::*member)(P...)) {
        runtime_.Remove(object, member);
    }
    void RemoveAllListeners() { runtime_.Clear(); }

    EventHandle AddPersistentListener(Listener listener) { return persistent_.Add(std::move(listener)); }
    template <class T, class R, class... P>
    EventHandle AddPersistentListener(T* object, R (T::*member)(P...)) {
        return persistent_.Add(object, member);
    }

    std::size_t GetRuntimeListenerCount() const { return runtime_.Count(); }
    std::size_t GetPersistentEventCount() const { return persistent_.Count(); }

    void Invoke(Args... args) const {
        auto persistent = persistent_;
        auto runtime = runtime_;
        persistent.Invoke(args...);
        runtime.Invoke(args...);
    }

private:
    Event<Args...> persistent_;
    Event<Args...> runtime_;
};

}  // namespace engine
