#pragma once
// Where the engine's other areas plug into the frame loop. One frame runs:
//   1. time advances; main-thread work is drained; scene loads are delivered;
//      then the Deliver hooks (finished HTTP requests and the like)
//   2. pending Start calls
//   3. the Input hooks (the event system)
//   4. task continuations of the Update timing
//   5. Update of every active behaviour in creation order, then the Tick hooks
//   6. the Tween hooks
//   7. LateUpdate, then the LateTick hooks, then task continuations of the
//      LateUpdate timing
//   8. end-of-frame waits, deferred destroys, scene unloads, then the Render hooks
// Hooks of one phase run in the order they were added.
#include <functional>

namespace engine {

enum class FramePhase { Deliver, Input, Tick, Tween, LateTick, Render };

class FrameHooks {
public:
    using Hook = std::function<void()>;
    static int Add(FramePhase phase, Hook hook);
    static void Remove(int id);
    static void Run(FramePhase phase);
};

}  // namespace engine
