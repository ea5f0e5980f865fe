/*
 * Holds one optional callback that SceneRuntime triggers just before a live behaviour's OnDisable.
 */
#include "engine/scene/BehaviourHooks.h"

namespace engine {
namespace {
BehaviourHooks::Hook goingOut = nullptr;
}  // namespace

void BehaviourHooks::SetGoingOut(Hook hook) { goingOut = hook; }

void BehaviourHooks::GoingOut(Behaviour& behaviour) {
    if (goingOut) goingOut(behaviour);
}

}  // namespace engine
