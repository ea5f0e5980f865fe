#pragma once
// The sauce stage of the pizzas that have one: one StageSauce asset and one
// PizzaVisualBundleSauceStage per pizza kind (its ingredients with their
// outlines, the bowl with its pictures, mix pictures, sauce portions and heater,
// a pizza per dough shape with its sauce pictures and cheese layers, the stirrer,
// the spoon and the grater).
//
// Where things are (world units; the camera shows x in [-9.6, 9.6] and y in
// [-5.4, 5.4], 1 unit = 100 px of the 1920 × 1080 screen):
//  - phase 1: the bowl at (0, -0.8), its heater under it; the ingredients wait on
//    the table to its left and right (x ±6); their outlines lie inside the bowl;
//    the stirrer comes up to the top of its circle (radius 1.2 about (0, -0.6));
//  - phase 2: the bowl moves to (-5, -1), shrunk and tilted; the pizza (radius 3)
//    comes in from the right to (3.5, 0); the spoon rests at (-2.4, -3.4), the
//    end that carries the sauce 1.2 above its grip;
//  - phase 3: the bowl leaves to the left, the pizza moves to the origin and the
//    grater comes in at the spoon's place, its grating edge 1 below the finger;
//    at the end the pizza stays at the origin for the final stage.
// The corners stay free for the navigation buttons.
#include <string>
#include <utility>
#include <vector>

#include "Runtime/Configs/AnimalKind.h"
#include "Runtime/Configs/PizzaKind.h"
#include "Runtime/Configs/VisualPizzaConfig.h"
#include "engine/math/Vector3.h"

namespace Content::SauceStage {

// One ingredient of a sauce.
struct SauceIngredient {
    std::string id;
    bool cooks = false;     // switches the heater on and starts its hissing loop
    bool liquid = false;    // turns the heater's bubbles on
    bool animated = false;  // sinks into the bowl after a short clip (else it just goes)
};

// None: the ice cream's bowl, which is never heated.
enum class HeaterKind { Knob, Stove, None };

// What one pizza kind's sauce is made of.
struct SauceRecipe {
    PizzaGame::Configs::PizzaKind kind;
    std::vector<SauceIngredient> ingredients;
    HeaterKind heater;
    std::string sprinkles;  // the grating loop's identifier
};

inline constexpr int MixPictureCount = 5;
inline constexpr int SaucePortionCount = 3;
inline constexpr int CheesePictureCount = 4;
inline constexpr int SprinklePictureCount = 4;  // the ice cream's bowl
inline constexpr float PizzaRadius = 3.0f;
inline const engine::Vector3 BowlShowPosition{0.0f, -0.8f, 0.0f};
inline const engine::Vector3 StirrerCentre{0.0f, -0.6f, 0.0f};
inline constexpr float StirrerCircleRadius = 1.2f;
inline const engine::Vector3 SaucePizzaPosition{3.5f, 0.0f, 0.0f};
inline const engine::Vector3 CheesePizzaPosition{0.0f, 0.0f, 0.0f};
inline const engine::Vector3 SpoonShowPosition{-2.4f, -3.4f, 0.0f};

// The recipes of the kinds that play the plain sauce stage, in PizzaKind order.
const std::vector<SauceRecipe>& Recipes();

// The animal pizza's sauces, one per animal (the AnimalSauceStage's bundles).
const std::vector<std::pair<PizzaGame::Configs::AnimalKind, SauceRecipe>>& AnimalRecipes();

// Makes the stages and bundles of this engine run: adds each stage to the
// StageCatalog and each bundle to `visualConfig`, and the identifiers its sounds
// need to the audio config. A second call in the same run does nothing. Call
// after the sounds are registered and before the pizza configs are made.
void RegisterSauceStageContent(PizzaGame::Configs::VisualPizzaConfig& visualConfig);

}  // namespace Content::SauceStage
