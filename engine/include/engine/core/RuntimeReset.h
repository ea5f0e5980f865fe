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
    // Runs every registered reset, the latest registered first.
    static void ResetAll();
};

}  // namespace engine
