/*
 * Builds the bundles and stages for rolling out the dough and for choosing the ice cream's
 * flavour, and hands them to the visual config and the StageCatalog. The template functions only
 * wrap lambdas in prefabs: the scene objects are made when such a lambda runs, so it captures by
 * value what it needs from its caller. The two registration functions loop over the pizza kinds
 * and the recipes, fill one bundle per entry from the templates and add a matching stage. The
 * shape panel and the flavour panel come from the same builder. Much of the data is paired by
 * index, so lists that belong together must keep the same order.
 */
#include "stages/dough/DoughStageContent.h"

#include <array>

#include "ContentAssets.h"
#include "Runtime/Configs/PizzaPrepareStageVisualBundle.h"
#include "Runtime/Configs/PizzaShape.h"
#include "Runtime/Configs/PizzaVisualBundlePrepareStageBase.h"
#include "Runtime/Controllers/BasePreparationStage.h"
#include "Runtime/Controllers/HalloweenStageBasePreparation.h"
#include "Runtime/Controllers/PreparationStageWithSelection.h"
#include "Runtime/Views/DoughStage/PizzaSelectionPanel.h"
#include "Runtime/Views/DoughStage/PizzaShapeView.h"
#include "Runtime/Views/DoughStage/PreparationStageBaseView.h"
#include "Runtime/Views/DoughStage/RollingPin.h"
#include "Runtime/Views/PreparingStage/PreparationStageView.h"
#include "Runtime/Views/PreparingStage/PreparingStageBowlViewWithSelection.h"
#include "Runtime/Views/PreparingStage/PreparingStageSelection.h"
#include "configs/StageCatalog.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "scenes/SceneParts.h"
#include "stages/PreparingStages.h"

