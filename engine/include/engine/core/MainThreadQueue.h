#pragma once
// Work handed to the main thread from other threads (HTTP completions, file
// writes). Any thread may Post; the frame loop drains the queue in the first
// phase of each frame, in posting order.
#include <functional>

namespace engine {

class MainThreadQueue {
public:
    static void Post(std::function<void()> work);
    // Runs everything posted so far on the calling (main) thread.
    static void Drain();
    // Marks the calling thread as the main thread (the frame loop's thread).
    static void BindToCurrentThread();
    static bool IsMainThread();
    static bool HasPending();
};

}  // namespace engine
