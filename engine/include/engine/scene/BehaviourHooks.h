#pragma once
// Where the engine's other areas hear that a behaviour stops being active and
// enabled: its object or a parent is deactivated, it is disabled, or it is
// destroyed while active (a destroy deactivates first). The hook runs just
// before the behaviour's OnDisable, once the behaviour no longer counts as
// live, so a hook that disables it again changes nothing. One hook: the input
// area installs it, and the event system ends the drags the behaviour received.
namespace engine {

class Behaviour;

class BehaviourHooks {
public:
    using Hook = void (*)(Behaviour& behaviour);
    static void SetGoingOut(Hook hook);
    static void GoingOut(Behaviour& behaviour);
};

}  // namespace engine