namespace Content::DoughStage {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using PizzaGame::Configs::DoughIngredient;
using PizzaGame::Configs::PizzaKind;
using PizzaGame::Configs::PizzaPreparationStages;
using PizzaGame::Configs::PizzaShape;
using PreparingStages::AddCollider;
using PreparingStages::AddSprite;
using PreparingStages::Child;
namespace Views = PizzaGame::Views::DoughStage;
namespace Preparing = PizzaGame::Views::PreparingStage;

// Draw order (the backdrop is at -100).
constexpr int DoughOrder = 2;
// The roller is drawn at PinOrder + 1, so 21 belongs to the pin too. Both stay above the dough (2)
// and below the panel (80).
constexpr int PinOrder = 20;
constexpr int PanelOrder = 80;  // under the navigation buttons (100)
// A button of 260 canvas units is therefore 2.6 world units wide. The same factor, used as a
// divisor, turns the header's world points into canvas positions.
constexpr float WorldPerCanvasUnit = 0.01f;
constexpr float ButtonSize = 260.0f;  // canvas units
// The collider is 1.2 high, so at y 9 its lower edge is at 8.4, well over the screen's top edge at
// 5.4.
constexpr float PinHiddenY = 9.0f;    // above the screen until it comes in
constexpr int IgnoreRaycastLayer = 2;

// The dough grows with each roll picture; its border area with it.
constexpr std::array<float, RollPictures> DoughSizes = {3.6f, 4.6f, 5.5f, 6.4f};

// One dough that a pizza kind offers. The text is a bare pointer to a string literal, so copies of
// this struct held by prefab lambdas stay valid for the whole run.
struct ShapeChoice {
    PizzaShape shape;
    const char* typeData;  // the dough's extra type text
};

// The lists are function-local statics, built on the first call, so the returned reference stays
// good after the function ends. A kind without a list of its own falls through to the ordinary
// shapes.
const std::vector<ShapeChoice>& ShapesOf(PizzaKind kind) {
    // The animals reuse the three shapes of the ordinary panel, so the shape alone cannot name the
    // animal; the extra text does.
    static const std::vector<ShapeChoice> animals = {
        {PizzaShape::Circle, "Bear"}, {PizzaShape::Square, "Cat"}, {PizzaShape::Flower, "Rabbit"}};
    static const std::vector<ShapeChoice> pumpkin = {{PizzaShape::Pumpkin, ""}};
    static const std::vector<ShapeChoice> ordinary = {
        {PizzaShape::Circle, ""}, {PizzaShape::Square, ""}, {PizzaShape::Flower, ""}};
    if (kind == PizzaKind::Animals) return animals;
    if (kind == PizzaKind::Halloween) return pumpkin;
    return ordinary;
}

// The cast is unchecked: the object must have been created with a RectTransform, as
// BuildSelectionPanel does. With a plain transform the result would be invalid.
engine::RectTransform* RectOf(GameObject* object) { return static_cast<engine::RectTransform*>(object->transform()); }

// The three-button panel on a world canvas under `parent` (1 canvas unit is
// 0.01 world units, so the gameplay camera sees the buttons where they are).
Views::PizzaSelectionPanel* BuildSelectionPanel(engine::Transform* parent, const std::string& name,
                                                const std::array<Color, 3>& colours) {
    GameObject* object = GameObject::Create<engine::RectTransform>(name, parent);
    engine::RectTransform* rect = RectOf(object);
    // The size stays in canvas units and only the scale below brings it into the world: 1920 units
    // become 19.2 world units.
    rect->SetSizeDelta({SceneParts::ReferenceWidth, SceneParts::ReferenceHeight});
    rect->SetLocalScale(Vector3(WorldPerCanvasUnit, WorldPerCanvasUnit, WorldPerCanvasUnit));
    auto* canvas = object->AddComponent<engine::Canvas>();
    canvas->renderMode = engine::RenderMode::WorldSpace;
    canvas->sortingOrder = PanelOrder;
    object->AddComponent<engine::GraphicRaycaster>();
    auto* fade = object->AddComponent<engine::CanvasGroup>();
    // The panel starts fully transparent. One alpha on the group covers all the buttons, so they
    // need no fading of their own.
    fade->alpha = 0.0f;

    // The buttons hang under a child, while the panel component goes on the parent. Switching
    // _root off hides the buttons and leaves the component's own object active.
    GameObject* root = SceneParts::CreateStretched("PanelRoot", object->transform());
    std::array<engine::Button*, 3> buttons{};
    // Names, positions, colours and the panel's three fields all go by this order. The flavour
    // panel uses the same buttons, so its vanilla colour lands on CircleButton, strawberry on
    // SquareButton and chocolate on FlowerButton.
    const char* names[] = {"CircleButton", "SquareButton", "FlowerButton"};
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        // For example, x -3.6 / 0.01 gives -360 canvas units from the panel's centre. Neighbours
        // are 360 apart and 260 wide, which leaves a gap of 100 between them.
        const Vector3 at = PanelButtonPoints[i] / WorldPerCanvasUnit;
        buttons[i] = SceneParts::CreateButton(names[i], root->transform(), {0.5f, 0.5f}, {at.x, at.y},
                                              {ButtonSize, ButtonSize}, colours[i]);
    }
    auto* panel = object->AddComponent<Views::PizzaSelectionPanel>();
    panel->_fade = fade;
    panel->_root = root;
    panel->CircleButton = buttons[0];
    panel->SquareButton = buttons[1];
    panel->FlowerButton = buttons[2];
    return panel;
}

// The pin is two objects: the parent carries the handles, the collider and the RollingPin
// component, and a child carries the roller. Moving the parent therefore takes the roller and the
// touch area along.
Views::RollingPin* BuildRollingPin(GameObject& view) {
    GameObject* object = Child("RollingPin", view.transform(), {0.0f, PinHiddenY, 0.0f});
    AddSprite(*object, "RollingPinHandles", {7.2f, 0.5f}, PinOrder, Color(0.62f, 0.42f, 0.24f));
    // As wide as the handles but higher than both sprites: 1.2 against the roller's 0.8 leaves 0.2
    // units above and below it where a finger still hits the pin.
    auto* collider = AddCollider(*object, {7.2f, 1.2f});
    GameObject* roller = Child("Roller", object->transform(), Vector3::zero);
    auto* rollerSprite = AddSprite(*roller, "RollingPinRoller", {5.4f, 0.8f}, PinOrder + 1, Color(0.85f, 0.66f, 0.42f));
    // Tiled drawing repeats the picture over the area instead of stretching it. The size is given
    // once more for the new mode.
    rollerSprite->SetDrawMode(engine::SpriteDrawMode::Tiled);
    rollerSprite->SetSize({5.4f, 0.8f});

    auto* pin = object->AddComponent<Views::RollingPin>();
    pin->_rollerSpriteRenderer = rollerSprite;
    pin->_collider2D = collider;
    pin->_rotationSpeed = 8.0f;
    // The shown height of 3.6 lies outside these bounds: the pin comes to rest 1 unit above the
    // upper end of its drag range, 2.6.
    pin->_lowerDragBound = PinLowerBound;
    pin->_upperDragBound = PinUpperBound;
    pin->_rotationBounds = {14.0f, 22.0f};
    pin->_offsetValue = 1.0f;  // the roller looks nearer, so taller, at the top of its way
    pin->_yPositionOnShow = PinShownY;
    pin->_moveOutDuration = 0.8f;
    pin->_hideXPosition = -9.0f;
    pin->_hintDurationPerMeter = 0.25f;
    pin->_bounceDuration = 0.3f;
    return pin;
}

