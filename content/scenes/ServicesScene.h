#pragma once
// The services scene (Content::ServicesSceneName), the first scene the game opens:
// the analytics scope (first, so that every event carries its super properties),
// the loading overlay (in front of everything), the rating popups with the
// rate-us rules (scenes/RatePopups) and, last, ServicesScope with the
// parental-zone template and the congratulations popup.
#include "engine/scene/Prefab.h"

namespace Content::ServicesScene {

void Register();
// The parental-zone overlay: a canvas over the menu with the parents' button in
// the top right corner and the parents' area behind it (scenes/ParentsArea).
engine::Prefab MakeParentalZoneTemplate();

}  // namespace Content::ServicesScene
