/*
 * Builds the menu scene in one pass and registers that builder under the scene's name. Two helpers
 * create the view and the navigation buttons and wire their components; Build then adds the model,
 * the privacy notice and the audio service. The lifetime scope comes last because its fields are
 * filled with pointers to what was built before it. No pizza icon is created here: the list is
 * only a scrolling, snapping container whose width follows its content.
 */
#include "scenes/MenuScene.h"

#include "Runtime/Menu/MenuCameraHolder.h"
#include "Runtime/Menu/MenuLifetimeScope.h"
#include "Runtime/Menu/MenuModel.h"
#include "Runtime/Menu/MenuView.h"
#include "Runtime/Menu/SceneNames.h"
#include "Runtime/Sound/PizzaAudioService.h"
#include "Runtime/Views/BackButton.h"
#include "Runtime/Views/HomeButton.h"
#include "Runtime/Views/SkipButton.h"
#include "audio/PizzaAudio.h"
#include "configs/PizzaGameConfigs.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/HorizontalScrollSnap.h"
#include "engine/ui/ScrollRect.h"
#include "scenes/ParentsArea.h"
#include "scenes/SceneParts.h"

namespace Content::MenuScene {
namespace {

using ::Utils::ScreenAspectType;

constexpr int MenuCanvasOrder = 0;
constexpr int ButtonsCanvasOrder = 100;  // in front of the gameplay's canvases
constexpr float ButtonSize = 160.0f;
constexpr float Margin = 40.0f;

// Half of the canvas width of each screen class (1080 units high) less half an
// icon: the first icon starts centred.
int CentringPadding(float canvasWidth) {
    // The cast drops any fraction. A 4:3 screen at 1080 units high is 1440 wide, so an icon of,
    // say, 400 units would get (1440 - 400) / 2 = 520 on its left and be centred.
    return static_cast<int>((canvasWidth - PizzaConfigs::IconSize) / 2.0f);
}

PizzaGame::Menu::MenuView* BuildMenuView() {
    engine::GameObject* viewObject = engine::GameObject::Create("MenuView");
    auto* view = viewObject->AddComponent<PizzaGame::Menu::MenuView>();
    // Everything visible hangs under this child and not under the view's own object, so switching
    // _root off leaves the MenuView component's object active.
    engine::GameObject* root = engine::GameObject::Create("Menu", viewObject->transform());
    view->_root = root;

    engine::Camera* camera = SceneParts::CreateMainCamera("MenuCamera", root->transform());
    // The holder sits on the camera's own object, below _root, where Build later finds it by
    // searching the children.
    camera->gameObject()->AddComponent<PizzaGame::Menu::MenuCameraHolder>()->_camera = camera;

    engine::GameObject* backdrop = engine::GameObject::Create("MenuBackground", root->transform());
    auto* renderer = backdrop->AddComponent<engine::SpriteRenderer>();
    renderer->SetSprite(engine::Sprite::Create("MenuBackground", {19.2f, 10.8f}));
    renderer->SetColor({0.99f, 0.90f, 0.70f});
    // Far below the default order of 0, so sprites with ordinary orders are drawn over the
    // backdrop.
    renderer->sortingOrder = -100;

    engine::GameObject* canvas = engine::GameObject::Create<engine::RectTransform>("MenuCanvas", root->transform());
    SceneParts::MakeOverlayCanvas(*canvas, MenuCanvasOrder);

    // The list: a horizontal band across the screen's middle.
    engine::GameObject* list = engine::GameObject::Create<engine::RectTransform>("PizzaList", canvas->transform());
    auto* listRect = static_cast<engine::RectTransform*>(list->transform());
    // The anchors span the full width, so a width delta of 0 means as wide as the canvas. Both
    // vertical anchors are at the middle, so the height is exactly ListHeight. With a centred
    // pivot, the offset of -40 puts the 480-unit band between 280 below and 200 above the middle.
    listRect->SetAnchorMin({0.0f, 0.5f});
    listRect->SetAnchorMax({1.0f, 0.5f});
    listRect->SetSizeDelta({0.0f, ListHeight});
    listRect->SetAnchoredPosition({0.0f, -40.0f});
    auto* band = list->AddComponent<engine::Image>();  // catches swipes between the icons
    // White with alpha 0: the band shows nothing but still takes part in touch detection.
    band->color = {1, 1, 1, 0};

    engine::GameObject* content = engine::GameObject::Create<engine::RectTransform>("Content", list->transform());
    auto* contentRect = static_cast<engine::RectTransform*>(content->transform());
    // Anchors and pivot are all at the left edge, so the content grows to the right as icons are
    // added and its first icon does not shift.
    contentRect->SetAnchorMin({0.0f, 0.5f});
    contentRect->SetAnchorMax({0.0f, 0.5f});
    contentRect->SetPivot({0.0f, 0.5f});
    // The width of 0 is only a start value; the size fitter below sets it from the layout.
    contentRect->SetSizeDelta({0.0f, ListHeight});
    contentRect->SetAnchoredPosition({0.0f, 0.0f});
    auto* layout = content->AddComponent<engine::HorizontalLayoutGroup>();
    layout->spacing = IconSpacing;
    layout->childAlignment = engine::TextAnchor::MiddleLeft;
    // The layout only positions the icons. With control and expansion off, they keep the size they
    // bring.
    layout->childControlWidth = false;
    layout->childControlHeight = false;
    layout->childForceExpandWidth = false;
    layout->childForceExpandHeight = false;
    // A start value for the reference width; the view also receives a table of left paddings per
    // screen class further down.
    layout->padding.left = CentringPadding(SceneParts::ReferenceWidth);
    // Uses the widest class. Movement is clamped to the content's ends, so the last icon can reach
    // the centre only if its centre lies at least half a screen from the right end: here 2340 / 2
    // = 1170 units, enough for canvases up to 2340 wide.
    layout->padding.right = CentringPadding(2340.0f);
    content->AddComponent<engine::ContentSizeFitter>()->horizontalFit =
        engine::ContentSizeFitter::FitMode::PreferredSize;

    auto* scroll = list->AddComponent<engine::ScrollRect>();
    scroll->content = contentRect;
    scroll->horizontal = true;
    scroll->vertical = false;
    scroll->movementType = engine::ScrollRect::MovementType::Clamped;
    list->AddComponent<engine::HorizontalScrollSnap>();

    view->_scroll = list->GetComponent<engine::HorizontalScrollSnap>();
    view->_content = contentRect;
    // Canvas widths of the classes' typical screens: 4:3, 3:2, 16:9 and 19.5:9.
    view->_scrollContentLeftPaddings = {
        {ScreenAspectType::VGA, CentringPadding(1440.0f)},
        {ScreenAspectType::VGAPlus, CentringPadding(1620.0f)},
        {ScreenAspectType::HD, CentringPadding(1920.0f)},
        {ScreenAspectType::FullHD, CentringPadding(2340.0f)},
    };
    return view;
}

// Carries the three button components from BuildButtons to Build. The pointers do not own
// anything; the components belong to their scene objects.
struct Buttons {
    ::Views::HomeButton* home = nullptr;
    PizzaGame::Views::SkipButton* skip = nullptr;
    ::Views::BackButton* back = nullptr;
};

Buttons BuildButtons() {
    engine::GameObject* canvas = SceneParts::CreateOverlayCanvas("NavigationButtons", ButtonsCanvasOrder);
    const engine::Vector2 size{ButtonSize, ButtonSize};
    Buttons buttons;

    // Home and back each have a stretched holder with the component and a child that is the real
    // button. Since _root is the child, hiding the button leaves the component's object active.
    engine::GameObject* homeObject = SceneParts::CreateStretched("HomeButton", canvas->transform());
    buttons.home = homeObject->AddComponent<::Views::HomeButton>();
    engine::Button* home =
        SceneParts::CreateButton("Home", homeObject->transform(), {0, 1}, {Margin, -Margin}, size, {0.95f, 0.6f, 0.2f});
    buttons.home->Button = home;
    buttons.home->_root = home->gameObject();

    engine::GameObject* backObject = SceneParts::CreateStretched("BackButton", canvas->transform());
    buttons.back = backObject->AddComponent<::Views::BackButton>();
    // The x offset is 40 * 2 + 160 = 240, which is 200 to the right of home: one button width and
    // one margin.
    engine::Button* back = SceneParts::CreateButton("Back", backObject->transform(), {0, 1},
                                                    {Margin * 2 + ButtonSize, -Margin}, size, {0.5f, 0.7f, 0.9f});
    buttons.back->Button = back;
    buttons.back->_root = back->gameObject();
    back->gameObject()->SetActive(false);  // nothing shows it in the menu

    // Anchored at the bottom right, so the inward offset is negative in x and positive in y.
    // Unlike the other two, this component sits on the button's own object.
    engine::Button* skip =
        SceneParts::CreateButton("SkipButton", canvas->transform(), {1, 0}, {-Margin, Margin}, size, {0.4f, 0.8f, 0.4f});
    buttons.skip = skip->gameObject()->AddComponent<PizzaGame::Views::SkipButton>();
    buttons.skip->Value = skip;
    return buttons;
}

void Build(engine::Scene) {
    engine::GameObject* modelObject = engine::GameObject::Create("MenuModel");
    auto* model = modelObject->AddComponent<PizzaGame::Menu::MenuModel>();

    PizzaGame::Menu::MenuView* view = BuildMenuView();
    Buttons buttons = BuildButtons();
    ParentsArea::CreatePrivacyAlert();  // first run only

    engine::GameObject* audioObject = engine::GameObject::Create("AudioService");
    auto* audio = audioObject->AddComponent<PizzaGame::Sound::PizzaAudioService>();
    audio->SetAudioMixer(PizzaAudio::Mixer());

    engine::GameObject* scopeObject = engine::GameObject::Create("MenuLifetimeScope");
    auto* scope = scopeObject->AddComponent<PizzaGame::Menu::MenuLifetimeScope>();
    scope->_pizzaMenuModel = model;
    // The argument true includes inactive objects, so the camera holder is found even if the
    // view's root is switched off.
    scope->_menuCamera = view->_root->GetComponentInChildren<PizzaGame::Menu::MenuCameraHolder>(true);
    scope->_homeButtonView = buttons.home;
    scope->_skipButtonView = buttons.skip;
    scope->_backButtonView = buttons.back;
    // The scope gets the addresses of the shared configs, not copies, so these assets must outlive
    // it.
    scope->_pizzaMenuConfig = &PizzaConfigs::MenuConfig();
    scope->_soundConfig = &PizzaAudio::Config();
    scope->_soundService = audio;
    scope->_pizzaMenuView = view;
}

}  // namespace

void Register() { engine::SceneManager::RegisterScene(PizzaGame::Menu::SceneNames::PizzaMenu, Build); }

}  // namespace Content::MenuScene
