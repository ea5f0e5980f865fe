/*
 * Builds the cutting stages out of code-made prefabs and registers them.
 * RegisterCuttingStageContent drives it: for a pizza kind with cut ingredients it takes their
 * list, has MakeBundle assemble a board, knife, ingredient prefabs and, for Classic, the basil
 * scene, then pairs the bundle with a stage in the StageCatalog. The animal pizza gets a single
 * cutting and a single final stage, each holding one bundle per animal. Pictures, cut lines and
 * colliders are laid out from the same few constants, so changing a size or a count moves them
 * together. Prefab builders capture what they need by value, because they are handed over as
 * functions to be run by the prefab.
 */
#include "stages/cutting/CuttingStageContent.h"

#include <utility>

#include "ContentAssets.h"
#include "Runtime/Configs/AnimalCutStageData.h"
#include "Runtime/Configs/PizzaCutStageVisualBundle.h"
#include "Runtime/Configs/PizzaFinalStageVisualBundle.h"
#include "Runtime/Controllers/AnimalCutStage.h"
#include "Runtime/Controllers/AnimalFinalStage.h"
#include "Runtime/Controllers/CuttingStage.h"
#include "Runtime/Views/CutStage/BasilHarvest.h"
#include "Runtime/Views/CutStage/BasilLeaf.h"
#include "Runtime/Views/CutStage/DoubleCutIngredientView.h"
#include "Runtime/Views/CutStage/IngredientCutView.h"
#include "Runtime/Views/CutStage/Knife.h"
#include "Runtime/Views/CutStage/ViewCutStage.h"
#include "audio/PizzaAudio.h"
#include "configs/StageCatalog.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SortingGroup.h"
#include "stages/PreparingStages.h"

