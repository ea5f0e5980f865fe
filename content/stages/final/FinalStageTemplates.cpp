/*
 * Describes the objects of the final stage in code. The functions at the end return prefabs: a
 * name and a build lambda that captures what it needs by value, so nothing exists until the lambda
 * runs on a root object. It then puts a component on that root, hangs the children under it and
 * stores pointers to them in the component's fields, through which the view later moves, shows and
 * hides the parts. Such a build can also run on the root of another template, which then adds to
 * it or replaces some fields.
 */
#include "stages/final/FinalStageTemplates.h"

#include <vector>

#include "Runtime/Views/FinalStage/CanvasForBakeButton.h"
#include "Runtime/Views/FinalStage/DragItem.h"
#include "Runtime/Views/FinalStage/Ingredient.h"
#include "Runtime/Views/FinalStage/PizzaTap.h"
#include "Runtime/Views/FinalStage/ArcticFinalStageView.h"
#include "Runtime/Views/FinalStage/ViewFinalStage.h"
#include "Runtime/Views/FinalStage/VisualizationViewFinalStage.h"
#include "Runtime/Views/IngredientMultitouch.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "scenes/SceneParts.h"
#include "stages/final/FinalStageContent.h"

namespace Content::FinalStage::Templates {
namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;
using PizzaGame::Configs::PizzaKind;
using PizzaGame::Configs::PizzaShape;
namespace Views = PizzaGame::Views::FinalStage;
using SceneParts::AddSprite;
// Mostly makes empty markers: the view stores their transforms as the places where something rests
// or moves to.
constexpr auto CreatePoint = SceneParts::CreateChild;

// Draw order (the backdrop is at -100).
constexpr int ShovelOrder = 5;
// Above the shovel (5), so that the pizza covers it. The raw and the baked picture share this
// order, and only the raw one starts active.
constexpr int PizzaOrder = 10;
constexpr int CutLinesOrder = 39;  // over the placed decor (38)
// One above the cut lines, so that crumbs cover a line they lie on.
constexpr int BiteOrder = 40;
constexpr int ButtonCanvasOrder = 90;  // under the navigation buttons (100)
// With this scale a panel 260 units wide is 2.6 world units wide, and a pizza 6 world units across
// needs a canvas of 600 units.
constexpr float WorldPerCanvasUnit = 0.01f;
constexpr float PieceSize = 0.8f;  // world units
constexpr float BiteSize = 1.1f;

// The cast is not checked. It holds for objects made with Create<RectTransform> or from a prefab
// that was given MakeTransform<RectTransform>; on an object with another transform type it is
// undefined behaviour.
RectTransform* RectOf(GameObject* object) { return static_cast<RectTransform*>(object->transform()); }

// A rectangle child at `position` (canvas units, from the parent's centre).
RectTransform* CreateRect(const std::string& name, engine::Transform* parent, const Vector2& position,
                          const Vector2& size) {
    RectTransform* rect = RectOf(GameObject::Create<RectTransform>(name, parent));
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
}

// A placeholder tint per topping name, so that a front end can tell them apart.
engine::Color TintOf(const std::string& name) {
    // FNV-1a over the bytes of the name, in unsigned arithmetic, which wraps around by definition.
    // The same name gives the same tint on every run, and this keeps a topping's button and its
    // decor pieces in one colour. The cast to unsigned char stops a negative char from spreading
    // its sign into the upper bits.
    unsigned hash = 2166136261u;
    for (char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    // One byte of the hash per channel: 0 gives 0.35 and 255 gives 0.35 + 0.6375 = 0.9875, so a
    // tint is never close to black and never passes 1. The top byte is not used, so two hashes
    // that differ only there give the same tint.
    auto channel = [&](int shift) { return 0.35f + static_cast<float>((hash >> shift) & 0xFF) / 400.0f; };
    return {channel(0), channel(8), channel(16)};
}

// What CreatePanel hands back for the view's fields. The pointers lead into the object tree; the
// struct owns nothing.
struct Panel {
    RectTransform* panel;
    RectTransform* spawnRoot;
    PizzaGame::Extesion::IngredientMultitouch* scrollView;
};

// A vertical scroll view of topping buttons, waiting off screen.
Panel CreatePanel(const std::string& name, engine::Transform* canvas, Views::ViewFinalStage* view) {
    // Both panels start at the hidden point. With the centre at 1260 and half a width of 130, the
    // left edge is at 1130 canvas units, 11.3 in the world, beyond the camera's 9.6.
    engine::Image* backdrop =
        SceneParts::CreateImage(name, canvas, {0.5f, 0.5f}, {HiddenPanelX, 0.0f}, {PanelWidth, PanelHeight},
                                {0.98f, 0.93f, 0.82f, 0.9f});
    RectTransform* panel = backdrop->rectTransform();

    // The parent of the buttons is stretched along the panel's top edge and has its pivot there. A
    // size delta of 0 gives it the panel's full width and no height; made taller, it grows
    // downward, so the first button keeps its distance from the top.
    RectTransform* spawnRoot = RectOf(GameObject::Create<RectTransform>(name + "Buttons", panel));
    spawnRoot->SetAnchorMin({0.0f, 1.0f});
    spawnRoot->SetAnchorMax({1.0f, 1.0f});
    spawnRoot->SetPivot({0.5f, 1.0f});
    spawnRoot->SetSizeDelta({0.0f, 0.0f});
    spawnRoot->SetAnchoredPosition({0.0f, 0.0f});
    auto* layout = spawnRoot->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
    layout->padding.top = BorderOffsets;
    layout->padding.bottom = BorderOffsets;
    layout->spacing = ItemSpace;
    layout->childAlignment = engine::TextAnchor::UpperCenter;
    // The layout places the buttons without resizing them, but counts their scale: 50 units at
    // scale 3 take up 150. The first centre is then 30 + 75 = 105 below the top edge and the next
    // ones 180 apart. Without childScaleHeight the step would be 50 + 30 = 80, and the enlarged
    // buttons would overlap.
    layout->childControlWidth = false;
    layout->childControlHeight = false;
    layout->childForceExpandWidth = false;
    layout->childForceExpandHeight = false;
    layout->childScaleWidth = true;
    layout->childScaleHeight = true;

    auto* scroll = panel->gameObject()->AddComponent<PizzaGame::Extesion::IngredientMultitouch>();
    scroll->content = spawnRoot;
    scroll->horizontal = false;
    scroll->vertical = true;
    // The scene binding: a panel that scrolls tells the view.
    engine::Ref<Views::ViewFinalStage> target(view);
    // The scroll position is ignored; the view learns only that the panel scrolled. The Ref is
    // tested on each call, so the event does nothing once it is empty.
    scroll->onValueChanged.AddPersistentListener([target](Vector2) {
        if (target) target->OnScrolling();
    });
    return {panel, spawnRoot, scroll};
}

// The end canvas: a camera canvas with the back and screenshot buttons, hidden
// until the pizza is served.
Views::VisualizationViewFinalStage* CreateEndCanvas(engine::Transform* parent) {
    GameObject* object = GameObject::Create<RectTransform>("EndCanvas", parent);
    auto* canvas = object->AddComponent<engine::Canvas>();
    canvas->renderMode = engine::RenderMode::ScreenSpaceCamera;
    canvas->planeDistance = 5.0f;
    canvas->sortingOrder = ButtonCanvasOrder;
    auto* scaler = object->AddComponent<engine::CanvasScaler>();
    scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {SceneParts::ReferenceWidth, SceneParts::ReferenceHeight};
    scaler->matchWidthOrHeight = 1.0f;
    object->AddComponent<engine::GraphicRaycaster>();

    auto* end = object->AddComponent<Views::VisualizationViewFinalStage>();
    end->_endGameCanvas = canvas;
    // Measured from the bottom left corner, a margin of 40 plus half of 160 puts the centre at
    // (120, 120). The screenshot button beside it has its centre at (320, 120).
    end->BackButton = SceneParts::CreateButton("BackToMenuButton", object->transform(), {0.0f, 0.0f}, {40.0f, 40.0f},
                                               {160.0f, 160.0f}, {0.35f, 0.65f, 0.95f});
    end->_takeScreenShotButton = SceneParts::CreateButton("ScreenshotButton", object->transform(), {0.0f, 0.0f},
                                                          {240.0f, 40.0f}, {160.0f, 160.0f}, {0.85f, 0.85f, 0.85f});
    end->_pizzaMaskTransform = CreatePoint("PizzaMask", object->transform(), Vector3::zero)->transform();
    end->_pizzaEndGamePoint = CreatePoint("PizzaEndPoint", object->transform(), Vector3::zero)->transform();
    // The whole object is switched off, not just its Canvas component, so showing the end canvas
    // means activating this object.
    object->SetActive(false);
    return end;
}

// Fills `root` with the complete stage view. The view component comes first because the scroll
// listeners of both panels hold a reference to it. The ice cream's template runs this same build
// and then looks up the ArcticFinalStageView on the root, so it depends on the Arctic branch
// below.
void BuildStageView(GameObject& root, PizzaKind kind) {
    const std::string name = engine::TypeRegistry::EnumName(kind);
    // The ice cream's view adds its waffle, bowl and spoon (its points come from the ice-cream content).
    Views::ViewFinalStage* view = kind == PizzaKind::Arctic ? root.AddComponent<Views::ArcticFinalStageView>()
                                                            : root.AddComponent<Views::ViewFinalStage>();

    // The panels live on a world canvas: 1 canvas unit is 0.01 world units, so
    // their rectangles are seen by the gameplay camera like everything else.
    GameObject* canvasObject = GameObject::Create<RectTransform>("ToppingPanels", root.transform());
    RectTransform* canvasRect = RectOf(canvasObject);
    // 1920 × 1080 units at a scale of 0.01 cover 19.2 × 10.8 world units, just what the camera
    // shows. One canvas unit is therefore one pixel of the reference screen, counted from its
    // centre.
    canvasRect->SetSizeDelta({SceneParts::ReferenceWidth, SceneParts::ReferenceHeight});
    canvasRect->SetLocalScale(Vector3(WorldPerCanvasUnit, WorldPerCanvasUnit, WorldPerCanvasUnit));
    canvasRect->SetLocalPosition(Vector3::zero);
    auto* canvas = canvasObject->AddComponent<engine::Canvas>();
    canvas->renderMode = engine::RenderMode::WorldSpace;
    canvasObject->AddComponent<engine::GraphicRaycaster>();

    // Markers without a size for the two places of a panel's centre. They have the same parent as
    // the panels, so their anchored positions can be used for a panel as they are.
    view->_showPanelPoint = CreateRect("ShowPanelPoint", canvasRect, {PanelX, 0.0f}, {0.0f, 0.0f});
    view->_hidePanelPoint = CreateRect("HidePanelPoint", canvasRect, {HiddenPanelX, 0.0f}, {0.0f, 0.0f});
    Panel first = CreatePanel("FirstToppingPanel", canvasRect, view);
    Panel second = CreatePanel("SecondToppingPanel", canvasRect, view);
    view->_scrollBarPanel = first.panel;
    view->_spawnRoot = first.spawnRoot;
    view->_scrollView = first.scrollView;
    view->_secondScrollBarPanel = second.panel;
    view->_secondSpawnRoot = second.spawnRoot;
    view->_secondScrollView = second.scrollView;
    // The view gets the numbers that the layout group in CreatePanel uses, from the same
    // constants. Change the constants, not these lines, or the view and the layout disagree about
    // where the buttons are.
    view->_borderOffsets = static_cast<float>(BorderOffsets);
    view->_itemSpace = ItemSpace;
    // The side of a button before scaling, 50, not the 150 it covers on the panel.
    view->_itemScale = ButtonSize;

    // The pizza holder carries the pizza (and the shovel under it) into the oven.
    GameObject* holder = CreatePoint("PizzaHolder", root.transform(), DecoratedPizzaPosition);
    // There are two levels: the holder is moved as a whole, while PizzaRoot can shift the pizza
    // inside it without taking the shovel along.
    view->_pizzaTransform = holder->transform();
    view->_pizzaRoot = CreatePoint("PizzaRoot", holder->transform(), Vector3::zero)->transform();
    // Counted from the holder at x -1.5, this is (0, -8) in the world, the same spot as ShovelRest
    // below, so the shovel starts at rest.
    GameObject* shovel = CreatePoint("Shovel", holder->transform(), {1.5f, -8.0f, 0.0f});
    AddSprite(*shovel, "Shovel", {6.8f, 7.5f}, ShovelOrder, {0.72f, 0.52f, 0.32f});
    auto* mask = shovel->AddComponent<engine::SpriteMask>();
    mask->SetSprite(engine::Sprite::Create("ShovelMask", {6.8f, 1.0f}));
    view->_pizzaShovel = shovel->transform();
    view->_shovelMask = mask;
    // Both shovel points hang from the root and not from the holder, so they stay in place when
    // the holder moves. They share x 0, which makes the way between them a straight vertical one.
    view->_shovelBelowPizzaPosition = CreatePoint("ShovelUnderPizza", root.transform(), {0.0f, -0.6f, 0.0f})->transform();
    view->_shovelHidePosition = CreatePoint("ShovelRest", root.transform(), {0.0f, -8.0f, 0.0f})->transform();
    // Served at the origin, the pizza sits 1.5 right of its holder: the holder's
    // oven point puts the pizza into the oven's mouth, at (0, 1.2).
    view->_bakePoint = CreatePoint("OvenPoint", root.transform(), {-1.5f, 1.2f, 0.0f})->transform();

    view->_visualizationView = CreateEndCanvas(root.transform());
    root.name = "FinalStageView_" + name;
}

// Builds the next and bake buttons and the end panel. The canvas is the same for every pizza kind;
// the kind appears only in the prefab's name.
void BuildButtonCanvas(GameObject& root) {
    SceneParts::MakeOverlayCanvas(root, ButtonCanvasOrder);
    auto* canvas = root.AddComponent<Views::CanvasForBakeButton>();
    // MakeOverlayCanvas has to run before this, since the canvas looked up here is the one it sets
    // up on the root.
    canvas->_canvas = root.GetComponent<engine::Canvas>();
    // The next and the bake button share one place: x 960 - 150 = 810 and y 40 + 80 = 120. They
    // cover each other, so they have to be shown in turn.
    canvas->_nextButton = SceneParts::CreateButton("NextButton", root.transform(), {0.5f, 0.0f}, {-150.0f, 40.0f},
                                                   {160.0f, 160.0f}, {0.40f, 0.80f, 0.40f});
    canvas->_bakeButton = SceneParts::CreateButton("BakeButton", root.transform(), {0.5f, 0.0f}, {-150.0f, 40.0f},
                                                   {160.0f, 160.0f}, {0.95f, 0.45f, 0.20f});

    GameObject* panelObject = SceneParts::CreateStretched("EndGamePanel", root.transform());
    auto* panel = panelObject->AddComponent<engine::Image>();
    // Fully transparent at the start, so the panel can fade in from nothing after it is activated.
    panel->color = engine::Color(0.0f, 0.0f, 0.0f, 0.0f);
    // The backdrop only dims the table: the end canvas's back button under it
    // stays within reach.
    panel->raycastTarget = false;
    canvas->_endGamePanel = panel;
    // Both buttons are children of the panel and appear and vanish with it. From the screen's
    // centre (960, 540) their offsets lead to (740, 240) and (1180, 240).
    canvas->_repeatButton = SceneParts::CreateButton("RepeatButton", panelObject->transform(), {0.5f, 0.5f},
                                                     {-220.0f, -300.0f}, {200.0f, 200.0f}, {0.95f, 0.80f, 0.25f});
    canvas->_nextLevelButton = SceneParts::CreateButton("NextLevelButton", panelObject->transform(), {0.5f, 0.5f},
                                                        {220.0f, -300.0f}, {200.0f, 200.0f}, {0.40f, 0.80f, 0.40f});
    panelObject->SetActive(false);
    canvas->_fadeDuration = 0.5f;
    canvas->_scaleDuration = 0.3f;
    canvas->_scaleRatio = 0.3f;
}

// The decor collider of a shape (the tap collider is the same outline).
engine::Collider2D* AddOutline(GameObject& root, PizzaShape shape) {
    // The box is 5.4 on a side, so a rim of 0.3 all around the 6 unit picture lies outside the
    // collider.
    if (shape == PizzaShape::Square) {
        auto* box = root.AddComponent<engine::BoxCollider2D>();
        box->size = {2.0f * PizzaRadius * 0.9f, 2.0f * PizzaRadius * 0.9f};
        return box;
    }
    // Every shape except the square comes here, and so would a new one. The pumpkin gets a radius
    // of 2.79, the others the full 3.
    auto* circle = root.AddComponent<engine::CircleCollider2D>();
    circle->radius = shape == PizzaShape::Pumpkin ? PizzaRadius * 0.93f : PizzaRadius;
    return circle;
}

// Gives `root` two colliders, the raw and the baked picture and two forms of the cut lines; of
// these children only the raw picture starts active. PizzaTap holds them all and can switch from
// one state to the next without creating anything. The waffle of the ice cream is built on top of
// this and takes its collider from the PizzaTap.
void BuildPizza(GameObject& root, PizzaKind kind, PizzaShape shape) {
    const std::string name = engine::TypeRegistry::EnumName(kind) + "_" + engine::TypeRegistry::EnumName(shape);
    auto* pizza = root.AddComponent<Views::PizzaTap>();
    const Vector2 size{2.0f * PizzaRadius, 2.0f * PizzaRadius};

    // Decor lands while the pizza is decorated; bites come later.
    pizza->_pizzaCollider = AddOutline(root, shape);
    // A second collider with the same outline, so that decorating and biting can be switched on
    // and off separately. It starts disabled, which leaves only the decor collider active at
    // first.
    engine::Collider2D* tap = AddOutline(root, shape);
    tap->SetEnabled(false);
    pizza->_tapCollider = tap;

    GameObject* raw = GameObject::Create("RawPizza", root.transform());
    AddSprite(*raw, "Pizza_" + name + "_Raw", size, PizzaOrder, {1.0f, 0.85f, 0.55f});
    pizza->_defaultPizzaSceneObject = raw;
    // It has the place, size and order of the raw picture, so the raw one has to be hidden when
    // this one is shown.
    GameObject* baked = GameObject::Create("BakedPizza", root.transform());
    AddSprite(*baked, "Pizza_" + name + "_Baked", size, PizzaOrder, {0.90f, 0.62f, 0.30f});
    baked->SetActive(false);
    pizza->_bakePizzaSceneObject = baked;

    // The cut lines are drawn on a world canvas of the pizza's size (no raycaster:
    // they never take a touch), one line per slice border, each filled in turn.
    GameObject* lines = GameObject::Create<RectTransform>("CutLinesDrawn", root.transform());
    RectTransform* linesRect = RectOf(lines);
    linesRect->SetSizeDelta({size.x * 100.0f, size.y * 100.0f});
    linesRect->SetLocalScale(Vector3(WorldPerCanvasUnit, WorldPerCanvasUnit, WorldPerCanvasUnit));
    lines->AddComponent<engine::Canvas>()->renderMode = engine::RenderMode::WorldSpace;
    // Four lines across the full width, at 0, 45, 90 and 135 degrees, make eight slices. Each is
    // 600 × 12 canvas units, or 6 × 0.12 in the world, and the list keeps them in the order of
    // their angles.
    for (int i = 0; i < CutLineCount; ++i) {
        engine::Image* line = SceneParts::CreateImage("CutLine" + std::to_string(i + 1), lines->transform(),
                                                      {0.5f, 0.5f}, {0.0f, 0.0f}, {size.x * 100.0f, 12.0f},
                                                      {0.55f, 0.35f, 0.15f});
        // The fill runs along the line's own length, whichever way the line is turned. At 0
        // nothing of it shows, even while its parent is active; raising the amount to 1 draws it
        // from end to end.
        line->type = engine::Image::Type::Filled;
        line->fillMethod = engine::Image::FillMethod::Horizontal;
        line->SetFillAmount(0.0f);
        line->raycastTarget = false;
        line->rectTransform()->SetLocalEulerAngles({0.0f, 0.0f, 45.0f * static_cast<float>(i)});
        pizza->_cutUIVisualization.emplace_back(line);
    }
    lines->SetActive(false);
    pizza->_cutUIRoot = lines;
    GameObject* cut = GameObject::Create("CutLines", root.transform());
    AddSprite(*cut, "Pizza_" + name + "_CutLines", size, CutLinesOrder, {0.55f, 0.35f, 0.15f});
    cut->SetActive(false);
    pizza->_cutSpriteVisualization = cut;
}

engine::Prefab DecorPiece(const std::string& topping, int variant) {
    const std::string name = "Decor_" + topping + "_" + std::to_string(variant);
    return engine::Prefab(name, [name, topping, variant](GameObject& root) {
        auto* piece = root.AddComponent<Views::Ingredient>();
        const float scale = variant == 1 ? 1.0f : 0.85f;
        // Order 0 is below the pizza's 10, so a piece needs a higher order to be seen on the
        // pizza, and one below 39 to stay under the cut lines.
        AddSprite(root, name, {PieceSize * scale, PieceSize * scale}, 0, TintOf(topping));
        piece->SetIngredients();
    });
}

}  // namespace

// The kind is copied into the lambda, so the prefab can be kept and built long after this call has
// returned.
engine::Prefab StageView(PizzaKind kind) {
    return engine::Prefab("FinalStageView_" + engine::TypeRegistry::EnumName(kind),
                          [kind](GameObject& root) { BuildStageView(root, kind); });
}

// The third argument gives the root a RectTransform, which a canvas with anchored buttons needs;
// the stage view and the pizza do without it.
engine::Prefab ButtonCanvas(PizzaKind kind) {
    return engine::Prefab("FinalStageButtons_" + engine::TypeRegistry::EnumName(kind),
                          [](GameObject& root) { BuildButtonCanvas(root); },
                          engine::MakeTransform<RectTransform>());
}

// The kind changes only the names of the object's pictures, while the shape also decides the
// collider.
engine::Prefab Pizza(PizzaKind kind, PizzaShape shape) {
    return engine::Prefab(
        "Pizza_" + engine::TypeRegistry::EnumName(kind) + "_" + engine::TypeRegistry::EnumName(shape),
        [kind, shape](GameObject& root) { BuildPizza(root, kind, shape); });
}

engine::Prefab ToppingButton(const std::string& topping) {
    // Both pieces are made once per topping and copied into the lambda, so all buttons built from
    // this prefab offer the same two.
    std::vector<engine::Prefab> pieces = {DecorPiece(topping, 1), DecorPiece(topping, 2)};
    return engine::Prefab(
        "Topping_" + topping,
        [topping, pieces](GameObject& root) {
            // RectOf is valid here because the prefab is given a RectTransform for its root below.
            RectOf(&root)->SetSizeDelta({ButtonSize, ButtonSize});
            auto* button = root.AddComponent<Views::DragItem>();
            engine::Image* picture = SceneParts::CreateImage("Picture", root.transform(), {0.5f, 0.5f}, {0.0f, 0.0f},
                                                             {ButtonSize, ButtonSize}, TintOf(topping));
            button->_referenceImage = picture;
            button->_dragItemReference = pieces;
        },
        engine::MakeTransform<RectTransform>());
}

// Bites are counted from 1: the marks 1, 2 and 3 are turned by 0, 120 and 240 degrees, and a
// fourth would be turned like the first.
engine::Prefab Bite(int index) {
    const std::string name = "Bite_" + std::to_string(index);
    return engine::Prefab(name, [name, index](GameObject& root) {
        // Each bite mark comes turned its own way; the mask cuts it out of the pizza.
        root.transform()->SetLocalEulerAngles({0.0f, 0.0f, 120.0f * static_cast<float>(index - 1)});
        auto* mask = root.AddComponent<engine::SpriteMask>();
        mask->SetSprite(engine::Sprite::Create(name, {BiteSize, BiteSize}));
        // As a child of the mask the crumbs turn with it, and at 0.99 across they stay within its
        // 1.1.
        GameObject* crumbs = GameObject::Create("Crumbs", root.transform());
        AddSprite(*crumbs, name + "_Crumbs", {BiteSize * 0.9f, BiteSize * 0.9f}, BiteOrder, {0.85f, 0.6f, 0.3f});
    });
}

}  // namespace Content::FinalStage::Templates
