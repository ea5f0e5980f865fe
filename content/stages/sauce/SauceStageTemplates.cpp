/*
 * Builds the sauce stage's prefabs in code: the stage view with its points and stirrer, the bowl,
 * the ingredients with their outlines, the pizza and the two tools. Each function returns a prefab
 * whose builder holds copies of what it needs, so the caller's recipe need not live on. Strings
 * join the parts: an ingredient's id is repeated in its prefab, outline, points and bowl picture,
 * and an animator's trigger name in the view that uses it. Progress is shown by lists of pictures
 * in step order, built hidden.
 */
#include "stages/sauce/SauceStageTemplates.h"

#include <vector>

#include "Runtime/Views/SauceStage/AnimatedIngredient.h"
#include "Runtime/Views/SauceStage/BaseBowlIngredient.h"
#include "Runtime/Views/SauceStage/BaseSauceStageWarmer.h"
#include "Runtime/Views/SauceStage/BaseStirrer.h"
#include "Runtime/Views/SauceStage/EnabledIngredient.h"
#include "Runtime/Views/SauceStage/SauceCheeseGrater.h"
#include "Runtime/Views/SauceStage/SauceStageBowl.h"
#include "Runtime/Views/SauceStage/SauceStagePizza.h"
#include "Runtime/Views/SauceStage/SauceStageShadow.h"
#include "Runtime/Views/SauceStage/SauceStageSpoon.h"
#include "Runtime/Views/SauceStage/SauceStageView.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RuntimeAnimatorController.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "scenes/SceneParts.h"