namespace Content::CuttingStage {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using PizzaGame::Configs::AnimalKind;
using PizzaGame::Configs::PizzaKind;
using PizzaGame::Configs::PizzaPreparationStages;
using PreparingStages::AddCollider;
using PreparingStages::AddSprite;
using PreparingStages::Child;
namespace Views = PizzaGame::Views::CutStage;

// Draw order (the backdrop is at -100).
constexpr int BoardOrder = 0;
// Basil parts use 12 to 15 (plate and branch, shadow, leaves on the plate, loose leaves), so keep
// that range clear when adding an order. The knife at 30 stays above both the ingredients and the
// basil.
constexpr int IngredientOrder = 10;
constexpr int BasilOrder = 12;
constexpr int KnifeOrder = 30;
// Given to the colliders that mark an area and are not themselves taken by the finger: the blade,
// the board's drop zone and the plate's leaf zone.
constexpr int IgnoreRaycastLayer = 2;

// Side of the square pictures and of the root collider, and the width over which LineX spreads the
// cut lines. It is separate from the 1.6 constant of the same name in PreparingStages, which is
// not imported here.
constexpr float IngredientSize = 2.4f;
// With three lines the spacing is 0.6, so colliders 1.0 wide overlap their neighbours while
// colliders 0.4 wide do not. Both widths go to the view as one range, the narrow one first.
constexpr float HeldLineWidth = 0.4f;
constexpr float ReleasedLineWidth = 1.0f;
constexpr float CutClipSeconds = 0.4f;
constexpr float ShakeClipSeconds = 0.3f;
// Shared by the plate's slots, the spots on the branch and the leaf prefabs, so the three lists
// stay the same length. The plate's two-by-two layout is written for four.
constexpr int LeafCount = 4;
const float TrayX = -7.0f;
// One height per ingredient of a bundle, indexed by its place in the list. A bundle can therefore
// hold at most three ingredients unless a height is added here.
const float TrayY[] = {1.6f, -0.8f, -3.2f};
// Relative to the board, as the knife is the board's child. It equals the world position once the
// board stands at x 0.
const Vector3 KnifeRest{6.4f, 0.8f, 0.0f};

Color TintOf(const std::string& id) {
    // A steady colour per ingredient, so each looks its own.
    std::size_t hash = std::hash<std::string>{}(id);
    // Takes the next base-60 digit of the hash and maps it to 0.35 to 0.94, so no channel is very
    // dark or fully bright. A hash of 3725 gives the digits 5, 2 and 1, hence 0.40, 0.37 and 0.36.
    auto channel = [&hash] {
        const float value = 0.35f + static_cast<float>(hash % 60) / 100.0f;
        hash /= 60;
        return value;
    };
    // Red and green are drawn in statements of their own because each call changes the hash and
    // C++ does not fix the order in which arguments are evaluated. Only one call is left inside
    // the constructor.
    const float r = channel();
    const float g = channel();
    return Color(r, g, channel());
}

// The x of line i of `count` across the ingredient.
float LineX(int index, int count) {
    // Splits the width into count + 1 equal parts, so no line falls on an edge. Three lines stand
    // at -0.6, 0 and 0.6, two at -0.4 and 0.4, and a single one at 0.
    return -IngredientSize / 2.0f + IngredientSize * static_cast<float>(index + 1) / static_cast<float>(count + 1);
}

// Inside a group the sprites' own orders only rank them against each other, which is why
// ingredient pictures can use 0 and 1 while the whole object sorts at `order`.
void AddSortingGroup(GameObject& object, int order) { object.AddComponent<engine::SortingGroup>()->sortingOrder = order; }

// The step pictures of one series (left and right part after step i) under the two roots.
void AddStepPictures(const std::string& id, const std::string& series, int count, GameObject& left, GameObject& right,
                     Views::IngredientCutView::Pictures& lefts, Views::IngredientCutView::Pictures& rights) {
    const Color tint = TintOf(id);
    for (int i = 0; i < count; ++i) {
        const float x = LineX(i, count);
        const std::string n = series + std::to_string(i);
        GameObject* l = Child("Left_" + n, left.transform(), {(x - IngredientSize / 2.0f) / 2.0f, 0.0f, 0.0f});
        AddSprite(*l, "CutLeft_" + id + "_" + n, {x + IngredientSize / 2.0f, IngredientSize}, 1, tint);
        l->SetActive(false);
        GameObject* r = Child("Right_" + n, right.transform(), {(x + IngredientSize / 2.0f) / 2.0f, 0.0f, 0.0f});
        AddSprite(*r, "CutRight_" + id + "_" + n, {IngredientSize / 2.0f - x, IngredientSize}, 1, tint);
        r->SetActive(false);
        // Both lists grow in line order, so entry i in either belongs to cut line i from AddLines.
        // The pictures start hidden, leaving the whole ingredient as the only thing seen.
        lefts.emplace_back(l);
        rights.emplace_back(r);
    }
}

// Upright cut lines; a line of the second series is laid crosswise so that it
// stands upright once the ingredient has turned by -90°.
Views::IngredientCutView::Lines AddLines(GameObject& root, const std::string& series, int count, bool turned) {
    Views::IngredientCutView::Lines lines;
    for (int i = 0; i < count; ++i) {
        const float x = LineX(i, count);
        // A turned line sits at (0, x) and is rotated by 90°. When the ingredient turns by -90°,
        // (0, -0.4) becomes (-0.4, 0) and the rotation cancels to 0, so the second series also
        // runs from left to right.
        GameObject* line = Child("CutLine_" + series + std::to_string(i), root.transform(),
                                 turned ? Vector3(0.0f, x, 0.0f) : Vector3(x, 0.0f, 0.0f));
        if (turned) line->transform()->SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
        auto* collider = AddCollider(*line, {ReleasedLineWidth, IngredientSize});
        // Lines start switched off, at the released width, so that none reacts before it is
        // enabled.
        collider->SetEnabled(false);
        lines.emplace_back(collider);
    }
    return lines;
}

engine::Prefab IngredientTemplate(const CutIngredient& ingredient) {
    // The builder keeps its own copy of the ingredient, so it does not depend on the caller's list
    // still existing when it runs.
    return engine::Prefab("CutIngredient_" + ingredient.id, [ingredient](GameObject& root) {
        const std::string& id = ingredient.id;
        AddSortingGroup(root, IngredientOrder);
        AddCollider(root, {IngredientSize, IngredientSize});
        // Exactly one view component is added. The double view is also an IngredientCutView, so
        // the common set-up below goes through `view`, and `twice` stays null for an ingredient
        // with one series.
        Views::DoubleCutIngredientView* twice =
            ingredient.secondSeries > 0 ? root.AddComponent<Views::DoubleCutIngredientView>() : nullptr;
        Views::IngredientCutView* view = twice ? twice : root.AddComponent<Views::IngredientCutView>();
        view->_id = id;
        view->_colliderXRange = {HeldLineWidth, ReleasedLineWidth};
        // Must stay the same distance that BuildKnife uses to place the blade above the handle,
        // hence the shared constant.
        view->_yOffset = KnifeBladeReach;

        GameObject* whole = Child("Whole", root.transform(), Vector3::zero);
        AddSprite(*whole, "Whole_" + id, {IngredientSize, IngredientSize}, 0, TintOf(id));
        view->_fullObject = whole;
        GameObject* onBoard = Child("OnBoard", root.transform(), Vector3::zero);
        // The picture for lying on the board starts hidden, so at first only "Whole" is visible.
        AddSprite(*onBoard, "OnBoard_" + id, {IngredientSize, IngredientSize}, 0, TintOf(id));
        onBoard->SetActive(false);
        view->_fullOnDesk = onBoard;

        // Groups both sides of the first series under one parent, so that a double ingredient can
        // handle them as a single object through _partsFirstStage.
        GameObject* first = Child("FirstSeries", root.transform(), Vector3::zero);
        GameObject* left = Child("LeftSide", first->transform(), Vector3::zero);
        GameObject* right = Child("RightSide", first->transform(), Vector3::zero);
        view->_leftSideRoot = left;
        AddStepPictures(id, "A", ingredient.firstSeries, *left, *right, view->_leftSideCutStages,
                        view->_rightSideCutStages);
        view->_cutColliders = AddLines(root, "A", ingredient.firstSeries, false);

        GameObject* crumbs = Child("Crumbs", root.transform(), Vector3::zero);
        auto* particles = crumbs->AddComponent<engine::ParticleSystem>();
        // Keeps the crumbs still when the ingredient appears. With looping off as well, a start
        // gives one burst and not a steady stream.
        particles->main().SetPlayOnAwake(false);
        particles->main().SetLoop(false);
        view->_particleSystem = particles;

        // Ingredients with a single series are complete here; the rest fills fields that only the
        // double view has.
        if (!twice) return;
        // The turn comes after as many cuts as the first series has lines: for {"Pepper", 2, 2}
        // after two, with two more to follow.
        twice->_turningStage = ingredient.firstSeries;
        twice->_partsFirstStage = first;
        GameObject* turned = Child("Turned", root.transform(), Vector3::zero);
        AddSprite(*turned, "Turned_" + id, {IngredientSize, IngredientSize}, 0, TintOf(id));
        turned->SetActive(false);
        twice->_partsSecondStage = turned;
        GameObject* second = Child("SecondSeries", root.transform(), Vector3::zero);
        // Laid at 90° for the same reason as the turned lines: once the ingredient has turned by
        // -90°, these pictures are level and their seams match the second series' lines.
        second->transform()->SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
        // Left and right pictures share one root here. Their name prefixes and the two separate
        // lists keep them apart.
        AddStepPictures(id, "B", ingredient.secondSeries, *second, *second, twice->_leftSideCutSecondStages,
                        twice->_rightSideCutSecondStages);
        twice->_cutSecondColliders = AddLines(root, "B", ingredient.secondSeries, true);
    });
}

engine::RuntimeAnimatorControllerRef KnifeController() {
    auto controller = engine::RuntimeAnimatorController::Create("Knife");
    controller->AddState("Idle");
    // No transition leads into this state, so it has to be started by name. Taking the name from
    // Knife's constant keeps the controller and the view in step.
    controller->AddState(Views::Knife::CutStateName,
                         engine::AnimationClip::Create(Views::Knife::CutStateName, CutClipSeconds));
    // Exit time 1.0 is the end of the clip, so the knife goes back to "Idle" after the full 0.4
    // seconds.
    controller->AddTransition(Views::Knife::CutStateName, "Idle").WithExitTime(1.0f);
    return controller;
}

// The knife is a child of the board and so comes in and leaves with it. The handle's collider and
// the blade's are on separate objects, because they need different layers and the blade is passed
// to the view on its own.
Views::Knife* BuildKnife(GameObject& board) {
    GameObject* object = Child("Knife", board.transform(), KnifeRest);
    AddSortingGroup(*object, KnifeOrder);
    AddCollider(*object, {1.0f, 1.6f});  // the handle the child takes
    GameObject* side = Child("SideView", object->transform(), Vector3::zero);
    AddSprite(*side, "KnifeSide", {0.9f, 3.2f}, 0, Color(0.78f, 0.80f, 0.84f));
    GameObject* top = Child("TopView", object->transform(), Vector3::zero);
    AddSprite(*top, "KnifeTop", {0.5f, 3.2f}, 0, Color(0.86f, 0.88f, 0.92f));
    // Side and top view share one place, and only the side view is on at the start.
    top->SetActive(false);
    GameObject* blade = Child("Blade", object->transform(), {0.0f, KnifeBladeReach, 0.0f});
    blade->layer = IgnoreRaycastLayer;
    // Centred 1.3 above the handle and 1.6 high, it covers 0.5 to 2.1 above the knife's origin. At
    // 0.2 wide it is much narrower than a cut line's collider.
    auto* bladeCollider = AddCollider(*blade, {0.2f, 1.6f});
    auto* animator = object->AddComponent<engine::Animator>();
    animator->SetRuntimeAnimatorController(KnifeController());

    auto* knife = object->AddComponent<Views::Knife>();
    knife->_animator = animator;
    knife->_topView = top;
    knife->_sideView = side;
    knife->_cutCollider = bladeCollider;
    // Well below the screen's lower edge at -5.4, so even the 3.2 high picture is out of sight
    // there.
    knife->_hideYPosition = -9.0f;
    return knife;
}

engine::Prefab BoardTemplate(const std::string& name, const Color& wood) {
    return engine::Prefab("CuttingBoard_" + name, [wood](GameObject& root) {
        // At 19.2 the left edge of the 9 wide board is at 14.7, beyond the screen's 9.6, so
        // nothing shows before it moves in. The zone and the knife are children and keep their
        // places on it.
        root.transform()->SetLocalPosition({BoardStartX, 0.0f, 0.0f});
        AddSprite(root, "CuttingBoard", {9.0f, 6.0f}, BoardOrder, wood);
        auto* view = root.AddComponent<Views::ViewCutStage>();
        GameObject* zone = Child("DropZone", root.transform(), {DropZoneCentre.x, DropZoneCentre.y, 0.0f});
        zone->layer = IgnoreRaycastLayer;
        view->CuttingBoardDragZone = AddCollider(*zone, {3.0f, 3.0f});
        view->KnifeView = BuildKnife(root);
        view->_hideXPosition = -9.0f;
    });
}

engine::RuntimeAnimatorControllerRef BranchController() {
    auto controller = engine::RuntimeAnimatorController::Create("BasilBranch");
    controller->AddState("Idle");
    controller->AddState("Shake", engine::AnimationClip::Create("BasilShake", ShakeClipSeconds));
    controller->AddParameter("Play", engine::AnimatorControllerParameterType::Trigger);
    // Can start from whichever state is current once the "Play" trigger is set, unlike the knife's
    // cut, which is started by state name.
    controller->AddAnyStateTransition("Shake").AddCondition(engine::AnimatorConditionMode::If, 0.0f, "Play");
    controller->AddTransition("Shake", "Idle").WithExitTime(1.0f);
    return controller;
}

// Builds plate and branch as two separate groups under one root, both inactive and off screen.
// Slots on the plate and spots on the branch are listed in the order of the leaf numbers, 1 to 4.
engine::Prefab BasilTemplate() {
    return engine::Prefab("BasilHarvest", [](GameObject& root) {
        auto* view = root.AddComponent<Views::BasilHarvest>();
        // The plate waits right of the screen (under the board, which is still coming in).
        GameObject* plate = Child("BasilPlate", root.transform(), {12.0f, -0.4f, 0.0f});
        AddSprite(*plate, "BasilPlate", {3.6f, 3.6f}, BasilOrder, Color(0.95f, 0.95f, 0.92f));
        plate->SetActive(false);
        view->_basilPlate = plate;
        GameObject* zone = Child("LeafZone", plate->transform(), Vector3::zero);
        zone->layer = IgnoreRaycastLayer;
        // Slightly smaller than the 3.6 plate. Being the plate's child, the zone moves with it and
        // needs no update when the plate slides in.
        view->ShadowDragZone = AddCollider(*zone, {3.4f, 3.4f});
        GameObject* shadow = Child("LeafShadow", plate->transform(), Vector3::zero);
        AddSprite(*shadow, "LeafShadow", {1.4f, 1.4f}, BasilOrder + 1, Color(0.2f, 0.3f, 0.2f, 0.4f));
        shadow->SetActive(false);
        view->_leafShadow = shadow;
        for (int i = 0; i < LeafCount; ++i) {
            // Fills a two-by-two grid row by row: leaf 1 at (-0.7, 0.7), 2 at (0.7, 0.7), 3 at
            // (-0.7, -0.7), 4 at (0.7, -0.7).
            const float x = i % 2 == 0 ? -0.7f : 0.7f;
            const float y = i < 2 ? 0.7f : -0.7f;
            GameObject* slot = Child("PlateLeaf_" + std::to_string(i + 1), plate->transform(), {x, y, 0.0f});
            AddSprite(*slot, "BasilLeafOnPlate", {1.1f, 0.8f}, BasilOrder + 2, Color(0.25f, 0.62f, 0.25f));
            slot->SetActive(false);
            view->_leavesOnPlate.emplace_back(slot);
        }

        // At y 8 the lower end of the 4.4 long branch is at 5.8, just above the screen's upper
        // edge at 5.4.
        GameObject* branch = Child("BasilBranch", root.transform(), {0.0f, 8.0f, 0.0f});
        AddSprite(*branch, "BasilBranch", {0.4f, 4.4f}, BasilOrder, Color(0.30f, 0.50f, 0.22f));
        branch->SetActive(false);
        auto* animator = branch->AddComponent<engine::Animator>();
        animator->SetRuntimeAnimatorController(BranchController());
        view->_animator = animator;
        view->BasilBranch = branch;
        for (int i = 0; i < LeafCount; ++i) {
            const float x = i % 2 == 0 ? -0.7f : 0.7f;
            GameObject* spot =
                Child("LeafSpot_" + std::to_string(i + 1), branch->transform(), {x, 1.4f - 0.95f * i, 0.0f});
            view->PositionsOfLeaves.emplace_back(spot->transform());
        }
    });
}

engine::Prefab LeafTemplate(int number) {
    return engine::Prefab("BasilLeaf_" + std::to_string(number), [number](GameObject& root) {
        // At 15 a loose leaf is drawn over the branch, the plate, the shadow and the leaves
        // already on the plate.
        AddSortingGroup(root, BasilOrder + 3);
        AddSprite(root, "BasilLeaf", {1.1f, 0.8f}, 0, Color(0.25f, 0.62f, 0.25f));
        // A little larger than the 1.1 × 0.8 picture, which makes a small leaf easier to take.
        AddCollider(root, {1.2f, 0.9f})->SetEnabled(false);  // on once the branch has come in
        root.AddComponent<Views::BasilLeaf>()->_number = number;
    });
}

// `name` keeps the asset names apart where `kind` does not: the three animal bundles all have the
// kind Animals.
engine::Ref<PizzaGame::Configs::PizzaCutStageVisualBundle> MakeBundle(const std::string& name, PizzaKind kind,
                                                                     const std::vector<CutIngredient>& ingredients,
                                                                     const Color& wood, bool basil) {
    auto& bundle = Assets::Make<PizzaGame::Configs::PizzaCutStageVisualBundle>("CutStageBundle_" + name);
    bundle.Stage = PizzaPreparationStages::CutStage;
    bundle.PizzaType = kind;
    bundle.StageView = BoardTemplate(name, wood);
    for (std::size_t i = 0; i < ingredients.size(); ++i) {
        bundle.IngredientTemplates.push_back(IngredientTemplate(ingredients[i]));
        // Offset by the board's start, giving x 12.2, which is off screen. Moved left by the same
        // 19.2 as the board, an ingredient ends at x -7. Templates and positions are parallel
        // lists, so push to both together.
        bundle.IngredientsPositions.emplace_back(TrayX + BoardStartX, TrayY[i]);
    }
    // Without basil the view and the leaf list keep their defaults.
    if (basil) {
        bundle.BasilHarvestView = BasilTemplate();
        for (int i = 1; i <= LeafCount; ++i) bundle.BasilLeaves.push_back(LeafTemplate(i));
    }
    return engine::Ref<PizzaGame::Configs::PizzaCutStageVisualBundle>(&bundle);
}

// Sounds are keyed by ingredient and not by pizza. Some ingredients recur, such as Pepper in
// Classic and Robot, so AddById meets the same id more than once in a run.
void AddCutSounds(const std::vector<CutIngredient>& ingredients) {
    auto& config = PizzaAudio::Config();
    for (const CutIngredient& ingredient : ingredients)
        PizzaAudio::AddById(config.CutStageObjectAnimationSounds, ingredient.id,
                                PizzaAudio::MakeHolder("Cut_" + ingredient.id, 0.45f, PizzaGame::Sound::AudioGroup::Sfx));
}

// Must follow the order of AnimalKind, since registration casts the index to that enum and also
// uses it to pick the wood colour.
const char* const Animals[] = {"Bear", "Cat", "Rabbit"};

// The animal's final bundle: the plain Animals one with the animal's face on every pizza.
engine::Ref<PizzaGame::Configs::BasePizzaVisualBundle> AnimalFinalBundle(
    const PizzaGame::Configs::PizzaFinalStageVisualBundle& plain, const std::string& animal) {
    // Copies the plain bundle field by field into a new asset, leaving the plain one unchanged. A
    // field added to PizzaFinalStageVisualBundle needs a line here too, or the animal bundles keep
    // its default.
    auto& bundle = Assets::Make<PizzaGame::Configs::PizzaFinalStageVisualBundle>("FinalStageBundle_Animals_" + animal);
    bundle.Stage = plain.Stage;
    bundle.PizzaType = plain.PizzaType;
    bundle.stageFinalView = plain.stageFinalView;
    for (const auto& pizza : plain.PizzaViews) {
        engine::Prefab base = pizza.PizzaTemplate;
        // Wraps the plain pizza's prefab: the new builder runs the old one first and then adds the
        // face to the finished root. The old transform maker is passed on, so the pizza is placed
        // as before.
        engine::Prefab withFace(
            base.name() + "_" + animal,
            [base, animal](GameObject& root) {
                base.data()->build(root);
                GameObject* face = Child("Face_" + animal, root.transform(), Vector3::zero);
                AddSprite(*face, "AnimalFace_" + animal, {3.0f, 3.0f}, 5, TintOf(animal));
            },
            base.data()->makeTransform);
        bundle.PizzaViews.push_back({withFace, pizza.PizzaShape});
    }
    bundle.SecondDecorElements = plain.SecondDecorElements;
    bundle.FinalDecorElements = plain.FinalDecorElements;
    bundle.BiteTemplates = plain.BiteTemplates;
    bundle.BakeButtonCanvas = plain.BakeButtonCanvas;
    bundle.PanelAppearDuration = plain.PanelAppearDuration;
    bundle.WaitTiShowEndGamePanelDelay = plain.WaitTiShowEndGamePanelDelay;
    bundle.PizzaMoveToBakeDuration = plain.PizzaMoveToBakeDuration;
    bundle.BakeDuration = plain.BakeDuration;
    bundle.BackgroundMoveDuration = plain.BackgroundMoveDuration;
    bundle.ShovelMoveDuration = plain.ShovelMoveDuration;
    bundle.CutDuration = plain.CutDuration;
    bundle.MoveDuration = plain.MoveDuration;
    return engine::Ref<PizzaGame::Configs::BasePizzaVisualBundle>(&bundle);
}

}  // namespace

