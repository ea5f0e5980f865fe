/*
 * Turns the recipe table into the preparing stage of each pizza. Register walks the recipes and
 * makes a visual bundle and a stage asset for each: the bundle holds the ingredient templates, the
 * outline templates and the view template with bowl and stirrer. The templates are builder
 * functions that carry their own copy of the id or recipe. Ingredients, outlines and in-bowl
 * pictures are tied together by the ingredient id, and their places come from the ingredient's
 * index in the recipe. The dough pictures and the stirrer's settings depend on the recipe too.
 */
#include "stages/PreparingStages.h"

#include <utility>

#include "ContentAssets.h"
#include "Runtime/Controllers/PreparationStage.h"
#include "Runtime/Views/PreparingStage/IngredientActivationEventHandler.h"
#include "Runtime/Views/PreparingStage/PreparationStageView.h"
#include "Runtime/Views/PreparingStage/PreparingStageBowl.h"
#include "Runtime/Views/PreparingStage/PreparingStageIngredient.h"
#include "Runtime/Views/PreparingStage/PreparingStageShadow.h"
#include "Runtime/Views/PreparingStage/PreparingStageStirrer.h"
#include "configs/StageCatalog.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Color.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/Animator.h"
#include "engine/render/RuntimeAnimatorController.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"

