#pragma once
// WhenAll: one task for many. It takes its own copy of the list; it completes
// when every member has succeeded, and fails (or is canceled) as soon as the
// first member fails (or is canceled), with that member's exception, while the
// other members run on untouched. A member that fails after that is not observed
// by WhenAll: if nobody else observes it, it reaches the UnobservedFaults sink.
// Members already finished count in list order. An empty list completes at once.
//
// A braced list inside a co_await expression does not compile on GCC 12; build
// the vector first, or use the variadic form: co_await WhenAll(a, b).
#include <vector>

#include "engine/async/Task.h"

namespace engine {

Task<> WhenAll(std::vector<Task<>> tasks);

// The results in list order.
template <class T>
Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks);

template <class... Ts>
Task<> WhenAll(const Task<Ts>&... tasks) {
    return WhenAll(std::vector<Task<>>{Task<>(tasks)...});
}

}  // namespace engine

#include "engine/async/WhenAll.inl"
