/*
 * Turns the recipe tables into registered sauce stages. Each recipe goes through MakeBundle, which
 * first adds its sounds and then fills a bundle with the templates. A plain kind gets a stage of
 * its own and a bundle in the visual config; the animals share one stage that holds a bundle for
 * each animal. The ingredient id ties it all together, as it selects the sounds, the sprites and
 * the places in the bowl.
 */
#include "stages/sauce/SauceStageContent.h"

#include "ContentAssets.h"
#include "Runtime/Configs/PizzaVisualBundleSauceStage.h"
#include "Runtime/Controllers/AnimalSauceStage.h"
#include "Runtime/Controllers/StageSauce.h"
#include "audio/PizzaAudio.h"
#include "configs/StageCatalog.h"
#include "engine/core/TypeRegistry.h"
#include "stages/sauce/SauceStageTemplates.h"

namespace Content::SauceStage {
namespace {

using PizzaGame::Configs::PizzaKind;
using PizzaGame::Configs::PizzaPreparationStages;
using PizzaGame::Configs::PizzaShape;
using PizzaGame::Sound::AudioGroup;

constexpr float MoveSeconds = 0.75f;

// Anything but Knob gives "Stove", HeaterKind::None included. Registering the sound and filling
// the bundle both go through here, so the two identifiers agree.
const char* StoveSoundId(HeaterKind heater) { return heater == HeaterKind::Knob ? "Knob" : "Stove"; }

// The identifiers the recipes' sounds are picked by.
void AddSounds(const SauceRecipe& recipe) {
    // Recipes share identifiers: Knob, Cheese and Tomato pass through here several times in one
    // registration, so the lists get requests for ids they have already been given.
    auto& config = PizzaAudio::Config();
    PizzaAudio::AddById(config.StovesSwitch, StoveSoundId(recipe.heater),
                        PizzaAudio::MakeHolder(std::string("StoveSwitch_") + StoveSoundId(recipe.heater), 0.4f,
                                               AudioGroup::Sfx));
    PizzaAudio::AddById(config.PizzaSprinkles, recipe.sprinkles,
                        PizzaAudio::MakeHolder("Sprinkles_" + recipe.sprinkles, 1.2f, AudioGroup::Sfx, true));
    // An ingredient can bring two sounds, one or none. In the Classic recipe Tomato adds a hissing
    // and a drop sound, Onion only the hissing and Garlic neither.
    for (const SauceIngredient& ingredient : recipe.ingredients) {
        if (ingredient.cooks)
            PizzaAudio::AddById(config.SauceStagePanHissingSounds, ingredient.id,
                                PizzaAudio::MakeHolder("Hissing_" + ingredient.id, 1.5f, AudioGroup::Sfx));
        if (ingredient.animated)
            PizzaAudio::AddById(config.SauceStageObjectAnimationSounds, ingredient.id,
                                PizzaAudio::MakeHolder("SauceDrop_" + ingredient.id, 0.5f, AudioGroup::Sfx));
    }
}

// The bundle of `recipe`, named after `name`, with the sounds its recipe needs.
PizzaGame::Configs::PizzaVisualBundleSauceStage& MakeBundle(const SauceRecipe& recipe, const std::string& name) {
    AddSounds(recipe);
    auto& bundle = Assets::Make<PizzaGame::Configs::PizzaVisualBundleSauceStage>("SauceStageBundle_" + name);
    bundle.Stage = PizzaPreparationStages::SauceStage;
    bundle.PizzaType = recipe.kind;
    bundle.PreparingStageView = Templates::StageView(recipe);
    bundle.PizzaSprinklesSoundID = recipe.sprinkles;
    bundle.SoundOfStoveSoundID = StoveSoundId(recipe.heater);
    const int count = static_cast<int>(recipe.ingredients.size());
    // Both lists grow in the same pass, so outline i belongs to ingredient i. The bowl's waiting
    // and outline points are made from the same recipe, in the same order.
    for (int i = 0; i < count; ++i) {
        const SauceIngredient& ingredient = recipe.ingredients[static_cast<std::size_t>(i)];
        bundle.IngredientsStageOne.push_back(Templates::Ingredient(ingredient));
        bundle.IngredientsShadowsStageOne.push_back(Templates::Outline(ingredient.id));
    }
    // Only the spoon is chosen here. The stirrer depends on the kind too, but StageView picks it,
    // and there Candy goes with Robot.
    bundle.SpoonView = Templates::Spoon(recipe.kind == PizzaKind::Robot ? Templates::SpoonKind::Robot
                                                                        : Templates::SpoonKind::Sauce);
    bundle.GraterView = Templates::Grater();
    bundle.BowlView = Templates::Bowl(recipe);
    // The shapes come from the type registry, so a shape added to the enum and known there gets
    // its pizza without a change here.
    for (PizzaShape shape : engine::TypeRegistry::EnumValues<PizzaShape>())
        bundle.PizzaByTypes.push_back({shape, Templates::Pizza(recipe.kind, shape)});
    bundle.DefaultAnimationDuration = MoveSeconds;
    return bundle;
}

}  // namespace

// Built on the first call and kept for the run, so the returned reference stays valid. Flags left
// out are false: {"Onion", true} only cooks and {"Garlic"} does nothing special. Flags belong to
// the recipe and not to the id, so Oil is animated for Classic but not for Sea.
const std::vector<SauceRecipe>& Recipes() {
    using K = PizzaKind;
    constexpr HeaterKind Knob = HeaterKind::Knob;
    constexpr HeaterKind Stove = HeaterKind::Stove;
    // id, cooks, liquid, animated
    static const std::vector<SauceRecipe> recipes = {
        {K::Classic,
         {{"Tomato", true, false, true}, {"Onion", true}, {"Garlic"}, {"Oil", true, true, true}},
         Knob,
         "Cheese"},
        {K::Sea, {{"Tomato", true, false, true}, {"Garlic"}, {"Oil", true, true}, {"Lemon"}}, Knob, "Cheese"},
        {K::Candy,
         {{"Chocolate", true, false, true}, {"Cream", true, true}, {"Sugar"}, {"Berries"}},
         Stove,
         "Sugar"},
        {K::Robot, {{"Tomato", true, false, true}, {"Pepper"}, {"Oil", true, true}}, Stove, "Cheese"},
        {K::Hawaii, {{"Tomato", true, false, true}, {"Pineapple"}, {"Honey", true, true}}, Knob, "Cheese"},
        {K::Fantasy,
         {{"Berries", true, false, true}, {"Sugar"}, {"Cream", true, true, true}, {"Mint"}},
         Stove,
         "Sugar"},
        {K::Halloween, {{"Pumpkin", true, false, true}, {"Tomato", true}, {"Garlic"}}, Knob, "Cheese"},
    };
    return recipes;
}

// The kind is Animals in each entry, so it can't tell these recipes apart; the paired animal does
// that, in the bundle's name as well as in the stage's list.
const std::vector<std::pair<PizzaGame::Configs::AnimalKind, SauceRecipe>>& AnimalRecipes() {
    using A = PizzaGame::Configs::AnimalKind;
    constexpr PizzaKind K = PizzaKind::Animals;
    static const std::vector<std::pair<A, SauceRecipe>> recipes = {
        {A::Bear, {K, {{"Tomato", true, false, true}, {"Honey", true, true}, {"Garlic"}}, HeaterKind::Knob, "Cheese"}},
        {A::Cat, {K, {{"Tomato", true, false, true}, {"Cream", true, true}, {"Basil"}}, HeaterKind::Stove, "Cheese"}},
        {A::Rabbit,
         {K, {{"Carrot", true, false, true}, {"Tomato", true}, {"Oil", true, true}, {"Parsley"}}, HeaterKind::Knob,
          "Cheese"}},
    };
    return recipes;
}

void RegisterSauceStageContent(PizzaGame::Configs::VisualPizzaConfig& visualConfig) {
    // Classic is the first recipe and the loop below adds it in its first pass, so finding it
    // stands for the whole registration, animals included.
    if (StageCatalog::Find(PizzaPreparationStages::SauceStage, PizzaKind::Classic)) return;
    for (const SauceRecipe& recipe : Recipes()) {
        const std::string name = engine::TypeRegistry::EnumName(recipe.kind);
        visualConfig.VisualBundles.emplace_back(&MakeBundle(recipe, name));
        auto& stage = Assets::Make<PizzaGame::Controllers::StageSauce>("StageSauce_" + name);
        StageCatalog::Add(PizzaPreparationStages::SauceStage, recipe.kind,
                          engine::Ref<PizzaGame::Controllers::BaseStage>(&stage));
    }

    // These bundles go into the stage's own list and not into visualConfig. The catalog gets a
    // single entry for the kind, whichever animal is played.
    auto& animals = Assets::Make<PizzaGame::Controllers::AnimalSauceStage>("AnimalSauceStage");
    for (const auto& [animal, recipe] : AnimalRecipes())
        animals._data.push_back(
            {animal, engine::Ref<PizzaGame::Configs::BasePizzaVisualBundle>(
                         &MakeBundle(recipe, "Animals_" + engine::TypeRegistry::EnumName(animal)))});
    StageCatalog::Add(PizzaPreparationStages::SauceStage, PizzaKind::Animals,
                      engine::Ref<PizzaGame::Controllers::BaseStage>(&animals));
}

}  // namespace Content::SauceStage
