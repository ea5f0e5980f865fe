#pragma once
// The full-screen overlay of the services scene, shown during every scene switch.
// ShowAsync turns it on at once and then waits; HideAsync waits and then turns it
// off. Both waits are Duration seconds of scaled game time, checked at each
// frame's update. A cancelled wait ends with OperationCanceledException and
// leaves the overlay as it was at that moment (a cancelled hide keeps it on).
// The component's destruction cancels a running wait too, so nothing touches the
// overlay once it is gone.
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace PizzaGame::Menu {

class LoadingScreen : public engine::MonoBehaviour {
public:
    static constexpr float Duration = 0.3f;  // seconds

    engine::Task<> ShowAsync(engine::CancellationToken token);
    engine::Task<> HideAsync(engine::CancellationToken token);

    // Whether the overlay shows (its root is active).
    bool IsShown() const { return _root && _root->activeSelf(); }

    // Scene data: the overlay's root, covering the screen.
    engine::Ref<engine::GameObject> _root;

private:
    engine::Task<> WaitAsync(engine::CancellationToken token);
};

}  // namespace PizzaGame::Menu

ENGINE_TYPE(PizzaGame::Menu::LoadingScreen, "PizzaGame.Menu", "LoadingScreen");
