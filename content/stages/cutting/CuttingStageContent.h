#pragma once
// The cutting stage of every pizza that cuts (Classic, Sea, Candy, Robot, Hawaii,
// Fantasy, Halloween) and the animal pizza's cutting and final stages, whose
// bundles follow the animal chosen with the dough (Bear, Cat, Rabbit).
//
// Where things are (world units; the camera shows x in [-9.6, 9.6] and y in
// [-5.4, 5.4], 1 unit = 100 px of the 1920 × 1080 screen): the board (9 × 6)
// comes in from the right (x 19.2) to the middle; its drop zone, 3 × 3 around
// (0, 0.4), is where an ingredient is cut. The ingredients wait in a column at
// x -7 (y 1.6, -0.8, -3.2), left of the board; the knife rests at (6.4, 0.8),
// right of it, its blade reaching 1.3 above its handle. The cut lines of an
// ingredient stand upright across it. In the basil phase the board slides to
// x -3, the branch lands beside the drop zone with its leaves, and the leaves go
// on the plate that has slid in at x 5.5 (the leaf zone is the plate).
#include <string>
#include <vector>

#include "Runtime/Configs/PizzaKind.h"
#include "Runtime/Configs/VisualPizzaConfig.h"
#include "engine/math/Vector2.h"

namespace Content::CuttingStage {

inline constexpr float BoardStartX = 19.2f;
inline const engine::Vector2 DropZoneCentre{0.0f, 0.4f};
inline constexpr float KnifeBladeReach = 1.3f;

// One ingredient of a cutting bundle: its identifier (the key of its cut sound),
// its cut lines (two series when `secondSeries` > 0, turning after `firstSeries`).
struct CutIngredient {
    std::string id;
    int firstSeries;
    int secondSeries = 0;
};

// The ingredients of the ordinary pizzas' bundles, and of each animal's.
const std::vector<CutIngredient>& IngredientsOf(PizzaGame::Configs::PizzaKind kind);
const std::vector<CutIngredient>& IngredientsOfAnimal(const std::string& animal);

// Makes the stages and bundles of this engine run: adds each stage to the
// StageCatalog (the animal final stage replacing the plain one of Animals) and
// each bundle to `visualConfig`; adds the cut sounds to the audio config. A
// second call in the same run does nothing. Call after the final stages.
void RegisterCuttingStageContent(PizzaGame::Configs::VisualPizzaConfig& visualConfig);

}  // namespace Content::CuttingStage
