#pragma once
// The gameplay scene "PizzaGameplay" and its assets: the gameplay tuning
// (VisualPizzaConfig, with the visual bundles of every stage), the hint settings
// with the pointing hand, the tap-zone settings, and the stages of every pizza
// kind (added to the StageCatalog). Scene roots in order: the gameplay camera
// (with its MainCameraHolder), the HintPauseSwitcher, and last the
// StartupLifetimeScope, whose container runs the stages.
//
// Content::RegisterAll calls RegisterGameplayContent after the sounds and before
// the pizza configs, which list the stages it adds. Calling it again in the same
// engine run does nothing.
#include "Runtime/Configs/VisualPizzaConfig.h"

namespace Content::Gameplay {

// Follow factor per second of dragged items: at 60 frames a second an item covers
// 0.4 of the way to the finger each frame, a smooth follow that never lags far.
inline constexpr float DragSpeed = 24.0f;
inline constexpr float DragScale = 1.15f;
inline constexpr int DragSortingLayer = 50;
// Rolling progress per 100 px of vertical pin movement over the dough: the dough
// is fully rolled after about four strokes across it.
inline constexpr float RollMultiplier = 0.06f;

void RegisterGameplayContent();
// The tuning asset of this engine run (registered first).
PizzaGame::Configs::VisualPizzaConfig& VisualConfig();

}  // namespace Content::Gameplay
