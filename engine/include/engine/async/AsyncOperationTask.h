#pragma once
// Awaiting engine operations: `co_await operation` continues at once if the
// operation is done, else inside its Finish (phase 1 of the frame that delivers
// it). With a token, cancelling it ends the wait as canceled inside the Cancel
// call; the operation itself runs on. An operation destroyed before it finishes
// abandons the wait (see TaskState.h).
#include "engine/async/AsyncOperation.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"

namespace engine {

Task<> ToTask(AsyncOperation& operation, CancellationToken token = {});

inline detail::TaskAwaiter<void> operator co_await(AsyncOperation& operation) {
    return ToTask(operation).operator co_await();
}

}  // namespace engine
