#pragma once
// The ice cream's waffle dough: the plate of batter, the spoon and the waffle
// iron, with the pictures of the three flavours.
//
// Where things are (world units, as the other stages): the plate comes in from
// the left to x -4, the iron from the right to x 3.9, both at y -0.6; the spoon
// rises from below to the origin, its bowl 1.3 units above its grip. The iron
// cooks 2 s after the last spoonful; its cooking clip shows the cooked waffle
// halfway through its 1.6 s.
#include <array>

#include "Runtime/Configs/DoughIngredient.h"
#include "Runtime/Configs/VisualPizzaConfig.h"
#include "engine/math/Vector3.h"

namespace Content::IceCream {

// The flavours, in DoughIngredient order (the views index their pictures so).
inline constexpr std::array<PizzaGame::Configs::DoughIngredient, 3> Flavours = {
    PizzaGame::Configs::DoughIngredient::Vanilla, PizzaGame::Configs::DoughIngredient::Strawberry,
    PizzaGame::Configs::DoughIngredient::Chocolate};

inline constexpr int PlateSpoonfuls = 5;  // one more than the iron needs
inline constexpr int IronFillingPictures = 4;
inline constexpr float PlateShownX = -4.0f;
inline constexpr float IronShownX = 3.9f;
inline constexpr float WaffleRowY = -0.6f;
inline constexpr float CookingSeconds = 1.6f;

// Makes the waffle dough stage and its bundle of this engine run (a second call
// does nothing). Call after the dough stages are registered.
void RegisterWaffleStageContent(PizzaGame::Configs::VisualPizzaConfig& visualConfig);

}  // namespace Content::IceCream