namespace Content::SauceStage::Templates {
namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using PizzaGame::Configs::PizzaKind;
using PizzaGame::Configs::PizzaShape;
namespace Views = PizzaGame::Views::SauceStage;
using SceneParts::AddSprite;
constexpr auto Child = SceneParts::CreateChild;

// Draw order (the backdrop is at -100).
constexpr int HeaterOrder = -2;
// Inside the bowl the orders run from the ingredient pictures (1) over the mix (2), the bubbles
// (3) and the sauce portions (2 to 4) up to the sprinkles (6). The heater at -2 and the bowl's
// shadow at -3 stay behind it.
constexpr int BowlOrder = 0;
constexpr int BowlPictureOrder = 1;
constexpr int OutlineOrder = 5;
constexpr int IngredientOrder = 10;
// The pizza takes up a range: the base at 2, the sauce at 3 and the four cheese layers at 4 to 7.
constexpr int PizzaOrder = 2;
constexpr int StirrerOrder = 20;
constexpr int ToolOrder = 25;

constexpr float IngredientSize = 1.4f;
constexpr float OutlineSize = 0.9f;
const Vector2 BowlSize{5.0f, 3.4f};
// The screen ends at y -5.4. A bowl 3.4 high whose centre is at -9 has its top at -7.3, so it is
// fully hidden.
const Vector3 OffScreenBelow{0.0f, -9.0f, 0.0f};
// With a tool's root at y -3.4 its picture starts at -8.4. The spoon, 3.2 high, then ends at -6.8,
// still below the screen's edge.
constexpr float ToolSlideIn = 5.0f;  // the tools' pictures slide up this far into place

// Seconds of the little animations.
constexpr float DropClipSeconds = 0.4f;
constexpr float SinkSeconds = 0.3f;
constexpr float HeaterPause = 0.2f;
constexpr float KnobTurnSeconds = 0.3f;
constexpr float HeaterHideSeconds = 0.6f;

// Progress per unit of finger movement (100 px), so that about four turns of the
// stirrer mix the sauce and about three seconds of rubbing cover the pizza.
constexpr float StirMultiplier = 0.034f;
constexpr float GrateMultiplier = 0.035f;

engine::BoxCollider2D* AddBox(GameObject& object, const Vector2& size, bool enabled = true) {
    auto* collider = object.AddComponent<engine::BoxCollider2D>();
    collider->size = size;
    collider->SetEnabled(enabled);
    return collider;
}

// A point is an empty child that marks a place. Callers may also set a scale or a rotation on the
// returned transform, so it can describe a full pose.
engine::Transform* Point(const std::string& name, GameObject& root, const Vector3& at) {
    return Child(name, root.transform(), at)->transform();
}

// The waiting point (bowl-local) of ingredient `index`: on the table, left and right in turn.
Vector3 WaitingPoint(int index) {
    // Even indexes go left and odd ones right; the first two wait in the upper row and the rest in
    // the lower. With the bowl at y -0.8 the rows are at world y 1.2 and -2.2. That makes four
    // places: index 4 would land on index 2, so a recipe can hold four ingredients before they
    // overlap.
    const float x = index % 2 == 0 ? -6.0f : 6.0f;
    const float y = index < 2 ? 2.0f : -1.4f;
    return {x, y, 0.0f};
}

// The outline (bowl-local) of ingredient `index` of `count`: a row inside the bowl.
Vector3 OutlinePoint(int index, int count) {
    // The row is centred on the bowl whatever the count: three outlines lie at x -1, 0 and 1, four
    // at -1.5, -0.5, 0.5 and 1.5. At 0.9 wide they leave a gap of 0.1.
    return {(static_cast<float>(index) - static_cast<float>(count - 1) / 2.0f) * 1.0f, 0.3f, 0.0f};
}

// `trigger` names the state, the parameter and the condition alike, so a view needs only this one
// string. The transition starts from any state, so a later firing does not depend on a return to
// Idle, for which there is no transition.
engine::RuntimeAnimatorControllerRef TriggerController(const std::string& name, const std::string& trigger,
                                                       const engine::AnimationClipRef& clip) {
    auto controller = engine::RuntimeAnimatorController::Create(name);
    controller->AddState("Idle");
    controller->AddState(trigger, clip);
    controller->AddParameter(trigger, engine::AnimatorControllerParameterType::Trigger);
    controller->AddAnyStateTransition(trigger).AddCondition(engine::AnimatorConditionMode::If, 0.0f, trigger);
    return controller;
}

// Expects Knob or Stove: anything but Stove ends up in the knob branch, so Bowl leaves out the
// call for None. The two branches return different views behind one base type.
Views::BaseSauceStageWarmer* BuildHeater(GameObject& bowl, HeaterKind kind) {
    GameObject* heater = Child("Heater", bowl.transform(), {0.0f, -2.0f, 0.0f});
    AddSprite(*heater, kind == HeaterKind::Knob ? "HeaterKnob" : "Stove", {5.6f, 1.0f}, HeaterOrder);
    // The bubbles hang on the bowl and not on the heater, so they stay in place when the heater is
    // moved away from under it.
    GameObject* bubbles = Child("Bubbles", bowl.transform(), {0.0f, 0.4f, 0.0f});
    AddSprite(*bubbles, "Bubbles", {3.6f, 0.8f}, BowlPictureOrder + 2);
    bubbles->SetActive(false);
    if (kind == HeaterKind::Stove) {
        auto* stove = heater->AddComponent<Views::SauceStageStove>();
        auto controller = engine::RuntimeAnimatorController::Create("StoveAnimator");
        controller->AddState("Off");
        controller->AddState("On", engine::AnimationClip::Create("StoveOn", 0.3f));
        controller->AddParameter("Enable", engine::AnimatorControllerParameterType::Trigger);
        controller->AddParameter("TurnOff", engine::AnimatorControllerParameterType::Trigger);
        // Both transitions start from any state, so the stove can be switched either way without
        // regard to what it is showing.
        controller->AddAnyStateTransition("On").AddCondition(engine::AnimatorConditionMode::If, 0.0f, "Enable");
        controller->AddAnyStateTransition("Off").AddCondition(engine::AnimatorConditionMode::If, 0.0f, "TurnOff");
        auto* animator = heater->AddComponent<engine::Animator>();
        animator->SetRuntimeAnimatorController(controller);
        stove->_animator = animator;
        stove->_pauseDuration = HeaterPause;
        stove->_pauseTurningOff = HeaterPause;
        stove->_bubbleParticle = bubbles;
        return stove;
    }
    // This heater has no animator. The view gets two angles a quarter turn apart, the time for the
    // turn and the objects that show the heat.
    auto* warmer = heater->AddComponent<Views::SauceStageWarmer>();
    GameObject* knob = Child("Knob", heater->transform(), {2.2f, 0.0f, 0.0f});
    AddSprite(*knob, "Knob", {0.5f, 0.5f}, HeaterOrder + 1);
    GameObject* indicator = Child("Indicator", heater->transform(), {-2.2f, 0.0f, 0.0f});
    AddSprite(*indicator, "HeaterIndicator", {0.3f, 0.3f}, HeaterOrder + 1, engine::Color(1, 0.3f, 0.2f, 1));
    indicator->SetActive(false);
    GameObject* sensor = Child("Flame", heater->transform(), {0.0f, 0.4f, 0.0f});
    AddSprite(*sensor, "Flame", {3.0f, 0.4f}, HeaterOrder + 1, engine::Color(1, 0.5f, 0.1f, 1));
    sensor->SetActive(false);
    warmer->_enableRotation = -90.0f;
    warmer->_disableRotation = 0.0f;
    warmer->_animationDuration = KnobTurnSeconds;
    warmer->_pauseDuration = HeaterPause;
    warmer->_dongleObject = knob;
    warmer->_indicatorObject = indicator;
    warmer->_sensorObject = sensor;
    warmer->_bubbleParticle = bubbles;
    return warmer;
}

// Makes one marker per ingredient, in recipe order and paired with its id. The markers are the
// bowl's children, so their places move, shrink and tilt with it.
std::vector<Views::SauceStageBowl::BowlIngredient> Points(GameObject& bowl, const SauceRecipe& recipe,
                                                          const char* prefix, bool outlines) {
    std::vector<Views::SauceStageBowl::BowlIngredient> points;
    const int count = static_cast<int>(recipe.ingredients.size());
    for (int i = 0; i < count; ++i) {
        const std::string& id = recipe.ingredients[static_cast<std::size_t>(i)].id;
        const Vector3 at = outlines ? OutlinePoint(i, count) : WaitingPoint(i);
        points.push_back({Child(prefix + id, bowl.transform(), at), id});
    }
    return points;
}

void BuildStirrer(GameObject& view, Views::SauceStageView& root, PizzaKind kind) {
    GameObject* object = Child("SauceStirrer", view.transform(), OffScreenBelow);
    AddBox(*object, {0.8f, 2.6f}, false);
    GameObject* moved = Child("StirrerPicture", object->transform(), {0.0f, -1.0f, 0.0f});
    engine::SpriteRenderer* sprite = AddSprite(*moved, "SauceStirrer", {0.5f, 2.6f}, StirrerOrder);
    Views::BaseStirrer* stirrer = nullptr;
    // These three kinds get the mixer and the rest a spoon. The common settings below go through
    // the base pointer, so they have to come after this choice.
    if (kind == PizzaKind::Robot || kind == PizzaKind::Candy || kind == PizzaKind::Arctic) {
        stirrer = object->AddComponent<Views::SauceStageMixer>();
    } else {
        auto* spoon = object->AddComponent<Views::SauceStageStirrer>();
        spoon->_spriteRenderer = sprite;
        // The spoon is drawn only where a sprite mask covers it, so its picture depends on a mask
        // being there. The mixer keeps the default setting.
        sprite->maskInteraction = engine::SpriteMaskInteraction::VisibleInsideMask;
        stirrer = spoon;
    }
    stirrer->_circleRadius = StirrerCircleRadius;
    stirrer->_hintCircleRadius = StirrerCircleRadius;
    // One turn on a circle of radius 1.2 is about 7.54 units of movement; times 0.034 that gives
    // 0.26, so the fourth turn fills the progress.
    stirrer->_mixMultiplier = StirMultiplier;
    stirrer->_movedPart = moved->transform();
    // Fetches the box added at the top of this function. It would be null if that line came later
    // or went away.
    stirrer->_collider2D = object->GetComponent<engine::BoxCollider2D>();
    // Centre and hint point belong to the stage view and not to the stirrer, so they hold still
    // while the stirrer moves. The hint lies at the top of the circle, at (0, 0.6).
    stirrer->_centerPoint = Point("StirrerCentre", view, StirrerCentre);
    stirrer->_stripperDragPoint =
        Point("StirrerHintPoint", view, StirrerCentre + Vector3(0.0f, StirrerCircleRadius, 0.0f));
    root.StripperView = stirrer;
}

std::string ShapeName(PizzaShape shape) { return engine::TypeRegistry::EnumName(shape); }

}  // namespace