// Returns a reference to static data, so it stays valid after the call. A kind that is not listed,
// Animals among them, gets the shared empty list, which registration takes as "no ordinary cutting
// stage".
const std::vector<CutIngredient>& IngredientsOf(PizzaKind kind) {
    static const std::vector<CutIngredient> none;
    // The numbers are the lines of the first and second series. {"Tomato", 3} leaves the second at
    // 0 and gets the plain view, while {"Strawberry", 1, 2} is cut once, turned and cut twice
    // more.
    static const std::vector<std::pair<PizzaKind, std::vector<CutIngredient>>> all = {
        {PizzaKind::Classic, {{"Tomato", 3}, {"Pepper", 2, 2}, {"Mozzarella", 2}}},
        {PizzaKind::Sea, {{"Lemon", 3}, {"Squid", 2, 2}}},
        {PizzaKind::Candy, {{"Banana", 3}, {"Strawberry", 1, 2}}},
        {PizzaKind::Robot, {{"Sausage", 3}, {"Pepper", 2, 2}}},
        {PizzaKind::Hawaii, {{"Pineapple", 2, 2}, {"Ham", 2}, {"Mango", 3}}},
        {PizzaKind::Fantasy, {{"Starfruit", 3}, {"Kiwi", 2, 1}}},
        {PizzaKind::Halloween, {{"Pumpkin", 2, 2}, {"Mushroom", 2}}},
    };
    for (const auto& [each, ingredients] : all)
        if (each == kind) return ingredients;
    return none;
}

