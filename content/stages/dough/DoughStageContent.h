#pragma once
// The dough stages and the ice cream's flavour choice:
//  - the dough stage (shape panel, a dough per shape, the rolling pin) of the
//    ordinary pizzas and the animal pizza, whose three shapes are the bear, the
//    cat and the rabbit (the doughs' extra type texts "Bear", "Cat", "Rabbit");
//  - the pumpkin dough of the Halloween pizza (no panel, one Pumpkin dough);
//  - the ice cream's preparation stage with the flavour panel, in place of its
//    plain preparation stage.
//
// Where things are (world units; the camera shows x in [-9.6, 9.6] and y in
// [-5.4, 5.4], 1 unit = 100 px of the 1920 × 1080 screen): the dough in the
// middle at the origin, growing from 3.6 to 6.4 across; the rolling pin comes
// down from above the screen to y 3.6 and follows the finger between y -2.6 and
// 2.6; the three panel buttons (2.6 units square) in a row at y 0, x -3.6, 0
// and 3.6. The corners stay free for the navigation buttons.
#include <string>
#include <vector>

#include "Runtime/Configs/PizzaKind.h"
#include "Runtime/Configs/VisualPizzaConfig.h"
#include "engine/math/Vector3.h"

namespace Content::DoughStage {

inline constexpr float PinShownY = 3.6f;
inline constexpr float PinLowerBound = -2.6f;
inline constexpr float PinUpperBound = 2.6f;
inline constexpr int RollPictures = 4;
// The panel buttons' world centres, in the order circle, square, flower.
inline const engine::Vector3 PanelButtonPoints[] = {{-3.6f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, {3.6f, 0.0f, 0.0f}};

// Makes the stages and bundles of this engine run: adds each stage to the
// StageCatalog (the flavour choice replacing the ice cream's preparation stage)
// and each bundle to `visualConfig`. A second call in the same run does nothing.
// Call after the preparation stages are registered.
void RegisterDoughStageContent(PizzaGame::Configs::VisualPizzaConfig& visualConfig);

}  // namespace Content::DoughStage
