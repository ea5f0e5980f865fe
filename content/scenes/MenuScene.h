#pragma once
// The menu scene "PizzaMenu", loaded once on top of the services scene. Roots in
// order: MenuModel; the menu view (its root holds the menu camera, the backdrop
// and the canvas with the snapping list of pizza icons); the navigation buttons
// (home top left, back beside it, skip bottom right) on a canvas in front of the
// gameplay; the audio service; and, last, MenuLifetimeScope.
namespace Content::MenuScene {

void Register();

// Canvas units of the icon list: icons sit in a row `IconSpacing` apart, and the
// left padding for each screen class centres the first icon.
inline constexpr float ListHeight = 480.0f;
inline constexpr float IconSpacing = 60.0f;

}  // namespace Content::MenuScene
