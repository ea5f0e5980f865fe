#pragma once
// IHintsService: the hint builder. Chain Enqueue and With calls, then BuildQueue:
//
//   auto queue = hints.Enqueue<DragHintAction>([&](DragHintAction& drag) {
//                         drag.SetDragPositions(from, to).SetCycles(2);
//                     })
//                    .With<FollowHintAction>([&](FollowHintAction& follow) { follow.SetFollowTarget(target); })
//                    .BuildQueue(true);
//
// Enqueue<T> asks the container for a new T, lets `config` set it up and appends a
// step holding it; With<T> adds its action to the first step of the hint being
// built (made when there is none), so it plays together with the first enqueued
// action, not the last. One builder serves every caller: build a hint in one
// uninterrupted run of calls.
#include <functional>
#include <memory>

#include "engine/di/IObjectResolver.h"
#include "hints/Runtime/HintActions/IHintAction.h"
#include "hints/Runtime/Models/HintsQueueModel.h"

namespace Hints {

class IHintsService {
public:
    template <class T>
    using Config = std::function<void(T&)>;

    virtual ~IHintsService() = default;

    // An empty `config` adds the action as the container made it.
    template <class T>
    IHintsService& Enqueue(Config<T> config) {
        return EnqueueAction(MakeAction<T>(config));
    }
    template <class T>
    IHintsService& Enqueue() {
        return EnqueueAction(MakeAction<T>({}));
    }
    template <class T>
    IHintsService& With(Config<T> config) {
        return WithAction(MakeAction<T>(config));
    }

    // Appends a step holding an action made elsewhere.
    virtual IHintsService& EnqueueAction(std::shared_ptr<HintActions::IHintAction> action) = 0;
    // Adds an action made elsewhere to the first step (made when there is none).
    virtual IHintsService& WithAction(std::shared_ptr<HintActions::IHintAction> action) = 0;
    // A queue of the steps collected since the last build, which leave the builder.
    virtual std::shared_ptr<Models::HintsQueueModel> BuildQueue(bool disposeAfterExecution) = 0;

protected:
    // The container that makes the actions.
    virtual engine::IObjectResolver& ActionResolver() = 0;

private:
    template <class T>
    std::shared_ptr<T> MakeAction(const Config<T>& config) {
        std::shared_ptr<T> action = ActionResolver().template Resolve<T>();
        if (config) config(*action);
        return action;
    }
};

}  // namespace Hints
