/*
 * Collects reset callbacks and runs them on ResetAll, last registered first.
 */
#include "engine/core/RuntimeReset.h"

#include <mutex>
#include <vector>

namespace engine {
namespace {
std::mutex& Mutex() {
    static std::mutex m;
    return m;
}
std::vector<std::function<void()>>& Resets() {
    static std::vector<std::function<void()>> resets;
    return resets;
}
}  // namespace

void RuntimeReset::Register(std::function<void()> reset) {
    std::lock_guard lock(Mutex());
    Resets().push_back(std::move(reset));
}

void RuntimeReset::ResetAll() {
    std::vector<std::function<void()>> resets;
    {
        std::lock_guard lock(Mutex());
        // A copy is run outside the lock, so a callback may call Register; what it adds waits for
        // the next ResetAll.
        resets = Resets();
    }
    for (auto it = resets.rbegin(); it != resets.rend(); ++it) (*it)();
}

}  // namespace engine
