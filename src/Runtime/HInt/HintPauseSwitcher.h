#pragma once
// HintPauseSwitcher: turns hints off while the application is out of focus and
// on again when it comes back, whatever the current stage had set. A scene
// component of the gameplay scope, injected with the hint facade.
#include <memory>

#include "Runtime/HInt/ProxyPizzaHintService.h"
#include "engine/core/TypeRegistry.h"
#include "engine/di/IInjectable.h"
#include "engine/scene/Component.h"

namespace PizzaGame::HInt {

class HintPauseSwitcher : public engine::MonoBehaviour, public engine::IInjectable {
public:
    void Inject(engine::IObjectResolver& resolver) override;
    void Construct(std::shared_ptr<ProxyPizzaHintService> hintServiceProxy) {
        _hintServiceProxy = std::move(hintServiceProxy);
    }

    // Gaining focus enables hints, losing it disables them; nothing before injection.
    void OnApplicationFocus(bool hasFocus) override;

private:
    std::shared_ptr<ProxyPizzaHintService> _hintServiceProxy;
};

}  // namespace PizzaGame::HInt

ENGINE_TYPE(PizzaGame::HInt::HintPauseSwitcher, "PizzaGame.HInt", "HintPauseSwitcher");