// The kind serves only for the prefab's name; withPanel decides what is built. Without a panel,
// ShapeSelectionPanel is left as the view's constructor made it.
engine::Prefab StageViewTemplate(PizzaKind kind, bool withPanel) {
    const std::string name = "DoughStageView_" + engine::TypeRegistry::EnumName(kind);
    return engine::Prefab(name, [withPanel](GameObject& root) {
        auto* view = root.AddComponent<Views::PreparationStageBaseView>();
        view->RollingPinView = BuildRollingPin(root);
        if (withPanel)
            view->ShapeSelectionPanel = BuildSelectionPanel(
                root.transform(), "ShapeSelectionPanel",
                {Color(0.95f, 0.80f, 0.45f), Color(0.90f, 0.62f, 0.35f), Color(0.95f, 0.55f, 0.65f)});
    });
}

// One dough of one shape, with all its roll pictures made in advance as children. _rollStages and
// _borderSizes are filled in the same loop, so entry i of one belongs to entry i of the other. The
// pictures' sprite names hold the shape and the index but not the kind, so kinds with the same
// shape share their pictures.
engine::Prefab DoughTemplate(PizzaKind kind, const ShapeChoice& choice) {
    const std::string shape = engine::TypeRegistry::EnumName(choice.shape);
    const std::string name = "Dough_" + engine::TypeRegistry::EnumName(kind) + "_" + shape;
    return engine::Prefab(name, [choice, shape](GameObject& root) {
        auto* view = root.AddComponent<Views::PizzaShapeView>();
        view->PizzaShapeType = choice.shape;
        view->AdditionalTypeData = choice.typeData;
        // The border area never takes a finger: the pin over it must get them.
        root.layer = IgnoreRaycastLayer;
        // The area starts at the first picture's size, 3.6. The sizes for the later pictures, up
        // to 6.4, are kept in _borderSizes.
        view->BordersCollider = AddCollider(root, {DoughSizes[0], DoughSizes[0]});
        const Color dough =
            choice.shape == PizzaShape::Pumpkin ? Color(0.95f, 0.58f, 0.20f) : Color(0.96f, 0.88f, 0.70f);
        for (int i = 0; i < RollPictures; ++i) {
            const float size = DoughSizes[static_cast<std::size_t>(i)];
            GameObject* picture = Child("Rolled_" + std::to_string(i), root.transform(), Vector3::zero);
            AddSprite(*picture, "Dough" + shape + "_" + std::to_string(i), {size, size}, DoughOrder, dough);
            // No picture is active after the build, so the dough stays invisible until one of
            // _rollStages is switched on.
            picture->SetActive(false);
            view->_rollStages.emplace_back(picture);
            view->_borderSizes.emplace_back(size, size);
        }
    });
}

