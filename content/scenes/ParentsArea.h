#pragma once
// The parents' area inside the parental-zone overlay, and the first-run privacy
// alert of the menu.
//
// The overlay's root holds the parents' button (top right), which opens the
// for-parents gate; a right answer opens the for-parents screen (store page,
// contact mail, privacy and terms links, language button, version line), whose
// language button opens the language popup (the term file's languages, each in
// its own name); the connection-error screen is in front of them all. Every
// screen is a slide-in panel over a dimming backdrop, saved hidden.
#include "ParentalZone/Runtime/DefaultScreen.h"
#include "engine/scene/GameObject.h"

namespace Content::ParentsArea {

// Fills the overlay's root (the object ParentZoneView shows and hides).
void Build(engine::GameObject& zoneRoot);
// A connection-error screen under `parent`, saved hidden; its button hides it.
PizzaGame::ParentalZone::DefaultScreen* CreateConnectionErrorScreen(engine::Transform* parent);
// The privacy alert on its own canvas, in front of the menu.
engine::GameObject* CreatePrivacyAlert();

// Settings of the deployment.
inline constexpr const char* SupportMailbox = "support@pizza-kitchen.example";
inline constexpr const char* PrivacyPolicyUrl = "https://pizza-kitchen.example/privacy";
inline constexpr const char* TermsOfUseUrl = "https://pizza-kitchen.example/terms";

}  // namespace Content::ParentsArea
