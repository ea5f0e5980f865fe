#pragma once
// Where faults go that no one observed: a forgotten task that failed, a task
// that failed and was dropped without being awaited, a subscriber that threw.
// The default handler logs through Debug::LogException; tests install one that
// fails the test. Cancellation is never reported here.
#include <exception>
#include <functional>

namespace engine {

class UnobservedFaults {
public:
    using Handler = std::function<void(std::exception_ptr)>;

    // Replaces the handler; an empty handler restores the default (log).
    static void SetHandler(Handler handler);
    static void Report(std::exception_ptr error);
};

}  // namespace engine
