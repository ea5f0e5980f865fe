#pragma once
// Task continuations driven by the frame loop. The frame runs each timing once:
//   Update      phase 4, after input and before the behaviours' Update;
//   LateUpdate  end of phase 7, after LateUpdate and LateTick;
//   EndOfFrame  start of phase 8, before deferred destroys and unloads.
// An action added to a timing first runs at the next Run of that timing that
// starts after it was added: possibly later in the same frame, never inside the
// Run that is under way (an action added by a continuation of Update runs at the
// next frame's Update). Actions run in the order they were added.
//
// The runtime reset drops every pending action. Waits built on actions then lose
// their only producer and are abandoned (see TaskState.h): they read as
// canceled, and the coroutines suspended on them are destroyed, not resumed.
#include <functional>

namespace engine {

enum class PlayerLoopTiming { Update, LateUpdate, EndOfFrame };

class PlayerLoop {
public:
    // Returns true to run again at the next Run of its timing, false when done.
    using Action = std::function<bool()>;

    // Called by the frame loop at the timing's place in the frame.
    static void Run(PlayerLoopTiming timing);
    static void AddAction(PlayerLoopTiming timing, Action action);
};

}  // namespace engine
