/*
 * Sets up the sauce stage of the Arctic kind, where ice cream is mixed and then frozen instead of
 * cooked. A single recipe drives it: the register function makes the stage view, the ingredients
 * with their outlines and the bowl from it, adds a board with a freezing point, and enters the
 * bundle in `visualConfig` and the controller in the catalogue. The ice cream's final stage reads
 * the same recipe for its bowl.
 */
#include "stages/icecream/IceCreamSauceContent.h"

#include "ContentAssets.h"
#include "Runtime/Configs/PizzaVisualBundleSauceStage.h"
#include "Runtime/Controllers/ArcticSauceStage.h"
#include "Runtime/Views/SauceStage/PizzaBoard.h"
#include "audio/PizzaAudio.h"
#include "configs/StageCatalog.h"
#include "engine/render/SpriteMask.h"
#include "engine/scene/GameObject.h"
#include "scenes/SceneParts.h"
#include "stages/sauce/SauceStageContent.h"
#include "stages/sauce/SauceStageTemplates.h"

namespace Content::IceCream {
namespace {

using engine::GameObject;
using engine::Vector3;
using PizzaGame::Configs::PizzaKind;
using PizzaGame::Configs::PizzaPreparationStages;
using SauceStage::HeaterKind;
using SauceStage::SauceRecipe;
namespace Templates = SauceStage::Templates;
constexpr auto Child = SceneParts::CreateChild;

constexpr const char* SprinklesId = "IceCreamSprinkles";
constexpr int ShovelOrder = 30;

// The board's points and its pizza root sit at the world origin, unrotated, where
// their local and world positions agree.
engine::Prefab FreezerBoardTemplate() {
    return engine::Prefab("FreezerBoard", [](GameObject& root) {
        auto* board = root.AddComponent<PizzaGame::Views::SauceStage::PizzaBoard>();
        GameObject* pizzaRoot = Child("PizzaRoot", root.transform(), Vector3::zero);
        // The same spot as ShovelHide below, under the camera's lower edge at -5.4, so the shovel
        // starts out of sight. Moving it to ShovelBelowBowl is a straight way up, as x is 0 in
        // both points.
        GameObject* shovel = Child("Shovel", pizzaRoot->transform(), {0.0f, -9.0f, 0.0f});
        SceneParts::AddSprite(*shovel, "FreezerShovel", {5.6f, 0.6f}, ShovelOrder);
        auto* mask = shovel->AddComponent<engine::SpriteMask>();
        board->_pizzaShovel = shovel->transform();
        board->_shovelMask = mask;
        board->_pizzaRootTransform = pizzaRoot->transform();
        board->_shovelBelowPizzaPosition = Child("ShovelBelowBowl", root.transform(), {0.0f, -2.3f, 0.0f})->transform();
        board->_shovelHidePosition = Child("ShovelHide", root.transform(), {0.0f, -9.0f, 0.0f})->transform();
        board->_freezingPoint = Child("FreezingPoint", root.transform(), {0.0f, 1.5f, 0.0f})->transform();
    });
}

}  // namespace

// id, cooks, liquid, animated
const SauceRecipe& IceCreamRecipe() {
    // Made on the first call and kept until the program ends, so callers may hold on to the
    // reference. Sugar names only its id and leaves the other values at their defaults.
    static const SauceRecipe recipe{
        PizzaKind::Arctic, {{"Milk", false, true}, {"Cream", false, true}, {"Sugar"}}, HeaterKind::None, SprinklesId};
    return recipe;
}

void RegisterIceCreamSauceContent(PizzaGame::Configs::VisualPizzaConfig& visualConfig) {
    // Any stage found for this kind ends the call, so a second call adds neither a second sound
    // nor a second bundle.
    if (StageCatalog::Find(PizzaPreparationStages::SauceStage, PizzaKind::Arctic)) return;
    const SauceRecipe& recipe = IceCreamRecipe();
    // The sound is stored under the same id that the recipe and the bundle carry; all three use
    // the one constant, so that the lookup by id finds it.
    PizzaAudio::AddById(PizzaAudio::Config().PizzaSprinkles, SprinklesId,
                        PizzaAudio::MakeHolder("Sprinkles_IceCream", 1.2f, PizzaGame::Sound::AudioGroup::Sfx, true));

    auto& bundle = Assets::Make<PizzaGame::Configs::PizzaVisualBundleSauceStage>("SauceStageBundle_Arctic");
    bundle.Stage = PizzaPreparationStages::SauceStage;
    bundle.PizzaType = PizzaKind::Arctic;
    bundle.PreparingStageView = Templates::StageView(recipe);
    bundle.PizzaSprinklesSoundID = SprinklesId;
    // Both lists grow in the same pass, so the outline at an index belongs to the ingredient at
    // that index.
    for (const SauceStage::SauceIngredient& ingredient : recipe.ingredients) {
        bundle.IngredientsStageOne.push_back(Templates::Ingredient(ingredient));
        bundle.IngredientsShadowsStageOne.push_back(Templates::Outline(ingredient.id));
    }
    bundle.GraterView = Templates::Grater();
    bundle.BowlView = Templates::Bowl(recipe);
    bundle.PizzaBoardView = FreezerBoardTemplate();
    bundle.DefaultAnimationDuration = 0.75f;
    // The config is given the bundle's address, so the bundle must live as long as the config uses
    // it; a local object would not do.
    visualConfig.VisualBundles.emplace_back(&bundle);

    auto& stage = Assets::Make<PizzaGame::Controllers::ArcticSauceStage>("IceCreamSauceStage");
    StageCatalog::Add(PizzaPreparationStages::SauceStage, PizzaKind::Arctic,
                      engine::Ref<PizzaGame::Controllers::BaseStage>(&stage));
}

}  // namespace Content::IceCream
