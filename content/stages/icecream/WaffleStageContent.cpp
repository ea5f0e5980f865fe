/*
 * Builds the ice cream's batter stage as a prefab and registers it for the Arctic kind, with the
 * bundle in the visual config and the stage in the catalog. The prefab's builder makes a plate, an
 * iron and a spoon under one root and hands their views to the stage view. The three share one
 * convention: the picture lists are filled in Flavours order, so index f means the same flavour in
 * each of them. The plate and the iron start beyond the screen's sides and inactive; the spoon's
 * root stays active while its picture waits below, switched off.
 */
#include "stages/icecream/WaffleStageContent.h"

#include <array>
#include <string>

#include "ContentAssets.h"
#include "Runtime/Configs/DoughIngredient.h"
#include "Runtime/Configs/PizzaVisualBundlePrepareStageBase.h"
#include "Runtime/Controllers/WaffleStageBasePreparation.h"
#include "Runtime/Views/DoughStage/PizzaViewWaffleStage.h"
#include "configs/StageCatalog.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/Animator.h"
#include "engine/render/RuntimeAnimatorController.h"
#include "stages/PreparingStages.h"

namespace Content::IceCream {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;
using PizzaGame::Configs::DoughIngredient;
using PizzaGame::Configs::PizzaKind;
using PizzaGame::Configs::PizzaPreparationStages;
using PreparingStages::AddCollider;
using PreparingStages::AddSprite;
using PreparingStages::Child;
namespace Views = PizzaGame::Views::DoughStage;

// Indexed in step with Flavours, so entry 1 tints the strawberry pictures. The loops below run to
// Flavours.size() without checking this array, so a fourth flavour needs a fourth colour.
const std::array<Color, 3> BatterColours = {Color(0.98f, 0.92f, 0.70f), Color(0.97f, 0.62f, 0.66f),
                                            Color(0.52f, 0.34f, 0.22f)};
// The pictures lying on each object take the next orders: plate batter 3, iron batter 5, cooked
// waffle 6, spoon batter 21 and 22.
constexpr int PlateOrder = 2;
constexpr int IronOrder = 4;
constexpr int SpoonOrder = 20;
// The iron is 3.8 wide, so at 14 its inner edge is at 12.1, well outside the camera's 9.6.
constexpr float OffScreenX = 14.0f;
constexpr float SpoonBowlY = 1.3f;

// The enumerator's own name goes into the object and sprite names, so renaming a flavour changes
// which sprites are asked for.
std::string FlavourName(DoughIngredient flavour) { return engine::TypeRegistry::EnumName(flavour); }

Views::DoughPlate* BuildPlate(GameObject& view) {
    GameObject* object = Child("DoughPlate", view.transform(), {-OffScreenX, WaffleRowY, 0.0f});
    AddSprite(*object, "DoughPlate", {3.4f, 3.4f}, PlateOrder);
    auto* plate = object->AddComponent<Views::DoughPlate>();
    plate->_collider = AddCollider(*object, {3.0f, 3.0f});
    plate->_bowlOfDough = object;
    // Only the x of the resting place is handed over; the object is already created at the row's
    // y.
    plate->_appearPosition = PlateShownX;
    for (std::size_t f = 0; f < Flavours.size(); ++f) {
        PizzaGame::Utils::WaffleDough dough;
        dough.Type = Flavours[f];
        // With five spoonfuls the sizes are 2.8, 2.24, 1.68, 1.12 and 0.56: picture 0 is the full
        // plate and the last still shows some batter. There is no picture for an empty plate.
        for (int i = 0; i < PlateSpoonfuls; ++i) {
            // Less batter in each picture.
            const float size = 2.8f * static_cast<float>(PlateSpoonfuls - i) / PlateSpoonfuls;
            GameObject* picture = Child("Batter_" + FlavourName(Flavours[f]) + "_" + std::to_string(i),
                                        object->transform(), Vector3::zero);
            AddSprite(*picture, "PlateBatter_" + FlavourName(Flavours[f]), {size, size}, PlateOrder + 1,
                      BatterColours[f]);
            picture->SetActive(false);
            dough.FillingStages.emplace_back(picture);
        }
        // The list takes a copy, so the pictures have to be in `dough` before this line.
        plate->_stagesWaffleDoughs.push_back(dough);
    }
    object->SetActive(false);
    return plate;
}

// "Idle" until "Cooking" fires, then the cooking clip with its two events.
engine::RuntimeAnimatorControllerRef IronController() {
    // The events fall at 0.8 s and 1.6 s, both worked out from CookingSeconds, so a new length
    // moves them along. Their handlers are named by string: a renamed method has to be renamed
    // here as well.
    auto clip = engine::AnimationClip::Create("WaffleCooking", CookingSeconds);
    engine::AnimationEvent cooked;
    cooked.time = CookingSeconds / 2.0f;
    cooked.functionName = "OnWaffleIsCooked";
    clip->AddEvent(cooked);
    engine::AnimationEvent complete;
    complete.time = CookingSeconds;
    complete.functionName = "OnWaffleIsComplete";
    clip->AddEvent(complete);
    auto controller = engine::RuntimeAnimatorController::Create("WaffleIronAnimator");
    controller->AddState("Idle");
    controller->AddState("Cook", clip);
    controller->AddParameter("Cooking", engine::AnimatorControllerParameterType::Trigger);
    // This is the only transition, so Cook has no way out: once the trigger has fired, the
    // controller does not return to Idle.
    controller->AddTransition("Idle", "Cook").AddCondition(engine::AnimatorConditionMode::If, 0.0f, "Cooking");
    return controller;
}

Views::WaffleIron* BuildIron(GameObject& view) {
    GameObject* object = Child("WaffleIron", view.transform(), {OffScreenX, WaffleRowY, 0.0f});
    AddSprite(*object, "WaffleIron", {3.8f, 3.8f}, IronOrder, Color(0.45f, 0.45f, 0.50f));
    auto* iron = object->AddComponent<Views::WaffleIron>();
    iron->_collider = AddCollider(*object, {3.2f, 3.2f});
    iron->_appearPosition = IronShownX;
    for (std::size_t f = 0; f < Flavours.size(); ++f) {
        PizzaGame::Utils::WaffleDough dough;
        dough.Type = Flavours[f];
        for (int i = 0; i < IronFillingPictures; ++i) {
            // The reverse of the plate: the batter grows with each picture, 0.75, 1.5, 2.25 and
            // 3.0 units.
            const float size = 3.0f * static_cast<float>(i + 1) / IronFillingPictures;
            GameObject* picture = Child("Filling_" + FlavourName(Flavours[f]) + "_" + std::to_string(i),
                                        object->transform(), Vector3::zero);
            AddSprite(*picture, "IronBatter_" + FlavourName(Flavours[f]), {size, size}, IronOrder + 1,
                      BatterColours[f]);
            picture->SetActive(false);
            dough.FillingStages.emplace_back(picture);
        }
        iron->_stagesWaffleDoughs.push_back(dough);
        GameObject* waffle = Child("CookedWaffle_" + FlavourName(Flavours[f]), object->transform(), Vector3::zero);
        // As large as the fullest batter picture and drawn one order above it, so it covers the
        // batter even if that is still shown. The tint is the batter's own, darkened to four
        // fifths.
        AddSprite(*waffle, "Waffle_" + FlavourName(Flavours[f]), {3.0f, 3.0f}, IronOrder + 2,
                  BatterColours[f] * 0.8f);
        waffle->SetActive(false);
        iron->_cookedWaffles.emplace_back(waffle);
    }
    auto* animator = object->AddComponent<engine::Animator>();
    animator->SetRuntimeAnimatorController(IronController());
    iron->_animator = animator;
    object->SetActive(false);
    return iron;
}

// The view and the animator sit on the root, which stays active, and whatever is seen or touched
// hangs under the picture. Switching the picture on or off therefore shows or hides the spoon, its
// batter and both colliders together.
Views::WaffleIronSpoon* BuildSpoon(GameObject& view) {
    GameObject* object = Child("WaffleSpoon", view.transform(), Vector3::zero);
    auto* spoon = object->AddComponent<Views::WaffleIronSpoon>();
    auto controller = engine::RuntimeAnimatorController::Create("WaffleSpoonAnimator");
    controller->AddState("Empty");
    controller->AddState("Full", engine::AnimationClip::Create("WaffleSpoonFull", 0.2f));
    controller->AddParameter("Filled", engine::AnimatorControllerParameterType::Bool);
    // Filled is a bool and not a trigger, so the state follows its value: true leads to Full,
    // false back to Empty. The name must equal _filledAnimationKey below.
    controller->AddTransition("Empty", "Full").AddCondition(engine::AnimatorConditionMode::If, 0.0f, "Filled");
    controller->AddTransition("Full", "Empty").AddCondition(engine::AnimatorConditionMode::IfNot, 0.0f, "Filled");
    auto* animator = object->AddComponent<engine::Animator>();
    animator->SetRuntimeAnimatorController(controller);
    spoon->_animator = animator;
    spoon->_filledAnimationKey = "Filled";

    GameObject* visual = Child("WaffleSpoonPicture", object->transform(), {0.0f, -9.0f, 0.0f});
    AddSprite(*visual, "WaffleSpoon", {1.0f, 3.4f}, SpoonOrder);
    spoon->_collider = AddCollider(*visual, {1.0f, 2.6f});
    // The grip's collider is disabled by itself. The bowl's one stays enabled and is held back
    // only by the inactive picture above it.
    spoon->_collider->SetEnabled(false);
    GameObject* end = Child("WaffleSpoonBowl", visual->transform(), {0.0f, SpoonBowlY, 0.0f});
    auto* endCollider = end->AddComponent<engine::CircleCollider2D>();
    endCollider->radius = 0.35f;
    spoon->_filledCollider = endCollider;
    for (std::size_t f = 0; f < Flavours.size(); ++f) {
        // Each flavour gets two pictures of the same sprite, one for each list. The second is
        // drawn one order higher, so it lies over the first when both are on.
        for (int stage = 0; stage < 2; ++stage) {
            GameObject* batter = Child("SpoonBatter_" + FlavourName(Flavours[f]) + "_" + std::to_string(stage),
                                       end->transform(), Vector3::zero);
            AddSprite(*batter, "SpoonBatter_" + FlavourName(Flavours[f]), {0.6f, 0.6f}, SpoonOrder + 1 + stage,
                      BatterColours[f]);
            batter->SetActive(false);
            (stage == 0 ? spoon->_typesDoughInFirstStage : spoon->_typesDoughInSecondStage).emplace_back(batter);
        }
    }
    visual->SetActive(false);
    spoon->_visualization = visual;
    return spoon;
}

// The builder captures nothing and uses only constants and functions of this namespace, so it may
// run long after this call.
engine::Prefab WaffleStageViewTemplate() {
    return engine::Prefab("WaffleStageView", [](GameObject& root) {
        auto* view = root.AddComponent<Views::PizzaViewWaffleStage>();
        view->DoughPlateView = BuildPlate(root);
        view->WaffleIronView = BuildIron(root);
        view->WaffleIronSpoonView = BuildSpoon(root);
    });
}

}  // namespace

void RegisterWaffleStageContent(PizzaGame::Configs::VisualPizzaConfig& visualConfig) {
    // The catalog entry added at the end is what a second call finds here, which keeps the bundle
    // from being listed twice.
    if (StageCatalog::Find(PizzaPreparationStages::BasePreparationStage, PizzaKind::Arctic)) return;
    // The config and the catalog receive the addresses of these assets, so they have to outlive
    // this function; a local object would leave both pointing at nothing.
    auto& bundle = Assets::Make<PizzaGame::Configs::PizzaVisualBundlePrepareStageBase>("WaffleStageBundle_Arctic");
    bundle.Stage = PizzaPreparationStages::BasePreparationStage;
    bundle.PizzaType = PizzaKind::Arctic;
    bundle.WaffleStagePizzaView = WaffleStageViewTemplate();
    visualConfig.VisualBundles.emplace_back(&bundle);
    auto& stage = Assets::Make<PizzaGame::Controllers::WaffleStageBasePreparation>("WaffleDoughStage");
    StageCatalog::Add(PizzaPreparationStages::BasePreparationStage, PizzaKind::Arctic,
                      engine::Ref<PizzaGame::Controllers::BaseStage>(&stage));
}

}  // namespace Content::IceCream
