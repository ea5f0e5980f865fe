#pragma once
// Signals: typed multicast signals kept in a hub that also finds them by a text
// key, their hash (the full name of the signal's class: registered with the
// engine's type registry, or else its C++ name with "::" written as ".").
//
//   class ScoreChanged : public ASignal<int> {};
//   Signals::Get<ScoreChanged>()->AddListener([](int score) { ... });
//   Signals::Get<ScoreChanged>()->Dispatch(3);
//
// A concrete signal is a class derived from one of the ASignal forms (zero to
// four arguments) with a parameterless constructor. A signal's handlers run in
// the order they were added, over a snapshot (engine::Event); the same handler
// added twice runs twice, and removing it removes its last occurrence. The hub
// keeps its signals for its whole life, in the order they were bound; the
// Signals hub lives for the whole run. Main thread only.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/async/Event.h"
#include "engine/core/Debug.h"
#include "utility-library/Extensions/SystemTypeExtension.h"

namespace OstrelCore::Utils::Reusable {

class ISignal {
public:
    virtual ~ISignal() = default;
    virtual std::string Hash() = 0;
};

class ABaseSignal : public ISignal {
public:
    // The full name of the signal's run-time class, computed once.
    std::string Hash() override {
        if (_hash.empty()) _hash = Extensions::SystemTypeExtension::FullName(typeid(*this));
        return _hash;
    }

private:
    std::string _hash;
};

template <class... Args>
class ASignal : public ABaseSignal {
    static_assert(sizeof...(Args) <= 4, "a signal carries at most four arguments");

public:
    using Handler = std::function<void(Args...)>;

    // The handle identifies a handler added as a callable, for RemoveListener.
    engine::EventHandle AddListener(Handler handler) { return callback.Add(std::move(handler)); }
    template <class T, class R, class... P>
    engine::EventHandle AddListener(T* object, R (T::*member)(P...)) {
        return callback.Add(object, member);
    }
    // Removes the last occurrence; nothing when the handler is not there.
    void RemoveListener(const engine::EventHandle& handle) { callback.Remove(handle); }
    template <class T, class R, class... P>
    void RemoveListener(T* object, R (T::*member)(P...)) {
        callback.Remove(object, member);
    }

    void Dispatch(Args... arguments) { callback.Invoke(arguments...); }

protected:
    engine::Event<Args...> callback;
};

class SignalHub {
public:
    // Registers the signal type T, made with its parameterless constructor, and
    // returns it. A type bound already logs the error "Signal already registered
    // for type <full name>" and returns the signal bound first.
    template <class T>
    std::shared_ptr<T> Bind();
    // The signal of type T, bound on first use.
    template <class T>
    std::shared_ptr<T> Get();

    // The first signal (in binding order) whose Hash equals `hash` exactly, or null.
    std::shared_ptr<ISignal> GetSignalByHash(std::string_view hash) const;

    // Adds the handler when `hash` names a signal without arguments; otherwise
    // nothing happens and nothing is reported (the returned handle then removes nothing).
    engine::EventHandle AddListenerToHash(std::string_view hash, std::function<void()> handler);
    template <class T, class R>
    void AddListenerToHash(std::string_view hash, T* object, R (T::*member)()) {
        if (auto signal = SignalWithoutArguments(hash)) signal->AddListener(object, member);
    }
    void RemoveListenerFromHash(std::string_view hash, const engine::EventHandle& handle);
    template <class T, class R>
    void RemoveListenerFromHash(std::string_view hash, T* object, R (T::*member)()) {
        if (auto signal = SignalWithoutArguments(hash)) signal->RemoveListener(object, member);
    }

private:
    std::shared_ptr<ASignal<>> SignalWithoutArguments(std::string_view hash) const;

    std::vector<std::pair<std::type_index, std::shared_ptr<ISignal>>> signals;
};

// The one hub of the run.
class Signals {
public:
    static SignalHub& hub();

    template <class T>
    static std::shared_ptr<T> Get() {
        return hub().Get<T>();
    }
    static engine::EventHandle AddListenerToHash(std::string_view hash, std::function<void()> handler) {
        return hub().AddListenerToHash(hash, std::move(handler));
    }
    static void RemoveListenerFromHash(std::string_view hash, const engine::EventHandle& handle) {
        hub().RemoveListenerFromHash(hash, handle);
    }

    // Tests only: replaces the hub by an empty one, so that signals and their
    // handlers of one test do not reach the next.
    static void ResetForTests();
};

template <class T>
std::shared_ptr<T> SignalHub::Bind() {
    static_assert(std::is_base_of_v<ISignal, T>, "a signal type derives from one of the ASignal forms");
    for (const auto& [type, signal] : signals) {
        if (type == std::type_index(typeid(T))) {
            engine::Debug::LogErrorFormat("Signal already registered for type {0}",
                                          Extensions::SystemTypeExtension::FullNameOf<T>());
            return std::static_pointer_cast<T>(signal);
        }
    }
    auto signal = std::make_shared<T>();
    signals.emplace_back(typeid(T), signal);
    return signal;
}

template <class T>
std::shared_ptr<T> SignalHub::Get() {
    for (const auto& [type, signal] : signals)
        if (type == std::type_index(typeid(T))) return std::static_pointer_cast<T>(signal);
    return Bind<T>();
}

}  // namespace OstrelCore::Utils::Reusable
