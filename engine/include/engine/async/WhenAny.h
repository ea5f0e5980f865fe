#pragma once
// WhenAny: completes with the outcome of the first member to finish: its index
// in the list when it succeeded, its fault or cancellation otherwise. Members
// that finish later are not observed. Members already finished count in list
// order. An empty list throws ArgumentException.
#include <vector>

#include "engine/async/Task.h"

namespace engine {

Task<int> WhenAny(std::vector<Task<>> tasks);

template <class... Ts>
Task<int> WhenAny(const Task<Ts>&... tasks) {
    return WhenAny(std::vector<Task<>>{Task<>(tasks)...});
}

}  // namespace engine
