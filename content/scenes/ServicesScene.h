#pragma once
// The services scene (Content::ServicesSceneName), the first scene the game opens:
// the loading overlay (in front of everything) and, last, ServicesScope with the
// parental-zone template.
#include "engine/scene/Prefab.h"

namespace Content::ServicesScene {

void Register();
// The parental-zone overlay: a canvas over the menu with the parents' button in
// the top right corner.
engine::Prefab MakeParentalZoneTemplate();

}  // namespace Content::ServicesScene