namespace Content::PreparingStages {
namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using PizzaGame::Configs::PizzaKind;
using PizzaGame::Configs::PizzaPreparationStages;
namespace Views = PizzaGame::Views::PreparingStage;

// Draw order within the stage (the backdrop is far behind, at -100).
constexpr int BowlOrder = 0;
constexpr int BowlPictureOrder = 1;
// Above the in-bowl ingredient pictures, so a dough picture that is shown covers them.
constexpr int DoughOrder = 2;
constexpr int OutlineOrder = 5;
constexpr int IngredientOrder = 10;
constexpr int StirrerOrder = 20;

constexpr float OutlineRowY = 2.4f;
constexpr float OutlineSpacing = 1.7f;
// Length of the pouring clip. PourActivationTime has to stay below it, or the event would lie past
// the end of the clip.
constexpr float PourSeconds = 0.8f;
constexpr float PourActivationTime = 0.45f;  // the ingredient shows up in the bowl here

// The table slots of the ingredients, left and right of the bowl in turn.
const Vector3 IngredientSlots[] = {{-7.0f, 2.0f, 0.0f},
                                   {7.0f, 2.0f, 0.0f},
                                   {-7.0f, -1.6f, 0.0f},
                                   {7.0f, -1.6f, 0.0f},
                                   {-4.4f, -3.9f, 0.0f}};
// Taken from the array, so a slot added there is counted without a change here.
constexpr int SlotCount = static_cast<int>(sizeof(IngredientSlots) / sizeof(IngredientSlots[0]));

// The names and numbers that depend on the kind of stirrer. BuildStirrer reads them for the view,
// and Register takes the sound for the bundle. The name serves for the object, the sprite, the
// clip and the controller alike.
struct StirrerLook {
    const char* name;
    Vector2 size;
    const char* soundId;
    float mixMultiplier;  // progress per 100 px of sideways finger movement
    float appearSeconds;
    float tilt;  // degrees at either end
};

// Any kind other than the mixer gets the spoon's values, so a new kind needs its own branch here.
StirrerLook LookOf(StirrerKind kind) {
    // The mixer is full after about six sweeps across the bowl, the spoon after eight.
    if (kind == StirrerKind::ElectricMixer) return {"ElectricMixer", {1.4f, 3.0f}, MixerSoundId, 0.052f, 0.6f, 8.0f};
    // The two multipliers are balanced for sweeps of equal length: 6 × 0.052 and 8 × 0.039 both
    // give 0.312. Changing one alone shifts the ratio of six sweeps to eight.
    return {"Spoon", {0.8f, 3.0f}, SpoonSoundId, 0.039f, 0.5f, 15.0f};
}

// Ingredients that stand on the table hop back to it from a little above.
float ReturnOffsetOf(const std::string& id) {
    // Compared with the exact ids used in Recipes. An id without a line here, such as "Flour",
    // gets no offset.
    if (id == "Egg") return 0.4f;
    if (id == "Milk") return 0.3f;
    return 0.0f;
}

// The size is in world units and goes into the sprite, so the object's scale stays untouched and a
// collider given the same size matches the picture.
engine::SpriteRenderer* AddSprite(GameObject& object, const std::string& sprite, const Vector2& size, int order,
                                  const engine::Color& color = engine::Color::white) {
    auto* renderer = object.AddComponent<engine::SpriteRenderer>();
    renderer->SetSprite(engine::Sprite::Create(sprite, size));
    renderer->SetColor(color);
    renderer->sortingOrder = order;
    return renderer;
}

engine::BoxCollider2D* AddCollider(GameObject& object, const Vector2& size) {
    auto* collider = object.AddComponent<engine::BoxCollider2D>();
    collider->size = size;
    return collider;
}

// The position is relative to the parent: a child of the bowl moves along when BowlPosition
// changes.
GameObject* Child(const std::string& name, engine::Transform* parent, const Vector3& localPosition) {
    GameObject* child = GameObject::Create(name, parent);
    child->transform()->SetLocalPosition(localPosition);
    return child;
}

// "Idle" until "Play" fires, then the pouring clip, which raises ActivateIngredient.
engine::RuntimeAnimatorControllerRef PourController(const engine::AnimationClipRef& clip) {
    auto controller = engine::RuntimeAnimatorController::Create("IngredientPour");
    // Added first because it is the state the animator starts in. It has no clip, so nothing plays
    // until the trigger fires.
    controller->AddState("Idle");
    controller->AddState("Pour", clip);
    controller->AddParameter("Play", engine::AnimatorControllerParameterType::Trigger);
    // A transition from any state, so the trigger does not depend on which state is current. The
    // 0.0f is a threshold, which a trigger condition does not use.
    controller->AddAnyStateTransition("Pour").AddCondition(engine::AnimatorConditionMode::If, 0.0f, "Play");
    return controller;
}

engine::Prefab IngredientTemplate(const std::string& id) {
    // The id is captured by value, so the builder can run after the caller's string is gone.
    return engine::Prefab("Ingredient_" + id, [id](GameObject& root) {
        AddSprite(root, "Ingredient_" + id, {IngredientSize, IngredientSize}, IngredientOrder);
        AddCollider(root, {IngredientSize, IngredientSize});
        auto* ingredient = root.AddComponent<Views::PreparingStageIngredient>();
        ingredient->Id = id;
        ingredient->InitPositionYOffset = ReturnOffsetOf(id);

        // The animated part: the pouring animation and the receiver of its event.
        GameObject* pour = Child("Pouring", root.transform(), Vector3::zero);
        // The clip is given just a length and one event here. At 0.45 s of its 0.8 s the event
        // calls the handler by function name, so that name must stay the one the handler declares.
        auto clip = engine::AnimationClip::Create("Pour_" + id, PourSeconds);
        engine::AnimationEvent activation;
        activation.time = PourActivationTime;
        activation.functionName = Views::IngredientActivationEventHandler::ActivateIngredientEvent;
        clip->AddEvent(activation);
        auto* animator = pour->AddComponent<engine::Animator>();
        animator->SetRuntimeAnimatorController(PourController(clip));
        ingredient->_animator = animator;
        ingredient->_playClip = clip;
        // The handler has to be on the same object as the animator, since animation events are
        // delivered there. The ingredient itself is on the root and reaches both through these
        // fields.
        ingredient->_ingredientActivateEventHandler = pour->AddComponent<Views::IngredientActivationEventHandler>();
    });
}

// The half-transparent target of one ingredient. It carries the same id as the ingredient's
// template, which is what links the two.
engine::Prefab OutlineTemplate(const std::string& id) {
    return engine::Prefab("Outline_" + id, [id](GameObject& root) {
        AddSprite(root, "Outline_" + id, {OutlineSize, OutlineSize}, OutlineOrder, engine::Color(1, 1, 1, 0.5f));
        AddCollider(root, {OutlineSize, OutlineSize});
        root.AddComponent<Views::PreparingStageShadow>()->Id = id;
    });
}

// Builds the bowl with two sets of hidden pictures: one per ingredient, under a common root, and
// the dough pictures, directly under the bowl.
Views::PreparingStageBowl* BuildBowl(GameObject& view, const Recipe& recipe) {
    GameObject* bowlObject = Child("Bowl", view.transform(), BowlPosition);
    AddSprite(*bowlObject, "Bowl", BowlSize, BowlOrder);
    auto* bowl = bowlObject->AddComponent<Views::PreparingStageBowl>();

    GameObject* inside = Child("BowlIngredients", bowlObject->transform(), {0.0f, 0.6f, 0.0f});
    const int count = static_cast<int>(recipe.ingredients.size());
    for (int i = 0; i < count; ++i) {
        const std::string& id = recipe.ingredients[static_cast<std::size_t>(i)];
        // Centres the row on the bowl whatever the count: four pictures stand at -1.2, -0.4, 0.4
        // and 1.2, five run from -1.6 to 1.6. They are 1.0 wide at a step of 0.8, so neighbours
        // overlap a little.
        float x = (static_cast<float>(i) - static_cast<float>(count - 1) / 2.0f) * 0.8f;
        GameObject* picture = Child("InBowl_" + id, inside->transform(), {x, 0.0f, 0.0f});
        AddSprite(*picture, "InBowl_" + id, {1.0f, 0.6f}, BowlPictureOrder);
        // The same component as on the table ingredients, but here it gets an id alone, with no
        // collider or animator.
        picture->AddComponent<Views::PreparingStageIngredient>()->Id = id;
        picture->SetActive(false);
        bowl->_ingredients.emplace_back(picture->GetComponent<Views::PreparingStageIngredient>());
    }
    // The root is off as well as the pictures in it, so a picture is visible only once both have
    // been switched on.
    inside->SetActive(false);
    bowl->_ingredientsRoot = inside;

    // The pictures share one place and are stored by rising number, so the list index equals the
    // number in the name. The names do not include the pizza, so "Dough_0" is the same sprite name
    // in every recipe.
    for (int i = 0; i < recipe.doughPictures; ++i) {
        GameObject* dough = Child("Dough_" + std::to_string(i), bowlObject->transform(), {0.0f, 0.6f, 0.0f});
        AddSprite(*dough, "Dough_" + std::to_string(i), {3.8f, 1.2f}, DoughOrder);
        dough->SetActive(false);
        bowl->_mixStages.emplace_back(dough);
    }
    return bowl;
}

// Builds the stirrer at its resting place, with its appear animation, drag limits and hint point.
Views::PreparingStageStirrer* BuildStirrer(GameObject& view, StirrerKind kind) {
    const StirrerLook look = LookOf(kind);
    GameObject* object = Child(look.name, view.transform(), StirrerPosition);
    AddSprite(*object, look.name, look.size, StirrerOrder);
    auto* collider = AddCollider(*object, look.size);
    collider->SetEnabled(false);  // the appear animation enables it

    auto appear = engine::AnimationClip::Create(std::string(look.name) + "Appear", look.appearSeconds);
    auto controller = engine::RuntimeAnimatorController::Create(std::string(look.name) + "Animator");
    controller->AddState("Hidden");
    // The state takes the clip's own name, for example "SpoonAppear", so the name of
    // _appearAnimation also identifies the state. "Hidden" comes first, as the state to start in.
    controller->AddState(appear->name(), appear);
    auto* animator = object->AddComponent<engine::Animator>();
    animator->SetRuntimeAnimatorController(controller);

    auto* stirrer = object->AddComponent<Views::PreparingStageStirrer>();
    stirrer->_appearAnimation = appear;
    stirrer->_collider2D = collider;
    stirrer->_animator = animator;
    // The limits lie at equal distances on both sides of the resting place, so moving
    // StirrerPosition moves them too.
    stirrer->_leftDragBound = StirrerPosition.x - StirrerBound;
    stirrer->_rightDragBound = StirrerPosition.x + StirrerBound;
    // The tilt uses the same limits as the drag, so the full angle belongs to the ends of the drag
    // range.
    stirrer->_leftRotationDragBound = stirrer->_leftDragBound;
    stirrer->_rightRotationDragBound = stirrer->_rightDragBound;
    // Positive angles turn counter-clockwise: the mixer has +8 degrees at the left end and -8 at
    // the right, the spoon +15 and -15.
    stirrer->_leftRotationBound = look.tilt;  // leaning left at the left end
    stirrer->_rightRotationBound = -look.tilt;
    stirrer->_mixMultiplier = look.mixMultiplier;
    stirrer->_hintDurationPerMeter = 0.25f;
    stirrer->_disablingAnimator = true;
    // The sound settings are opposites: the mixer has the additional sounds, the spoon the
    // repeated playback.
    stirrer->_additionalSounds = kind == StirrerKind::ElectricMixer;
    stirrer->AudioRepeatPlayback = kind == StirrerKind::Spoon;

    // The hint starts on the stirrer's handle; it is a point of the view, so it
    // stays where the stirrer rests while the stirrer follows a finger.
    GameObject* hintPoint = Child(StirrerHintPointName, view.transform(), StirrerPosition + Vector3(0.0f, 0.6f, 0.0f));
    stirrer->_hintPoint = hintPoint->transform();
    return stirrer;
}

engine::Prefab StageViewTemplate(const Recipe& recipe) {
    const std::string name = "PreparationStageView_" + engine::TypeRegistry::EnumName(recipe.kind);
    // Copies the whole recipe into the builder, so the template does not depend on the table.
    return engine::Prefab(name, [recipe](GameObject& root) {
        auto* view = root.AddComponent<Views::PreparationStageView>();
        const int count = static_cast<int>(recipe.ingredients.size());
        // Fills two parallel lists: index i is the table place and the outline place of the
        // recipe's ingredient i.
        for (int i = 0; i < count; ++i) {
            const std::string n = std::to_string(i);
            view->_ingredientsPositionPoints.emplace_back(
                Child("IngredientPoint_" + n, root.transform(), IngredientPoint(i, count))->transform());
            view->_shadowsPositionPoints.emplace_back(
                Child("OutlinePoint_" + n, root.transform(), OutlinePoint(i, count))->transform());
        }
        view->BowlView = BuildBowl(root, recipe);
        view->PreparingStageStirrerView = BuildStirrer(root, recipe.stirrer);
    });
}

}  // namespace