// Runs over the enum's values rather than a list of its own, so a newly added kind gets a bundle
// and a stage here without a change, with the ordinary shapes and the panel.
void RegisterDoughStages(PizzaGame::Configs::VisualPizzaConfig& visualConfig) {
    for (PizzaKind kind : engine::TypeRegistry::EnumValues<PizzaKind>()) {
        if (kind == PizzaKind::Arctic) continue;  // the waffle dough is its own stage
        const std::string name = engine::TypeRegistry::EnumName(kind);
        const bool pumpkin = kind == PizzaKind::Halloween;
        // The config and the catalog are given this object's address, not a copy, so it must
        // outlive the loop. A local bundle would leave them with a dangling pointer.
        auto& bundle = Assets::Make<PizzaGame::Configs::PizzaVisualBundlePrepareStageBase>("DoughStageBundle_" + name);
        bundle.Stage = PizzaPreparationStages::BasePreparationStage;
        bundle.PizzaType = kind;
        bundle.BasePreparationStageView = StageViewTemplate(kind, !pumpkin);
        for (const ShapeChoice& choice : ShapesOf(kind)) bundle.PizzaShapeViews.push_back(DoughTemplate(kind, choice));
        visualConfig.VisualBundles.emplace_back(&bundle);

        // The two stage classes are different types, and a conditional expression needs a common
        // one: the cast makes the first branch a BaseStage pointer, and the second then converts
        // by itself.
        PizzaGame::Controllers::BaseStage* stage =
            pumpkin ? static_cast<PizzaGame::Controllers::BaseStage*>(
                          &Assets::Make<PizzaGame::Controllers::HalloweenStageBasePreparation>("PumpkinDoughStage"))
                    : &Assets::Make<PizzaGame::Controllers::BasePreparationStage>("DoughStage_" + name);
        StageCatalog::Add(PizzaPreparationStages::BasePreparationStage, kind,
                          engine::Ref<PizzaGame::Controllers::BaseStage>(stage));
    }
}

// --- The ice cream's flavour choice ---

constexpr std::array<DoughIngredient, 3> Flavours = {DoughIngredient::Vanilla, DoughIngredient::Strawberry,
                                                     DoughIngredient::Chocolate};
// In the order of Flavours, since BuildFlavourBowl pairs the two by index. At namespace scope the
// panel's lambda can use it without a capture.
const std::array<Color, 3> FlavourColours = {Color(0.98f, 0.94f, 0.78f), Color(0.96f, 0.55f, 0.62f),
                                             Color(0.48f, 0.30f, 0.18f)};

// A flavour's ingredient is on the table only once it was chosen.
engine::Prefab HiddenIngredientTemplate(const std::string& id) {
    engine::Prefab shown = PreparingStages::IngredientTemplate(id);
    return engine::Prefab(shown.name(), [shown](GameObject& root) {
        // The ordinary template's own build runs first on the same root, so a change to it shows
        // up here too. Switching off comes last, so that it has the final word.
        shown.data()->build(root);
        root.SetActive(false);
    });
}

// Makes one bowl with three full sets of pictures, one per flavour. Each set's root and its
// pictures are stored at the flavour's index in Flavours, so the two lists of the bowl must grow
// together.
Preparing::PreparingStageBowl* BuildFlavourBowl(GameObject& view, const PreparingStages::Recipe& recipe) {
    GameObject* object = Child("Bowl", view.transform(), PreparingStages::BowlPosition);
    AddSprite(*object, "Bowl", PreparingStages::BowlSize, PreparingStages::BowlOrder);
    auto* bowl = object->AddComponent<Preparing::PreparingStageBowlViewWithSelection>();
    for (std::size_t i = 0; i < Flavours.size(); ++i) {
        const std::string flavour = engine::TypeRegistry::EnumName(Flavours[i]);
        // A fresh copy in each round. Pushing onto one shared list would carry vanilla over into
        // the strawberry bowl.
        std::vector<std::string> ids = recipe.ingredients;
        ids.push_back(flavour);
        PreparingStages::BowlPictures pictures =
            PreparingStages::AddBowlPictures(*object, "_" + flavour, ids, recipe.doughPictures, FlavourColours[i]);
        bowl->_ingredientsRoots.push_back(pictures.root);
        bowl->_ingredientSets.push_back({pictures.dough, pictures.ingredients});
    }
    // Gives the bowl a flavour to begin with. The call comes after the loop so that all three sets
    // are in place.
    bowl->SetSelectedIngredients(DoughIngredient::Vanilla);
    return bowl;
}