engine::Prefab StageView(const SauceRecipe& recipe) {
    const std::string name = "SauceStageView_" + engine::TypeRegistry::EnumName(recipe.kind);
    // The recipe is captured by value, since the builder may run when the caller's reference is no
    // longer valid.
    return engine::Prefab(name, [recipe](GameObject& root) {
        Views::SauceStageView* view = recipe.kind == PizzaKind::Arctic
                                          ? root.AddComponent<Views::ArcticSauceStageView>()
                                          : root.AddComponent<Views::SauceStageView>();
        // Start and show are the same place on purpose of the layout: the spoon's root does not
        // travel, its picture slides up inside it by ToolSlideIn.
        view->_spoonStartPosition = Point("SpoonStart", root, SpoonShowPosition);
        view->_spoonShowPosition = Point("SpoonShow", root, SpoonShowPosition);
        view->_bowlStartPoint = Point("BowlStart", root, OffScreenBelow);
        view->_bowlShowPosition = Point("BowlShow", root, BowlShowPosition);
        // This point is a full pose: besides the place it holds the bowl's size (0.8) and tilt (8
        // degrees) for the second phase.
        engine::Transform* second = Point("BowlSecond", root, {-5.0f, -1.0f, 0.0f});
        second->SetLocalScale({0.8f, 0.8f, 1.0f});
        second->SetLocalEulerAngles({0.0f, 0.0f, 8.0f});
        view->_bowlSecondSpawnPosition = second;
        // At 0.8 times its size the bowl is about 4 wide, so at x -14 its right edge is near -12,
        // beyond the screen's -9.6.
        view->_bowlHidePoint = Point("BowlHide", root, {-14.0f, -1.0f, 0.0f});
        view->_pizzaStartPoint = Point("PizzaStart", root, {14.0f, 0.0f, 0.0f});
        engine::Transform* sauce = Point("PizzaSauce", root, SaucePizzaPosition);
        sauce->SetLocalScale({1.0f, 1.0f, 1.0f});
        view->_pizzaPosition = sauce;
        // This point and the final one below coincide, so the pizza has no way to go between the
        // cheese and the final stage.
        view->_pizzaCheeseStagePoint = Point("PizzaCheese", root, CheesePizzaPosition);
        engine::Transform* last = Point("PizzaFinal", root, CheesePizzaPosition);
        last->SetLocalScale({1.0f, 1.0f, 1.0f});
        view->_pizzaFinalStagePoint = last;
        BuildStirrer(root, *view, recipe.kind);
    });
}

