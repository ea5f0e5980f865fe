#pragma once
// The engine keeps its run-time state (time, scenes, generators, settings) in
// per-area statics. Each area registers how to return its state to a fresh start
// when the state is first made; ResetRuntime runs those in reverse order. Tests
// and the runner call it so that one run never leaks into the next.
#include <functional>

namespace engine {

class RuntimeReset {
public:
    static void Register(std::function<void()> reset);

    // An area's state for the whole process: made (by T's default constructor)
    // on the first call of the area's accessor, registered, and never destroyed,
    // so nothing that runs late in a program's exit reaches a freed state (see
    // Application::Shutdown). Each reset assigns it a fresh T, or hands it to
    // `reset` when one is given.
    //
    //   State& Current() {
    //       static State& state = RuntimeReset::Keep<State>();
    //       return state;
    //   }
    template <class T>
    static T& Keep() {
        return Keep<T>([](T& state) { state = T(); });
    }
    template <class T>
    static T& Keep(std::function<void(T&)> reset) {
        T* state = new T();
        Register([state, reset = std::move(reset)] { reset(*state); });
        return *state;
    }
    // Runs every registered reset, the latest registered first.
    static void ResetAll();
};

}  // namespace engine
