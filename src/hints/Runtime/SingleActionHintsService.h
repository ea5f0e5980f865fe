#pragma once
// SingleActionHintsService: the hint builder the game uses, which also plays the
// queues it builds on the scope's one hint view, one at a time.
//
// While a queue (or the hide) plays, every ExecuteAsync completes at once without
// playing: a request that finds the service busy is dropped. A queue that ends
// normally leaves the service idle with CanInterrupt true; one cancelled through
// the caller's token clears IsPlaying (through a callback on that token); one that
// fails leaves IsPlaying set until a hide completes or that token is cancelled.
// CanInterrupt is false until the first queue starts, so HideAsync does nothing
// before then.
//
// A playing queue or hide keeps the service alive until it ends, and the late
// callbacks registered on callers' tokens do nothing once the service is gone.
#include <memory>
#include <vector>

#include "engine/async/CancellationTokenSource.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/Ref.h"
#include "hints/Runtime/Factories/HintsTimerFactory.h"
#include "hints/Runtime/HintsService.h"
#include "hints/Runtime/ISingleActionHintsService.h"
#include "hints/Runtime/Views/HintView.h"

namespace Hints {

class SingleActionHintsService : public HintsService, public ISingleActionHintsService {
public:
    using Dependencies =
        engine::TypeList<std::shared_ptr<engine::IObjectResolver>, std::shared_ptr<StepPool>,
                         std::shared_ptr<Models::HintsModel>, std::shared_ptr<Models::ClickCounterModel>,
                         std::shared_ptr<Factories::HintsTimerFactory>, engine::Ref<Views::HintView>>;
    using Interfaces = engine::TypeList<IHintsService, ISingleActionHintsService>;

    // Makes the hint view invisible.
    SingleActionHintsService(std::shared_ptr<engine::IObjectResolver> resolver, std::shared_ptr<StepPool> stepsPool,
                             std::shared_ptr<Models::HintsModel> model,
                             std::shared_ptr<Models::ClickCounterModel> clickCounterModel,
                             std::shared_ptr<Factories::HintsTimerFactory> factory,
                             engine::Ref<Views::HintView> hintView);

    // Releases every cancellation source the service made. The builder's own
    // dispose does not run: steps of an unfinished hint stay out of the pool.
    void Dispose() override;

    bool IsPlaying() const override { return _isPlaying; }
    bool IsActive() const override { return _isActive; }
    void SetIsActive(bool value) override { _isActive = value; }
    bool CanInterrupt() const override { return _canInterrupt; }
    void SetCanInterrupt(bool value) override { _canInterrupt = value; }
    const std::shared_ptr<Models::ClickCounterModel>& ClickCounter() const override { return _clickCounter; }

    engine::Task<> HideAsync(engine::CancellationToken token) override;
    engine::Task<> ForceHideAsync(engine::CancellationToken token) override;
    void SetActive(bool condition) override { _isActive = condition; }
    engine::Task<> ExecuteAsync(std::shared_ptr<Models::HintsQueueModel> action, engine::CancellationToken token,
                                bool canInterrupt) override;
    std::shared_ptr<HintsTimer> GetTimer() override;

private:
    engine::Task<> HideCoreAsync(engine::CancellationToken token);
    std::shared_ptr<SingleActionHintsService> Self();

    engine::CancellationTokenSource _currentActionCts;
    std::vector<engine::CancellationTokenSource> _disposables;
    std::shared_ptr<Factories::HintsTimerFactory> _factory;
    engine::Ref<Views::HintView> _hintView;
    bool _isPlaying = false;
    bool _isActive = false;
    bool _canInterrupt = false;
    std::shared_ptr<Models::ClickCounterModel> _clickCounter;
};

}  // namespace Hints

ENGINE_TYPE(Hints::SingleActionHintsService, "Hints", "SingleActionHintsService");