// The table is built on the first call and lives until the program ends, so references into it
// stay valid. The order of the ids matters: it decides the table slot, the place in the outline
// row and the place in the bowl. The last number of a row is its count of dough pictures.
const std::vector<Recipe>& Recipes() {
    using K = PizzaKind;
    constexpr StirrerKind Mixer = StirrerKind::ElectricMixer;
    constexpr StirrerKind Spoon = StirrerKind::Spoon;
    static const std::vector<Recipe> recipes = {
        {K::Classic, {"Flour", "Egg", "Milk", "Yeast"}, Mixer, 5},
        {K::Sea, {"Flour", "Water", "Salt", "Oil"}, Spoon, 4},
        {K::Candy, {"Flour", "Sugar", "Egg", "Cocoa", "Butter"}, Mixer, 5},
        {K::Robot, {"Flour", "Egg", "Oil", "Water"}, Mixer, 5},
        {K::Hawaii, {"Flour", "Milk", "Sugar", "Butter"}, Spoon, 5},
        {K::Fantasy, {"Flour", "Egg", "Strawberry", "Sugar", "Milk"}, Mixer, 6},
        {K::Arctic, {"Flour", "Milk", "Sugar", "Vanilla"}, Mixer, 5},
        {K::Halloween, {"Flour", "Pumpkin", "Egg", "Butter"}, Spoon, 5},
        {K::Animals, {"Flour", "Honey", "Milk", "Egg"}, Spoon, 5},
    };
    return recipes;
}