// Everything here is a child of the bowl's root and placed in its coordinates, so the contents
// follow each move and scale of the bowl. The ingredients, the mix and the sauce each have their
// own parent object, which lets the view swap one whole group for another.
engine::Prefab Bowl(const SauceRecipe& recipe) {
    return engine::Prefab("SauceBowl", [recipe](GameObject& root) {
        AddSprite(root, "SauceBowl", BowlSize, BowlOrder);
        auto* bowl = root.AddComponent<Views::SauceStageBowl>();
        // The ice cream is grated over its bowl: the bowl's collider is on from the start.
        const bool iceCream = recipe.kind == PizzaKind::Arctic;
        bowl->_bowCollider = AddBox(root, {4.4f, 2.8f}, iceCream);
        auto fill = engine::AnimationClip::Create("BowlFill", 0.4f);
        auto* animator = root.AddComponent<engine::Animator>();
        // The animator must exist before the ingredient loop, as each liquid takes a pointer to
        // it. "Fill" has to match the trigger the liquids are given there.
        animator->SetRuntimeAnimatorController(TriggerController("BowlAnimator", "Fill", fill));

        GameObject* shadow = Child("BowlShadow", root.transform(), {0.0f, -1.8f, 0.0f});
        AddSprite(*shadow, "BowlShadow", {5.2f, 0.6f}, HeaterOrder - 1, engine::Color(0, 0, 0, 0.3f));
        bowl->_maskableShadow = shadow;
        // For None the field keeps its default, so code that uses the warmer has to allow for a
        // bowl without one.
        if (recipe.heater != HeaterKind::None) bowl->_warmerView = BuildHeater(root, recipe.heater);
        // The point lies 7 below the bowl's centre, so with the bowl at y -0.8 the heater ends at
        // -7.8, under the screen.
        bowl->_warmerHidePosition = Child("HeaterHide", root.transform(), {0.0f, -7.0f, 0.0f})->transform();
        bowl->_hideWarmerAnimationDuration = HeaterHideSeconds;

        GameObject* ingredients = Child("Ingredients", root.transform(), Vector3::zero);
        // Two levels: the outer object stays active, while this inner one holds the pictures and
        // can be switched off on its own.
        GameObject* pictures = Child("IngredientPictures", ingredients->transform(), {0.0f, 0.5f, 0.0f});
        const int count = static_cast<int>(recipe.ingredients.size());
        for (int i = 0; i < count; ++i) {
            const SauceIngredient& ingredient = recipe.ingredients[static_cast<std::size_t>(i)];
            // Centred like the outlines but 0.8 apart: four pictures lie at x -1.2, -0.4, 0.4 and
            // 1.2. Each is 0.9 wide, so neighbours overlap a little, like a heap.
            GameObject* picture = Child("InBowl_" + ingredient.id, pictures->transform(),
                                        {(static_cast<float>(i) - static_cast<float>(count - 1) / 2.0f) * 0.8f, 0, 0});
            // A liquid has no picture of its own: it refers to the bowl's animator and its Fill
            // trigger. The `continue` skips the sprite and the switching off, so its object stays
            // active under the hidden parent.
            if (ingredient.liquid) {
                auto* liquid = picture->AddComponent<Views::LiquidBowlIngredient>();
                liquid->_key = ingredient.id;
                liquid->_animationTrigger = "Fill";
                liquid->_bowlAnimator = animator;
                bowl->_bowlIngredients.emplace_back(liquid);
                continue;
            }
            AddSprite(*picture, "InBowl_" + ingredient.id, {0.9f, 0.6f}, BowlPictureOrder);
            auto* shown = picture->AddComponent<Views::EnabledBowlIngredient>();
            shown->_key = ingredient.id;
            // The component shows the object it sits on, which starts inactive, so it has to be
            // reached through _bowlIngredients.
            shown->_ingredientToShow = picture;
            picture->SetActive(false);
            bowl->_bowlIngredients.emplace_back(shown);
        }
        // A picture is seen only when both it and this parent are on, so adding an ingredient
        // alone does not bring the group up.
        pictures->SetActive(false);
        bowl->_ingredientsRoot = pictures;
        bowl->_ingredientParent = ingredients;

        // Here the parent stays active and each picture is off, so nothing shows until one of the
        // mix pictures is switched on.
        GameObject* mix = Child("Mix", root.transform(), {0.0f, 0.5f, 0.0f});
        for (int i = 0; i < MixPictureCount; ++i) {
            GameObject* picture = Child("Mix_" + std::to_string(i), mix->transform(), Vector3::zero);
            AddSprite(*picture, "SauceMix_" + std::to_string(i), {3.8f, 1.2f}, BowlPictureOrder + 1);
            picture->SetActive(false);
            bowl->_mixStages.emplace_back(picture);
        }
        bowl->_mixParent = mix;

        GameObject* sauce = Child("Sauce", root.transform(), {0.0f, 0.5f, 0.0f});
        for (int i = 0; i < SaucePortionCount; ++i) {
            // The portions are stacked at y -0.25, 0 and 0.25, and each is drawn over the one
            // below it, so taking off the last one first lowers the level.
            GameObject* portion = Child("SaucePortion_" + std::to_string(i), sauce->transform(),
                                        {0.0f, 0.25f * static_cast<float>(i) - 0.25f, 0.0f});
            AddSprite(*portion, "SaucePortion", {3.8f, 0.5f}, BowlPictureOrder + 1 + i);
            bowl->_sauceStages.emplace_back(portion);
        }
        // The opposite of the mix: the portions are on and only the parent is off, so switching
        // the parent on shows a full bowl at once.
        sauce->SetActive(false);
        bowl->_sauceParent = sauce;

        // The four sprinkle pictures lie in a row at x -1.35, -0.45, 0.45 and 1.35, above the
        // bowl's other pictures. For the other kinds the list stays empty.
        if (iceCream) {
            for (int i = 0; i < SprinklePictureCount; ++i) {
                GameObject* sprinkles = Child("Sprinkles_" + std::to_string(i), root.transform(),
                                              {0.9f * static_cast<float>(i) - 1.35f, 0.7f, 0.0f});
                AddSprite(*sprinkles, "IceCreamSprinkles_" + std::to_string(i), {1.0f, 0.6f}, BowlPictureOrder + 5);
                sprinkles->SetActive(false);
                bowl->_sprinklingStages.emplace_back(sprinkles);
            }
        }

        // Both lists are made from the same recipe, so entry i of each has the same id. The
        // waiting points lie beside the bowl, the outline points in it.
        bowl->_ingredientsPositionPoints = Points(root, recipe, "Waiting_", false);
        bowl->_shadowIngredients = Points(root, recipe, "OutlinePoint_", true);
    });
}

