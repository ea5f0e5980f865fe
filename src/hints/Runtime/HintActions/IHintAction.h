#pragma once
// IHintAction: one gesture of the hint hand, played by a hint queue.
//
// Actions are made by the container (a new one for every request) and are owned
// through std::shared_ptr by the queue steps that hold them. A playing action
// keeps itself alive until its ExecuteAsync ends, so a queue that is dropped while
// one of its actions still runs (the other actions of a failed step run on) never
// leaves a coroutine resuming into a freed action.
#include <memory>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/di/Dependencies.h"

namespace Hints::HintActions {

class IHintAction : public std::enable_shared_from_this<IHintAction> {
public:
    virtual ~IHintAction() = default;
    // Plays the action; cancelling the token ends it at the view operation that runs.
    virtual engine::Task<> ExecuteAsync(engine::CancellationToken token) = 0;
};

}  // namespace Hints::HintActions
