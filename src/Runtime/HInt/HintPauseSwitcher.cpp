/*
 * Switches hints off when the application loses focus and on again when it returns; focus changes
 * before the hint service is injected are ignored.
 */
#include "Runtime/HInt/HintPauseSwitcher.h"

#include "engine/di/IObjectResolver.h"

namespace PizzaGame::HInt {

void HintPauseSwitcher::Inject(engine::IObjectResolver& resolver) {
    Construct(resolver.Resolve<ProxyPizzaHintService>());
}

void HintPauseSwitcher::OnApplicationFocus(bool hasFocus) {
    if (!_hintServiceProxy) return;
    if (hasFocus) {
        _hintServiceProxy->EnableHint();
    } else {
        _hintServiceProxy->DisableHint();
    }
}

}  // namespace PizzaGame::HInt