engine::Prefab Ingredient(const SauceIngredient& ingredient) {
    return engine::Prefab("SauceIngredient_" + ingredient.id, [ingredient](GameObject& root) {
        AddSprite(root, "SauceIngredient_" + ingredient.id, {IngredientSize, IngredientSize}, 0);
        AddBox(root, {IngredientSize, IngredientSize});
        // The group draws the whole ingredient at order 10, and the sprite's own 0 counts only
        // within the group. To lift an ingredient, change the group's order and not the sprite's.
        root.AddComponent<engine::SortingGroup>()->sortingOrder = IngredientOrder;
        Views::BaseIngredient* view = nullptr;
        // Only an animated ingredient needs a clip, an animator and the sinking values; the other
        // view gets just the common fields below. In both cases `view` is set before they are
        // written.
        if (ingredient.animated) {
            auto* animated = root.AddComponent<Views::AnimatedIngredient>();
            auto clip = engine::AnimationClip::Create("SauceDrop_" + ingredient.id, DropClipSeconds);
            auto* animator = root.AddComponent<engine::Animator>();
            animator->SetRuntimeAnimatorController(TriggerController("IngredientDrop", "Drop", clip));
            animated->_ingredientAnimator = animator;
            // This is the same clip the controller's Drop state plays. Keep the two together, or
            // the view would be told of another clip than the one shown.
            animated->_animationToPlay = clip;
            animated->_triggerToShowAnimation = "Drop";
            // Comes to -0.8 - 0.3 = -1.1. It is derived from the bowl's place, so moving
            // BowlShowPosition moves this value too.
            animated->_moveOffset = BowlShowPosition.y - 0.3f;
            animated->_moveDuration = SinkSeconds;
            view = animated;
        } else {
            view = root.AddComponent<Views::EnabledIngredient>();
        }
        // The id must equal that of the outline, the two points and the bowl's picture. The sound
        // flags follow the same `animated` and `cooks` that AddSounds reads, so a sound is asked
        // for only where one was added.
        view->Id = ingredient.id;
        view->NeedToPlayAnimationSound = ingredient.animated;
        view->PanHissingId = ingredient.cooks ? ingredient.id : std::string();
        view->_needToPlayCookingSound = ingredient.cooks;
        view->_isLiquidIngredient = ingredient.liquid;
    });
}

