/*
 * Gives the index of the first task to complete, or that task's exception if it did not succeed. A
 * failure therefore wins over a later success, and the shared done flag makes the remaining
 * completions do nothing.
 */
#include "engine/async/WhenAny.h"

#include <memory>

#include "engine/async/TaskCompletionSource.h"
#include "engine/core/Exceptions.h"

namespace engine {

Task<int> WhenAny(std::vector<Task<>> tasks) {
    // With no tasks nothing could ever complete the result, so this throws at once.
    if (tasks.empty()) throw ArgumentException("The tasks argument contains no tasks.");
    struct Join {
        TaskCompletionSource<int> source;
        bool done = false;
    };
    auto join = std::make_shared<Join>();
    auto result = join->source.Task();
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        detail::OnCompleted(tasks[i], [join, task = tasks[i], index = static_cast<int>(i)] {
            if (join->done) return;
            join->done = true;
            if (task.IsCompletedSuccessfully())
                join->source.TrySetResult(index);
            else
                join->source.TrySetException(task.Exception());
        });
    }
    return result;
}

}  // namespace engine
