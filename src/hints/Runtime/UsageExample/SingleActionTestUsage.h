#pragma once
// SingleActionTestUsage: shows how the single-action service replays one tap
// hint with the library's timer. Its operations are meant for an example scene's
// buttons.
#include <memory>

#include "engine/async/CancellationToken.h"
#include "engine/core/TypeRegistry.h"
#include "engine/di/IInjectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "hints/Runtime/HintsTimer.h"
#include "hints/Runtime/ISingleActionHintsService.h"

namespace Hints::UsageExample {

class SingleActionTestUsage : public engine::MonoBehaviour, public engine::IInjectable {
public:
    // Set in the scene: where the tap shows.
    void SetGreenObject(engine::GameObject* greenObject) { _greenObject = greenObject; }

    void Inject(engine::IObjectResolver& resolver) override;
    // Keeps the service, takes the destroy token and a timer from the service.
    void Construct(std::shared_ptr<ISingleActionHintsService> hintsService);

    // Plays a tap of two cycles at the green object now and again at every
    // elapse of the timer (requests that find the service busy are dropped).
    void ShowTap();
    void StopTimer();
    void Hide();

    const std::shared_ptr<HintsTimer>& Timer() const { return _timer; }

private:
    engine::Ref<engine::GameObject> _greenObject;
    std::shared_ptr<ISingleActionHintsService> _hintsService;
    engine::CancellationToken _token;
    std::shared_ptr<HintsTimer> _timer;
};

}  // namespace Hints::UsageExample

ENGINE_TYPE(Hints::UsageExample::SingleActionTestUsage, "Hints.UsageExample", "SingleActionTestUsage");
