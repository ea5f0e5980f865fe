#pragma once
// The final stage of every pizza kind: one LastStage asset and one
// PizzaFinalStageVisualBundle per kind, with two topping panels, a pizza per
// dough shape with its cut lines, bite marks and the button canvases.
//
// Where things are (the camera shows x in [-9.6, 9.6] and y in [-5.4, 5.4]
// world units; 1 unit is 100 px of the 1920 × 1080 screen, the origin at its
// centre):
//  - the pizza in its holder at (-1.5, 0) while it is decorated (radius 3: 600 px
//    across, screen (810, 540)); after baking it is served at the origin;
//  - the topping panels are a column 2.6 wide and 8 tall at x 7.8 (screen x
//    1610..1870, y 140..940); a hidden panel waits off screen at x 12.6. The
//    buttons of a panel are 1.5 units tall, 0.3 apart and 0.3 from the panel's
//    top: button i (from 0) has its centre at screen (1740, 835 − 180 i) while the
//    panel is not scrolled; the panel scrolls up and down;
//  - the next button (first panel to second) and then the bake button sit under
//    the pizza, screen (810, 120); the end canvas's back button bottom left
//    (120, 120); the end panel's repeat and next-level buttons at (740, 240) and
//    (1180, 240). The home button of the menu stays top left.
// The oven is on the backdrop, one screen to the right of the table: baking
// slides the backdrop left, so the oven stands at the origin while the pizza
// goes in.
#include <string>
#include <vector>

#include "Runtime/Configs/PizzaKind.h"
#include "Runtime/Configs/VisualPizzaConfig.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Content::FinalStage {

// Screen points (pixels of the 1920 × 1080 screen) of the stage's buttons.
inline const engine::Vector2 NextButtonScreen{810.0f, 120.0f};
inline const engine::Vector2 BakeButtonScreen{810.0f, 120.0f};
inline const engine::Vector2 BackButtonScreen{120.0f, 120.0f};
inline const engine::Vector2 RepeatButtonScreen{740.0f, 240.0f};
inline const engine::Vector2 NextLevelButtonScreen{1180.0f, 240.0f};
// World points of the pizza while it is decorated and once it is served.
inline const engine::Vector3 DecoratedPizzaPosition{-1.5f, 0.0f, 0.0f};
inline const engine::Vector3 ServedPizzaPosition{0.0f, 0.0f, 0.0f};
inline constexpr float PizzaRadius = 3.0f;

// The toppings of one pizza kind: the buttons of the first and of the second panel.
struct Toppings {
    PizzaGame::Configs::PizzaKind kind;
    std::vector<std::string> first;
    std::vector<std::string> second;
};

// The toppings of the nine kinds, in PizzaKind order.
const std::vector<Toppings>& ToppingsOfAll();

// The screen point of button `index` of the shown panel, not scrolled.
engine::Vector2 ToppingButtonScreen(int index);

// Makes the final stages and bundles of this engine run: adds each stage to the
// StageCatalog and each bundle to `visualConfig`. A second call in the same run
// does nothing. Call after the sounds are registered and before the pizza
// configs are made.
void RegisterFinalStageContent(PizzaGame::Configs::VisualPizzaConfig& visualConfig);

}  // namespace Content::FinalStage
