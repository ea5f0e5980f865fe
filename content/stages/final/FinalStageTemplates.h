#pragma once
// The templates of the final stage's bundles (see FinalStageContent.h for the
// layout): the root view with its panels, shovel, oven point and end canvas; the
// button canvas with the end panel; a pizza per shape; topping buttons with
// their decor pieces; bite marks.
#include <string>

#include "Runtime/Configs/PizzaKind.h"
#include "Runtime/Configs/PizzaShape.h"
#include "engine/scene/Prefab.h"

namespace Content::FinalStage::Templates {

// Panel layout, canvas units (1 unit = 1 px of the reference screen = 0.01 world).
inline constexpr float PanelX = 780.0f;       // shown panel's centre from the screen's centre
inline constexpr float HiddenPanelX = 1260.0f;
inline constexpr float PanelWidth = 260.0f;
inline constexpr float PanelHeight = 800.0f;
inline constexpr float ButtonSize = 50.0f;    // before the panel's scale of 3
inline constexpr int BorderOffsets = 30;
inline constexpr float ItemSpace = 30.0f;
inline constexpr int CutLineCount = 4;

engine::Prefab StageView(PizzaGame::Configs::PizzaKind kind);
engine::Prefab ButtonCanvas(PizzaGame::Configs::PizzaKind kind);
engine::Prefab Pizza(PizzaGame::Configs::PizzaKind kind, PizzaGame::Configs::PizzaShape shape);
engine::Prefab ToppingButton(const std::string& topping);
engine::Prefab Bite(int index);

}  // namespace Content::FinalStage::Templates
