#pragma once
// A piece of engine work that finishes in a later frame (scene loads, HTTP
// requests). isDone turns true and `completed` is raised on the main thread in
// the first phase of the frame in which the work is delivered. Awaiting an
// operation is offered by the task layer (co_await operation).
#include <memory>

#include "engine/async/Event.h"

namespace engine {

class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;

    bool isDone() const { return done_; }
    float progress() const { return done_ ? 1.0f : progress_; }
    // Raised once, when the operation finishes. A handler added after that never runs.
    Event<AsyncOperation&> completed;

    // For the engine: marks the operation finished and raises `completed`.
    void Finish() {
        if (done_) return;
        done_ = true;
        completed.Invoke(*this);
    }
    void SetProgress(float value) { progress_ = value; }

private:
    bool done_ = false;
    float progress_ = 0.0f;
};

}  // namespace engine
