// The templates every pizza config names: its menu icon and its background.
// World layout of a background (units; the camera shows x in [-9.6, 9.6] and
// y in [-5.4, 5.4]): the moving part "Kitchen" holds the table views at the
// origin and the oven one screen to the right; baking moves it one screen left.
#include <string>

#include "Runtime/Menu/MenuPizzaIconView.h"
#include "Runtime/Views/Background.h"
#include "Runtime/Views/BackgroundAddition.h"
#include "configs/PizzaGameConfigs.h"
#include "scenes/RatePopups.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Color.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RuntimeAnimatorController.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Content::PizzaConfigs {
namespace {

using PizzaGame::Configs::PizzaKind;

// Both the width of a background sprite and the distance from the table to the oven, so a move by
// this much swaps one for the other exactly.
constexpr float ScreenWidth = 19.2f;  // world units
constexpr float ScreenHeight = 10.8f;
// Shared by all the background sprites, so the order cannot decide between two that overlap; which
// one shows is settled by switching objects on and off.
constexpr int BackgroundOrder = -100;
constexpr float BakingSeconds = 3.0f;

// A placeholder tint per pizza, so that a front end can tell them apart.
engine::Color TintOf(PizzaKind kind) {
    switch (kind) {
        case PizzaKind::Classic: return {0.93f, 0.35f, 0.25f};
        case PizzaKind::Sea: return {0.20f, 0.55f, 0.85f};
        case PizzaKind::Candy: return {0.95f, 0.55f, 0.75f};
        case PizzaKind::Robot: return {0.60f, 0.65f, 0.70f};
        case PizzaKind::Hawaii: return {0.98f, 0.80f, 0.30f};
        case PizzaKind::Fantasy: return {0.60f, 0.40f, 0.85f};
        case PizzaKind::Arctic: return {0.80f, 0.92f, 0.98f};
        case PizzaKind::Halloween: return {0.95f, 0.55f, 0.10f};
        case PizzaKind::Animals: return {0.55f, 0.80f, 0.40f};
    }
    // Reached only by a value outside the cases above. Leaving out a default lets the compiler
    // warn when a new kind has no tint.
    return engine::Color::white;
}

// Makes an object with a sprite the size of the whole screen. The name goes to both the object and
// the sprite, and the position is relative to the parent.
engine::GameObject* MakeSprite(const std::string& name, engine::Transform* parent, const engine::Vector3& at,
                               engine::Color tint) {
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    object->transform()->SetLocalPosition(at);
    auto* renderer = object->AddComponent<engine::SpriteRenderer>();
    renderer->SetSprite(engine::Sprite::Create(name, {ScreenWidth, ScreenHeight}));
    renderer->SetColor(tint);
    renderer->sortingOrder = BackgroundOrder;
    return object;
}

// "Idle" until "Baking" fires; "Disable" ends the baking look.
engine::RuntimeAnimatorControllerRef MakeBakingController(const engine::AnimationClipRef& bakingClip) {
    auto controller = engine::RuntimeAnimatorController::Create("BackgroundBaking");
    // Idle and Disabled have no clip; only the Baking state plays one.
    controller->AddState("Idle");
    controller->AddState("Baking", bakingClip);
    controller->AddState("Disabled");
    controller->AddParameter("Baking", engine::AnimatorControllerParameterType::Trigger);
    controller->AddParameter("Disable", engine::AnimatorControllerParameterType::Trigger);
    // The first "Baking" is the state to enter, the last one the trigger that must fire. Starting
    // from any state lets a new trigger restart baking even after Disabled, which has no
    // transition of its own.
    controller->AddAnyStateTransition("Baking").AddCondition(engine::AnimatorConditionMode::If, 0.0f, "Baking");
    controller->AddAnyStateTransition("Disabled").AddCondition(engine::AnimatorConditionMode::If, 0.0f, "Disable");
    // No condition is set, so the state returns to Idle by itself once the clip has played
    // through, after 3 seconds with BakingSeconds.
    controller->AddTransition("Baking", "Idle").WithExitTime(1.0f);
    return controller;
}

// Builds the children first and adds the Background component afterwards, because its fields point
// at them.
void BuildBackground(engine::GameObject& root, PizzaKind kind) {
    const std::string name = engine::TypeRegistry::EnumName(kind);
    const engine::Color tint = TintOf(kind);
    const bool withPlate = kind == PizzaKind::Arctic;

    // Only what hangs under this object moves for baking. The baking animator, the particles and
    // the plate are children of the root and stay where they are.
    engine::GameObject* kitchen = engine::GameObject::Create("Kitchen", root.transform());
    engine::GameObject* front = MakeSprite("Kitchen_" + name + "_Front", kitchen->transform(), {0, 0, 0}, tint);
    engine::GameObject* topDown = MakeSprite("Kitchen_" + name + "_Table", kitchen->transform(), {0, 0, 0}, tint);
    // The front and table views cover the same area, so the table view starts hidden.
    topDown->SetActive(false);
    // Centred at x = 19.2 and 19.2 wide, the oven begins at 9.6, just past the right edge of the
    // camera's view.
    MakeSprite("Oven_" + name, kitchen->transform(), {ScreenWidth, 0, 0}, tint);

    engine::GameObject* baking = engine::GameObject::Create("BakingAnimation", root.transform());
    auto bakingClip = engine::AnimationClip::Create("Baking", BakingSeconds);
    baking->AddComponent<engine::Animator>()->SetRuntimeAnimatorController(MakeBakingController(bakingClip));

    engine::GameObject* particles = engine::GameObject::Create("EndGameParticles", root.transform());
    particles->AddComponent<engine::ParticleSystem>();
    particles->SetActive(false);

    PizzaGame::Views::Background* background = nullptr;
    // Only Arctic gets the plate. BackgroundAddition derives from Background, so it takes the
    // place of the plain component and the shared fields below are filled through the base pointer
    // in both cases.
    if (withPlate) {
        auto* addition = root.AddComponent<PizzaGame::Views::BackgroundAddition>();
        engine::GameObject* plate = MakeSprite("Kitchen_" + name + "_Plate", root.transform(), {0, 0, 0}, tint);
        plate->SetActive(false);
        addition->_topDownStageBackgroundWithPlate = plate;
        addition->_moveToPlatePostion = {0, 0, 0};
        background = addition;
    } else {
        background = root.AddComponent<PizzaGame::Views::Background>();
    }
    background->_tablePostion = {0, 0, 0};
    // Moving the kitchen to x = -19.2 brings the oven from 19.2 to 0 and takes the table out of
    // view.
    background->_moveToBakePostion = {-ScreenWidth, 0, 0};
    background->_targetToMove = kitchen->transform();
    background->_frontStageBackground = front;
    background->_topDownStageBackground = topDown;
    background->_bakingAnimator = baking->GetComponent<engine::Animator>();
    // The same clip that the controller's Baking state plays, so the component and the animator
    // agree on its length.
    background->_bakingClip = bakingClip;
    background->_endGameParicle = particles;
}

void BuildIcon(engine::GameObject& root, PizzaKind kind) {
    const std::string name = "PizzaIcon_" + engine::TypeRegistry::EnumName(kind);
    // The cast is unchecked and holds because MakeMenuIcon asks for a RectTransform as the root's
    // transform. Building an icon on a root with another transform would be undefined behaviour.
    auto* rect = static_cast<engine::RectTransform*>(root.transform());
    rect->SetSizeDelta({IconSize, IconSize});
    auto* image = root.AddComponent<engine::Image>();
    // The sprite's size is in units of 100 canvas units: 360 becomes 3.6.
    image->sprite = engine::Sprite::Create(name, {IconSize / 100.0f, IconSize / 100.0f});
    image->color = TintOf(kind);
    auto* button = root.AddComponent<engine::Button>();
    button->targetGraphic = image;
    root.AddComponent<PizzaGame::Menu::MenuPizzaIconView>()->Button = button;
    RatePopups::AddGift(root, IconSize);
}

}  // namespace

engine::Prefab MakeMenuIcon(PizzaKind kind) {
    // The builder captures the kind by value, since it can run long after this call has returned.
    return engine::Prefab(
        "PizzaIcon_" + engine::TypeRegistry::EnumName(kind), [kind](engine::GameObject& root) { BuildIcon(root, kind); },
        engine::MakeTransform<engine::RectTransform>());
}

// Asks for no RectTransform, unlike the icon, because a background is laid out in world units.
engine::Prefab MakeBackground(PizzaKind kind) {
    return engine::Prefab("Background_" + engine::TypeRegistry::EnumName(kind),
                          [kind](engine::GameObject& root) { BuildBackground(root, kind); });
}

}  // namespace Content::PizzaConfigs
