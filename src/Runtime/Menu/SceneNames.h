#pragma once
// The names of the scenes the shell switches between.
namespace PizzaGame::Menu::SceneNames {

// The menu, loaded once on top of the services scene and never unloaded.
inline constexpr const char* PizzaMenu = "PizzaMenu";
// The gameplay of one pizza, loaded on top of the menu for every game.
inline constexpr const char* PizzaGameplay = "PizzaGameplay";

}  // namespace PizzaGame::Menu::SceneNames
