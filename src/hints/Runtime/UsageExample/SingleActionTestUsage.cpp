/*
 * Plays one tap hint at once and replays the same queue whenever the timer elapses. Injection has
 * to come first, as it supplies the service, token and timer that the other methods use.
 */
#include "hints/Runtime/UsageExample/SingleActionTestUsage.h"

#include "engine/di/IObjectResolver.h"
#include "hints/Runtime/HintActions/TapHintAction.h"

namespace Hints::UsageExample {

void SingleActionTestUsage::Inject(engine::IObjectResolver& resolver) {
    Construct(resolver.Resolve<ISingleActionHintsService>());
}

void SingleActionTestUsage::Construct(std::shared_ptr<ISingleActionHintsService> hintsService) {
    _hintsService = std::move(hintsService);
    _token = GetCancellationTokenOnDestroy();
    _timer = _hintsService->GetTimer();
}

void SingleActionTestUsage::ShowTap() {
    // Read once, so replays show the tap where the object stood at this call, even if it has
    // moved.
    const engine::Vector3 position = _greenObject->transform()->position();
    // Built with false so that the queue keeps its steps after playing; with true the first play
    // would empty it and replays would show nothing.
    auto queue = _hintsService
                     ->Enqueue<HintActions::TapHintAction>([&](HintActions::TapHintAction& tap) {
                         tap.SetPosition(position).SetCycles(2);
                     })
                     .BuildQueue(false);
    _hintsService->ExecuteAsync(queue, _token, true).Forget();
    // The timer belongs to the service's factory, which outlives this handler's
    // use; the handler holds the service and the queue, not this component.
    std::weak_ptr<ISingleActionHintsService> service = _hintsService;
    engine::CancellationToken token = _token;
    _timer->Elapsed.Add([service, queue, token] {
        // Once the service is gone, lock gives null and the elapse does nothing.
        if (auto hints = service.lock()) hints->ExecuteAsync(queue, token, true).Forget();
    });
    _timer->Start();
}

void SingleActionTestUsage::StopTimer() { _timer->Stop(); }

void SingleActionTestUsage::Hide() { _hintsService->HideAsync(_token).Forget(); }

}  // namespace Hints::UsageExample
