#pragma once
// The visual bundle of the final stage (stage kind FinalStage). Durations are
// seconds; only the end-panel delay has a default, the others are 0 until authored.
#include <vector>

#include "Runtime/Configs/BasePizzaVisualBundle.h"
#include "Runtime/Configs/PizzaByType.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Prefab.h"

namespace PizzaGame::Configs {

class PizzaFinalStageVisualBundle : public BasePizzaVisualBundle {
public:
    engine::Prefab stageFinalView;  // holds a ViewFinalStage
    std::vector<FinalPizzaWithType> PizzaViews;
    std::vector<engine::Prefab> SecondDecorElements;  // toppings of the second panel
    std::vector<engine::Prefab> FinalDecorElements;   // toppings of the first panel
    std::vector<engine::Prefab> BiteTemplates;        // bite marks
    engine::Prefab BakeButtonCanvas;  // holds a CanvasForBakeButton
    engine::Vector3 SpoonVisiblePosition;  // ice cream only
    engine::Prefab Waffle;                 // holds a PizzaTap (ice cream only)
    engine::Prefab SauceSpoonView;         // holds a SauceStageSpoon (ice cream only)
    engine::Prefab SauceStageBowlView;     // holds a SauceStageBowl (ice cream only)
    float PanelAppearDuration = 0.0f;
    float WaitTiShowEndGamePanelDelay = 6.5f;  // between serving the pizza and the end panel
    float PizzaMoveToBakeDuration = 0.0f;
    float BakeDuration = 0.0f;  // authored, read by no stage
    float BackgroundMoveDuration = 0.0f;
    float ShovelMoveDuration = 0.0f;
    float CutDuration = 0.0f;  // each cut line
    float MoveDuration = 0.0f;
};

}  // namespace PizzaGame::Configs

ENGINE_TYPE(PizzaGame::Configs::PizzaFinalStageVisualBundle, "PizzaGame.Configs", "PizzaFinalStageVisualBundle");
