/*
 * Joins many tasks into one that succeeds when all have succeeded, or fails as soon as one does
 * not. The callbacks share one Join, whose done flag makes later completions do nothing.
 */
#include "engine/async/WhenAll.h"

#include <cstddef>
#include <memory>

#include "engine/async/TaskCompletionSource.h"

namespace engine {

Task<> WhenAll(std::vector<Task<>> tasks) {
    if (tasks.empty()) return Task<>::CompletedTask();
    struct Join {
        TaskCompletionSource<> source;
        std::size_t remaining = 0;
        bool done = false;
    };
    auto join = std::make_shared<Join>();
    // Set to the full count before any callback is attached, so an early completion cannot bring
    // it to zero while others are still unregistered.
    join->remaining = tasks.size();
    auto result = join->source.Task();
    for (const auto& member : tasks) {
        detail::OnCompleted(member, [join, task = member] {
            if (join->done) return;
            if (!task.IsCompletedSuccessfully()) {
                join->done = true;
                join->source.TrySetException(task.Exception());
            } else if (--join->remaining == 0) {
                join->done = true;
                join->source.TrySetResult();
            }
        });
    }
    return result;
}

}  // namespace engine
