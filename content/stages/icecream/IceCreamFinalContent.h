#pragma once
// The ice cream's final stage: the pizzas' topping panels, end canvas and bites
// (content of stages/final/) with the waffle of each flavour, the bowl of frozen
// ice cream and the ice-cream spoon.
//
// Where things are: the waffle drops in from above to (1.5, 0) for the spoon,
// then moves to (-1.5, 0) to be decorated; the bowl waits at (-5, -1) and leaves
// to the left; the spoon rests at (-2.6, -3.6), the end that carries the ice
// cream 1.2 above its grip. Served, the waffle sits at the origin on the plate.
#include "Runtime/Configs/VisualPizzaConfig.h"
#include "engine/math/Vector3.h"

namespace Content::IceCream {

inline constexpr int WaffleScoops = 3;  // spoonfuls that fill the waffle (the bowl holds three)
inline const engine::Vector3 WaffleSpoonedPosition{1.5f, 0.0f, 0.0f};
inline const engine::Vector3 FinalBowlPosition{-5.0f, -1.0f, 0.0f};
inline const engine::Vector3 FinalSpoonPosition{-2.6f, -3.6f, 0.0f};

// Turns the ice cream's final bundle into the waffle's and puts ArcticFinalStage
// in the catalogue in place of the plain final stage (a second call does
// nothing). Call after the final stages are registered.
void RegisterIceCreamFinalContent(PizzaGame::Configs::VisualPizzaConfig& visualConfig);

}  // namespace Content::IceCream