// A name other than "Cat" or "Rabbit" gets the bear's list, so a new animal needs its own branch
// here as well as an entry in Animals.
const std::vector<CutIngredient>& IngredientsOfAnimal(const std::string& animal) {
    static const std::vector<CutIngredient> bear = {{"Sausage", 3}, {"Carrot", 2, 2}};
    static const std::vector<CutIngredient> cat = {{"Ham", 2}, {"Tomato", 1, 2}, {"Cucumber", 3}};
    static const std::vector<CutIngredient> rabbit = {{"Carrot", 3}, {"Cucumber", 2, 2}};
    if (animal == "Cat") return cat;
    if (animal == "Rabbit") return rabbit;
    return bear;
}

void RegisterCuttingStageContent(PizzaGame::Configs::VisualPizzaConfig& visualConfig) {
    // The Classic cutting stage serves as the mark of an earlier call. This relies on Classic
    // having ingredients in IngredientsOf, because otherwise the loop below would never add it.
    if (StageCatalog::Find(PizzaPreparationStages::CutStage, PizzaKind::Classic)) return;
    for (PizzaKind kind : engine::TypeRegistry::EnumValues<PizzaKind>()) {
        const auto& ingredients = IngredientsOf(kind);
        if (ingredients.empty()) continue;
        const std::string name = engine::TypeRegistry::EnumName(kind);
        visualConfig.VisualBundles.emplace_back(
            MakeBundle(name, kind, ingredients, Color(0.80f, 0.60f, 0.38f), kind == PizzaKind::Classic));
        AddCutSounds(ingredients);
        auto& stage = Assets::Make<PizzaGame::Controllers::CuttingStage>("CuttingStage_" + name);
        StageCatalog::Add(PizzaPreparationStages::CutStage, kind, engine::Ref<PizzaGame::Controllers::BaseStage>(&stage));
    }

    auto& cutting = Assets::Make<PizzaGame::Controllers::AnimalCutStage>("AnimalCutStage");
    auto& final = Assets::Make<PizzaGame::Controllers::AnimalFinalStage>("AnimalFinalStage");
    // The animal final bundles are copies of this one and the loop below dereferences it, so it
    // must already be in visualConfig. That is why the final stages have to be registered first.
    auto plainFinal = visualConfig.GetVisualBundle<PizzaGame::Configs::PizzaFinalStageVisualBundle>(
        PizzaKind::Animals, PizzaPreparationStages::FinalStage);
    const Color woods[] = {Color(0.62f, 0.42f, 0.26f), Color(0.86f, 0.70f, 0.50f), Color(0.92f, 0.82f, 0.66f)};
    for (int i = 0; i < 3; ++i) {
        const std::string animal = Animals[i];
        const auto kind = static_cast<AnimalKind>(i);
        const auto& ingredients = IngredientsOfAnimal(animal);
        auto bundle = MakeBundle("Animals_" + animal, PizzaKind::Animals, ingredients, woods[i], false);
        AddCutSounds(ingredients);
        // The animal bundles go into the stages' own data and not into VisualBundles: all three
        // share kind and stage, so a lookup by those two could not tell them apart. AnimalKind is
        // the key instead.
        cutting._data.push_back({kind, bundle});
        final._data.push_back({kind, AnimalFinalBundle(*plainFinal, animal)});
    }
    StageCatalog::Add(PizzaPreparationStages::CutStage, PizzaKind::Animals,
                      engine::Ref<PizzaGame::Controllers::BaseStage>(&cutting));
    StageCatalog::Add(PizzaPreparationStages::FinalStage, PizzaKind::Animals,
                      engine::Ref<PizzaGame::Controllers::BaseStage>(&final));
}

}  // namespace Content::CuttingStage