// The outline is half transparent and at 0.9 smaller than the 1.4 of the ingredient. It carries
// only the id, by which it is matched to its ingredient.
engine::Prefab Outline(const std::string& id) {
    return engine::Prefab("SauceOutline_" + id, [id](GameObject& root) {
        AddSprite(root, "SauceOutline_" + id, {OutlineSize, OutlineSize}, OutlineOrder, engine::Color(1, 1, 1, 0.5f));
        AddBox(root, {OutlineSize, OutlineSize});
        root.AddComponent<Views::SauceStageShadow>()->Id = id;
    });
}

// The kind goes only into the prefab's name. The builder captures the shape alone, so pizzas of
// two kinds with the same shape look alike.
engine::Prefab Pizza(PizzaKind kind, PizzaShape shape) {
    const std::string name = "SaucePizza_" + engine::TypeRegistry::EnumName(kind) + "_" + ShapeName(shape);
    return engine::Prefab(name, [shape](GameObject& root) {
        const float size = PizzaRadius * 2.0f;
        AddSprite(root, "SaucePizza_" + ShapeName(shape), {size, size}, PizzaOrder);
        auto* pizza = root.AddComponent<Views::SauceStagePizza>();
        // A square gets a box of 5.4, a tenth smaller than its picture; the other shapes share a
        // circle of radius 3. Either one starts disabled, and the view sees just the common
        // collider type.
        if (shape == PizzaShape::Square) {
            pizza->_pizzaCollider = AddBox(root, {size * 0.9f, size * 0.9f}, false);
        } else {
            auto* circle = root.AddComponent<engine::CircleCollider2D>();
            circle->radius = PizzaRadius;
            circle->SetEnabled(false);
            pizza->_pizzaCollider = circle;
        }
        for (int i = 0; i < SaucePortionCount; ++i) {
            GameObject* picture = Child("Sauce_" + std::to_string(i), root.transform(), Vector3::zero);
            // The sauce spreads from the centre: with three portions the pictures measure 1.8, 3.6
            // and 5.4. They share one order, and each is meant to reach past the one before.
            const float part = static_cast<float>(i + 1) / static_cast<float>(SaucePortionCount);
            AddSprite(*picture, "PizzaSauce_" + ShapeName(shape) + "_" + std::to_string(i),
                      {size * 0.9f * part, size * 0.9f * part}, PizzaOrder + 1);
            picture->SetActive(false);
            pizza->_sauceFillStages.emplace_back(picture);
        }
        for (int i = 0; i < CheesePictureCount; ++i) {
            GameObject* layer = Child("Cheese_" + std::to_string(i), root.transform(), Vector3::zero);
            // Unlike the sauce, the cheese layers are all 5.1 wide and each is drawn over the
            // last, so the cover gets denser and not wider.
            AddSprite(*layer, "PizzaCheese_" + ShapeName(shape) + "_" + std::to_string(i), {size * 0.85f, size * 0.85f},
                      PizzaOrder + 2 + i);
            layer->SetActive(false);
            pizza->_cheeseStages.emplace_back(layer);
        }
        // Has to equal the length of _cheeseStages; both come from CheesePictureCount, so change
        // the constant and not one of the two.
        pizza->_cheeseStatesCount = CheesePictureCount;
    });
}

