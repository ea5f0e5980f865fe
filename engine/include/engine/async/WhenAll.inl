#pragma once
// WhenAll over tasks with results; included by WhenAll.h.
#include <cstddef>
#include <memory>
#include <optional>
#include <utility>

#include "engine/async/TaskCompletionSource.h"

namespace engine {

template <class T>
Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
    if (tasks.empty()) return Task<std::vector<T>>::FromResult({});
    struct Join {
        TaskCompletionSource<std::vector<T>> source;
        std::vector<std::optional<T>> values;
        std::size_t remaining = 0;
        bool done = false;
    };
    auto join = std::make_shared<Join>();
    join->values.resize(tasks.size());
    join->remaining = tasks.size();
    auto result = join->source.Task();
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        detail::OnCompleted(tasks[i], [join, task = tasks[i], i] {
            if (join->done) return;
            if (!task.IsCompletedSuccessfully()) {
                join->done = true;
                join->source.TrySetException(task.Exception());
                return;
            }
            join->values[i].emplace(task.Result());
            if (--join->remaining > 0) return;
            join->done = true;
            std::vector<T> values;
            values.reserve(join->values.size());
            for (auto& value : join->values) values.push_back(std::move(*value));
            join->source.TrySetResult(std::move(values));
        });
    }
    return result;
}

}  // namespace engine