engine::Vector3 IngredientPoint(int index, int) {
    // The slots are fixed, so the count is not needed. The index wraps around: a sixth ingredient,
    // index 5, would land on slot 0 on top of the first. The longest recipes here have five.
    return IngredientSlots[index % SlotCount];
}

engine::Vector3 OutlinePoint(int index, int count) {
    // Centres the row on x = 0: four outlines stand at -2.55, -0.85, 0.85 and 2.55, five run from
    // -3.4 to 3.4.
    float x = (static_cast<float>(index) - static_cast<float>(count - 1) / 2.0f) * OutlineSpacing;
    return {x, OutlineRowY, 0.0f};
}

// Meant to run once per config: the bundles are appended, so a second call would add a second
// entry for each pizza.
void Register(PizzaGame::Configs::VisualPizzaConfig& visualConfig) {
    for (const Recipe& recipe : Recipes()) {
        const std::string name = engine::TypeRegistry::EnumName(recipe.kind);
        auto& bundle = Assets::Make<PizzaGame::Configs::PizzaPrepareStageVisualBundle>("PrepareStageBundle_" + name);
        bundle.Stage = PizzaPreparationStages::PreparingStage;
        bundle.PizzaType = recipe.kind;
        // The two lists are filled together and keep the recipe's order, so an ingredient and its
        // outline have the same index.
        for (const std::string& id : recipe.ingredients) {
            bundle.IngredientsStageOne.push_back(IngredientTemplate(id));
            bundle.IngredientsShadowsStageOne.push_back(OutlineTemplate(id));
        }
        bundle.DoughMixingSoundID = LookOf(recipe.stirrer).soundId;
        bundle.PreparingStageView = StageViewTemplate(recipe);
        // The config refers to the bundle asset itself, not to a copy of its contents.
        visualConfig.VisualBundles.emplace_back(&bundle);

        // The stage asset is filed in the catalogue under the stage type and the pizza, the same
        // pair that the bundle carries in its Stage and PizzaType fields.
        auto& stage = Assets::Make<PizzaGame::Controllers::PreparationStage>("PreparationStage_" + name);
        StageCatalog::Add(PizzaPreparationStages::PreparingStage, recipe.kind,
                          engine::Ref<PizzaGame::Controllers::BaseStage>(&stage));
    }
}

}  // namespace Content::PreparingStages
