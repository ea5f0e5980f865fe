#pragma once
// The ice cream's sauce stage: milk, cream and sugar go into the bowl, the
// electric mixer mixes them, the grater sprinkles the ice cream in the bowl and
// the freezer board's shovel carries the bowl into the freezer and back.
//
// Where things are: as the sauce stage (SauceStageContent.h) in phase 1; the
// grater comes in at (-2.4, -3.4) and is rubbed over the bowl at (0, -0.8),
// grown 1.3 times; the shovel comes up from below the screen to just under the
// bowl, and the bowl rides on it 1.5 units up into the freezer (the backdrop's
// oven, scrolled in) and back.
#include "Runtime/Configs/VisualPizzaConfig.h"
#include "stages/sauce/SauceStageContent.h"

namespace Content::IceCream {

// What the ice cream is made of (its bowl serves the final stage too).
const SauceStage::SauceRecipe& IceCreamRecipe();

// Makes the ice-cream sauce stage and its bundle of this engine run (a second
// call does nothing). Call after the sauce stages are registered.
void RegisterIceCreamSauceContent(PizzaGame::Configs::VisualPizzaConfig& visualConfig);

}  // namespace Content::IceCream