engine::Prefab Spoon(SpoonKind kind) {
    const char* name = kind == SpoonKind::Robot ? "RobotSauceSpoon" : kind == SpoonKind::Arctic ? "IceCreamSpoon" : "SauceSpoon";
    // `name` points at a string literal, which lasts for the whole run, so the captured pointer
    // outlives this call. It names both the prefab and the sprite.
    return engine::Prefab(name, [kind, name](GameObject& root) {
        // The three views share one base, so what follows is the same for each of them and only
        // the behaviour differs.
        Views::SauceStageSpoon* spoon = kind == SpoonKind::Robot    ? root.AddComponent<Views::SauceStageRobotSpoon>()
                                        : kind == SpoonKind::Arctic ? root.AddComponent<Views::SauceStageArcticSpoon>()
                                                                    : root.AddComponent<Views::SauceStageSpoon>();
        auto controller = engine::RuntimeAnimatorController::Create("SpoonAnimator");
        controller->AddState("Empty");
        controller->AddState("Full", engine::AnimationClip::Create("SpoonFull", 0.2f));
        controller->AddParameter("Filled", engine::AnimatorControllerParameterType::Bool);
        // The pair of conditions on one bool makes the state follow its value in both directions;
        // a trigger would need a second one to go back to Empty.
        controller->AddTransition("Empty", "Full").AddCondition(engine::AnimatorConditionMode::If, 0.0f, "Filled");
        controller->AddTransition("Full", "Empty").AddCondition(engine::AnimatorConditionMode::IfNot, 0.0f, "Filled");
        auto* animator = root.AddComponent<engine::Animator>();
        animator->SetRuntimeAnimatorController(controller);
        spoon->_animator = animator;
        spoon->_filledAnimationKey = "Filled";

        GameObject* visual = Child("SpoonPicture", root.transform(), {0.0f, -ToolSlideIn, 0.0f});
        AddSprite(*visual, name, {1.0f, 3.2f}, ToolOrder);
        spoon->_collider = AddBox(*visual, {1.0f, 2.4f}, false);
        // The sauce-carrying end lies 1.2 above the picture's centre and has its own small circle,
        // so a touch on the grip and a hit by the tip are told apart.
        GameObject* end = Child("SpoonEnd", visual->transform(), {0.0f, 1.2f, 0.0f});
        auto* endCollider = end->AddComponent<engine::CircleCollider2D>();
        endCollider->radius = 0.35f;
        spoon->_filledCollider = endCollider;
        // The end's collider was left enabled, so it is this line that keeps it out of play until
        // the spoon is shown.
        visual->SetActive(false);
        spoon->_visualization = visual;
    });
}