engine::Prefab FlavourStageViewTemplate(const PreparingStages::Recipe& recipe) {
    return engine::Prefab("PreparationStageView_Arctic", [recipe](GameObject& root) {
        auto* view = root.AddComponent<Preparing::PreparationStageView>();
        // The common ingredients, then the three flavours on one slot and one outline point.
        const int common = static_cast<int>(recipe.ingredients.size());
        const int slots = common + 1;
        // There is still one point per ingredient, though some share a place: the point lists then
        // have the same length and order as the bundle's ingredients, common ones first and
        // flavours after.
        for (int i = 0; i < common + static_cast<int>(Flavours.size()); ++i) {
            // With 4 common ingredients there are 5 slots: indices 0 to 3 keep their own, and 4, 5
            // and 6 all become slot 4.
            const int slot = std::min(i, common);
            const std::string n = std::to_string(i);
            view->_ingredientsPositionPoints.emplace_back(
                Child("IngredientPoint_" + n, root.transform(), PreparingStages::IngredientPoint(slot, slots))
                    ->transform());
            view->_shadowsPositionPoints.emplace_back(
                Child("OutlinePoint_" + n, root.transform(), PreparingStages::OutlinePoint(slot, slots))->transform());
        }
        view->BowlView = BuildFlavourBowl(root, recipe);
        view->PreparingStageStirrerView = PreparingStages::BuildStirrer(root, recipe.stirrer);
    });
}

engine::Prefab FlavourPanelTemplate() {
    return engine::Prefab("FlavourSelection", [](GameObject& root) {
        auto* selection = root.AddComponent<Preparing::PreparingStageSelection>();
        selection->IngredientSelectionPanel =
            BuildSelectionPanel(root.transform(), "FlavourSelectionPanel", FlavourColours);
    });
}

// Recipes without the flavourChoice mark are passed over. For a marked one the bundle holds all
// three flavours, because the choice is made only during play: 3 common ingredients give 6
// ingredients and 6 outlines.
void RegisterFlavourChoice(PizzaGame::Configs::VisualPizzaConfig& visualConfig) {
    for (const PreparingStages::Recipe& recipe : PreparingStages::Recipes()) {
        if (!recipe.flavourChoice) continue;
        const std::string name = engine::TypeRegistry::EnumName(recipe.kind);
        auto& bundle = Assets::Make<PizzaGame::Configs::PizzaPrepareStageVisualBundle>("FlavourStageBundle_" + name);
        bundle.Stage = PizzaPreparationStages::PreparingStage;
        bundle.PizzaType = recipe.kind;
        // Collects the ids in the order in which IngredientsStageOne is filled, so that the
        // outlines made from it afterwards match the ingredients index by index.
        std::vector<std::string> ids = recipe.ingredients;
        for (const std::string& id : ids) bundle.IngredientsStageOne.push_back(PreparingStages::IngredientTemplate(id));
        for (DoughIngredient flavour : Flavours) {
            const std::string id = engine::TypeRegistry::EnumName(flavour);
            bundle.IngredientsStageOne.push_back(HiddenIngredientTemplate(id));
            ids.push_back(id);
        }
        for (const std::string& id : ids)
            bundle.IngredientsShadowsStageOne.push_back(PreparingStages::OutlineTemplate(id));
        bundle.DoughMixingSoundID = PreparingStages::StirrerSoundId(recipe.stirrer);
        bundle.PreparingStageView = FlavourStageViewTemplate(recipe);
        bundle.PreparingStageSelectionView = FlavourPanelTemplate();
        visualConfig.VisualBundles.emplace_back(&bundle);

        auto& stage = Assets::Make<PizzaGame::Controllers::PreparationStageWithSelection>("FlavourStage_" + name);
        StageCatalog::Add(PizzaPreparationStages::PreparingStage, recipe.kind,
                          engine::Ref<PizzaGame::Controllers::BaseStage>(&stage));
    }
}

}  // namespace

void RegisterDoughStageContent(PizzaGame::Configs::VisualPizzaConfig& visualConfig) {
    // The Classic dough stage is the mark of an earlier run, since RegisterDoughStages adds it.
    // Without this check a second call would append every bundle again.
    if (StageCatalog::Find(PizzaPreparationStages::BasePreparationStage, PizzaKind::Classic)) return;
    RegisterDoughStages(visualConfig);
    // Uses a different stage key from the dough stages, so neither call depends on the other's
    // result.
    RegisterFlavourChoice(visualConfig);
}

}  // namespace Content::DoughStage
