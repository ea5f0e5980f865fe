#pragma once
// ISingleActionHintsService: a hint builder that also plays hint queues on the
// one hint view of its scope, one queue at a time, and hides the hand on request.
#include <memory>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "hints/Runtime/HintsTimer.h"
#include "hints/Runtime/IHintsService.h"
#include "hints/Runtime/Models/ClickCounterModel.h"
#include "hints/Runtime/Models/HintsQueueModel.h"

namespace Hints {

class ISingleActionHintsService : public virtual IHintsService {
public:
    // A queue or the hide is playing.
    virtual bool IsPlaying() const = 0;
    // Whether queues are played at all.
    virtual bool IsActive() const = 0;
    virtual void SetIsActive(bool value) = 0;
    // Whether HideAsync may interrupt what is playing.
    virtual bool CanInterrupt() const = 0;
    virtual void SetCanInterrupt(bool value) = 0;
    virtual const std::shared_ptr<Models::ClickCounterModel>& ClickCounter() const = 0;

    // Cancels the playing queue, fades the hand out and parks it off screen, when
    // the service is active and may interrupt; otherwise completes at once.
    virtual engine::Task<> HideAsync(engine::CancellationToken token) = 0;
    // The same hide whenever the service is active.
    virtual engine::Task<> ForceHideAsync(engine::CancellationToken token) = 0;
    virtual void SetActive(bool condition) = 0;
    // Plays the queue unless a queue or the hide is playing, the service is
    // inactive or the queue is null: then it completes at once and plays nothing.
    virtual engine::Task<> ExecuteAsync(std::shared_ptr<Models::HintsQueueModel> action,
                                        engine::CancellationToken token, bool canInterrupt) = 0;
    // A new inactivity timer (HintsTimerFactory::Get).
    virtual std::shared_ptr<HintsTimer> GetTimer() = 0;
};

}  // namespace Hints
