/*
 * Keeps a raycaster on the event system's list while it is enabled.
 */
#include "engine/input/BaseRaycaster.h"

#include "engine/input/EventSystem.h"

namespace engine {

void BaseRaycaster::OnEnable() { EventSystem::current()->AddRaycaster(this); }
void BaseRaycaster::OnDisable() { EventSystem::current()->RemoveRaycaster(this); }

}  // namespace engine
