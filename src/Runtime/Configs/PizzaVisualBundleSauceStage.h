#pragma once
// The visual bundle of the sauce stages (stage kind SauceStage). Durations are
// seconds; the defaults are what a fresh bundle has before it is authored.
#include <string>
#include <vector>

#include "Runtime/Configs/BasePizzaVisualBundle.h"
#include "Runtime/Configs/PizzaByType.h"
#include "engine/scene/Prefab.h"

namespace PizzaGame::Configs {

class PizzaVisualBundleSauceStage : public BasePizzaVisualBundle {
public:
    engine::Prefab PreparingStageView;  // holds a SauceStageView (ArcticSauceStageView for the ice cream)
    std::string PizzaSprinklesSoundID;  // Id of the PizzaAudioConfig.PizzaSprinkles entry used while grating
    std::string SoundOfStoveSoundID;    // Id of the PizzaAudioConfig.StovesSwitch entry used by the warmer
    std::vector<engine::Prefab> IngredientsStageOne;         // the sauce ingredients
    std::vector<engine::Prefab> IngredientsShadowsStageOne;  // their drop outlines
    engine::Prefab SpoonView;   // holds a SauceStageSpoon
    engine::Prefab GraterView;  // holds a SauceCheeseGrater
    engine::Prefab BowlView;    // holds a SauceStageBowl
    std::vector<PizzaByType> PizzaByTypes;
    float DefaultAnimationDuration = 0.75f;
    engine::Prefab PizzaBoardView;  // holds a PizzaBoard (ice cream only)
    float ShovelMoveDuration = 0.75f;
    float BackgroundMoveDuration = 3.5f;
    float PizzaMoveToBakeDuration = 1.0f;
    float MoveDuration = 1.0f;
};

}  // namespace PizzaGame::Configs

ENGINE_TYPE(PizzaGame::Configs::PizzaVisualBundleSauceStage, "PizzaGame.Configs", "PizzaVisualBundleSauceStage");