engine::Prefab Grater() {
    return engine::Prefab("CheeseGrater", [](GameObject& root) {
        auto* grater = root.AddComponent<Views::SauceCheeseGrater>();
        GameObject* visual = Child("GraterPicture", root.transform(), {0.0f, -ToolSlideIn, 0.0f});
        AddSprite(*visual, "CheeseGrater", {1.4f, 2.4f}, ToolOrder);
        // Two boxes with separate roles: this one covers the whole tool, while the blade's covers
        // only the edge 1 below its centre. Both start disabled.
        grater->_collider = AddBox(*visual, {1.4f, 2.4f}, false);
        GameObject* blade = Child("GraterBlade", visual->transform(), {0.0f, -1.0f, 0.0f});
        grater->_graterPartCollider = AddBox(*blade, {1.2f, 0.6f}, false);

        auto controller = engine::RuntimeAnimatorController::Create("GraterAnimator");
        controller->AddState("Grating", engine::AnimationClip::Create("Grating", 0.3f));
        controller->AddParameter("AnimationSpeed", engine::AnimatorControllerParameterType::Float);
        // The animator sits on the picture and not on the root as the spoon's does, so it is
        // switched off and on together with the picture.
        auto* animator = visual->AddComponent<engine::Animator>();
        animator->SetRuntimeAnimatorController(controller);
        grater->_graterAnimator = animator;

        GameObject* flakes = Child("CheeseFlakes", visual->transform(), {0.0f, -1.0f, 0.0f});
        auto* particles = flakes->AddComponent<engine::ParticleSystem>();
        // Emission is off from the start, so showing the grater does not by itself drop flakes.
        particles->emission().SetEnabled(false);
        grater->_graterSFX = particles;

        visual->SetActive(false);
        grater->_visualization = visual;
        grater->_mixMultiplier = GrateMultiplier;
        // The corners of a rectangle 3 wide and 2 high, clockwise from the upper left. Taken in
        // this order they make a path of 8 units, or 10 if it is closed.
        grater->_hintPositions = {{-1.5f, 1.0f, 0.0f}, {1.5f, 1.0f, 0.0f}, {1.5f, -1.0f, 0.0f}, {-1.5f, -1.0f, 0.0f}};
    });
}

}  // namespace Content::SauceStage::Templates
