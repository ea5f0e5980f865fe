/*
 * Builds the rating popups on one overlay canvas, after the rate-us rules and the bonus
 * downloader. The popup builders share one pattern: the object is switched off, its component
 * added, the buttons and references filled in, and the object switched on last, so that the
 * component wakes with its fields set. CreatePopup returns a popup that is still switched off, and
 * its caller finishes and wakes it; the gate goes through the same steps by itself. Build hands
 * the review popup its connection-error popup and returns the review popup. AddGift stands apart
 * and decorates a menu icon.
 */
#include "scenes/RatePopups.h"

#include <string>

#include "ContentAssets.h"
#include "Runtime/Rate/RateGiftProvider.h"
#include "engine/scene/Application.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Text.h"
#include "moreappsratebonus/Data/RateBonusJsonDownloader.h"
#include "moreappsratebonus/Data/RateUsBonusVersion.h"
#include "moreappsratebonus/RateUs/StandartRateUsGate.h"
#include "scenes/SceneParts.h"

namespace Content::RatePopups {
namespace {

using namespace MoreAppsRateBonus;
using PizzaGame::Rate::PizzaRateBonusPopupView;
using PizzaGame::Rate::PizzaReviewRateUsBonusPopupView;

// In front of the privacy alert; behind the loading screen.
constexpr int PopupsOrder = 600;

using namespace SceneParts::Palette;
const engine::Color GiftGold{0.98f, 0.75f, 0.15f};

using SceneParts::CreateLabel;
using SceneParts::CreateTextButton;

// The gate writes its sum and answers into rich labels.
engine::RichTextLabel* CreateRichLabel(const std::string& name, engine::Transform* parent, float fontSize,
                                       engine::Color color) {
    auto* label = SceneParts::CreateStretched(name, parent)->AddComponent<engine::RichTextLabel>();
    label->fontSize = fontSize;
    label->color = color;
    // The label covers its whole parent, so with this off pointers hit the image underneath
    // instead of the text.
    label->raycastTarget = false;
    return label;
}

// The button's centre lies 70 units in from the panel's right and top edges. On a 1000 × 620 panel
// that is (430, 240), which leaves a margin of 20 units around the 100-unit button.
engine::Button* CreateCloseButton(engine::Transform* panel, const engine::Vector2& panelSize) {
    return CreateTextButton("CloseButton", panel, {panelSize.x / 2 - 70, panelSize.y / 2 - 70}, {100, 100}, CloseRed,
                            "X");
}

// Call this before CreateCloseButton: on the 900 × 500 panel the two rectangles overlap at the
// corner, and the later sibling is drawn in front.
void CreateMessage(engine::Transform* panel, const std::string& text) {
    engine::Image* message = SceneParts::CreateImage("Message", panel, {0.5f, 0.5f}, {0, 90}, {760, 160}, Panel);
    CreateLabel("MessageText", message->transform(), text, 44, Ink);
}

// A hidden simple popup: a backdrop that blocks touches only while it is up and a
// centred panel, switched off until the first show.
template <class Popup>
Popup* CreatePopup(const std::string& name, engine::Transform* parent, const engine::Vector2& panelSize) {
    engine::GameObject* object = SceneParts::CreateStretched(name, parent);
    engine::GameObject* backdrop = SceneParts::CreateStretched("Backdrop", object->transform());
    backdrop->AddComponent<engine::Image>()->color = Backdrop;
    auto* fade = backdrop->AddComponent<engine::CanvasGroup>();
    fade->alpha = 0.0f;
    // The backdrop covers the whole canvas, so while it is clear it must let touches through to
    // the menu behind.
    fade->blocksRaycasts = false;
    engine::Image* panel = SceneParts::CreateImage("Content", object->transform(), {0.5f, 0.5f}, {0, 0}, panelSize, Panel);
    panel->gameObject()->SetActive(false);
    object->SetActive(false);  // filled in first, woken below
    // The caller must set the buttons and then switch the object on. Even then nothing shows,
    // because the panel is still off and the backdrop is clear.
    auto* popup = object->AddComponent<Popup>();
    // The cast holds because CreateImage makes its object with a RectTransform.
    popup->_content = static_cast<engine::RectTransform*>(panel->transform());
    popup->_fadeScreen = fade;
    return popup;
}

ConnectionErrorPopup* CreateConnectionErrorPopup(engine::Transform* parent) {
    const engine::Vector2 size{900, 500};
    auto* popup = CreatePopup<ConnectionErrorPopup>("ConnectionErrorPopup", parent, size);
    engine::Transform* panel = popup->_content.get();
    CreateMessage(panel, "No internet connection");
    popup->_okButton = CreateTextButton("OkButton", panel, {0, -140}, {300, 120}, ButtonBlue, "OK");
    popup->_closeButton = CreateCloseButton(panel, size);
    popup->gameObject()->SetActive(true);
    return popup;
}

void CreateGiftPopup(engine::Transform* parent) {
    const engine::Vector2 size{1000, 620};
    auto* popup = CreatePopup<PizzaRateBonusPopupView>("RateBonusPopup", parent, size);
    engine::Transform* panel = popup->_content.get();
    CreateMessage(panel, "A present for you! Every pizza is waiting");
    popup->_acceptButton = CreateTextButton("AcceptButton", panel, {0, -160}, {420, 130}, AcceptGreen, "Take it");
    popup->_closeButton = CreateCloseButton(panel, size);
    popup->gameObject()->SetActive(true);
}

PizzaReviewRateUsBonusPopupView* CreateReviewPopup(engine::Transform* parent, ConnectionErrorPopup* connectionError) {
    const engine::Vector2 size{1000, 620};
    auto* popup = CreatePopup<PizzaReviewRateUsBonusPopupView>("ReviewRateUsBonusPopup", parent, size);
    engine::Transform* panel = popup->_content.get();
    CreateMessage(panel, "Well done! Do you like the game?");
    popup->_showRateButton = CreateTextButton("RateButton", panel, {0, -160}, {420, 130}, ButtonBlue, "Rate us");
    popup->_closeButton = CreateCloseButton(panel, size);
    // Set before the popup wakes, like its buttons; this is why the error popup has to be built
    // first.
    popup->_connectionErrorPopup = connectionError;
    popup->gameObject()->SetActive(true);
    return popup;
}

// Does not use CreatePopup: here the canvas group sits on the root and so covers backdrop and
// panel together, while CreatePopup's group covers the backdrop alone.
void CreateRateUsGate(engine::Transform* parent) {
    const engine::Vector2 size{1000, 640};
    engine::GameObject* object = SceneParts::CreateStretched("RateUsGate", parent);
    auto* group = object->AddComponent<engine::CanvasGroup>();
    SceneParts::CreateStretched("Backdrop", object->transform())->AddComponent<engine::Image>()->color = Backdrop;
    engine::Image* panel = SceneParts::CreateImage("Panel", object->transform(), {0.5f, 0.5f}, {0, 0}, size, Panel);
    engine::Image* question = SceneParts::CreateImage("Question", panel->transform(), {0.5f, 0.5f}, {0, 140}, {600, 160}, Panel);
    object->SetActive(false);
    auto* gate = object->AddComponent<StandartRateUsGate>();
    gate->_canvasGroup = group;
    gate->_parentalGatePanel = static_cast<engine::RectTransform*>(panel->transform());
    gate->_equationText = CreateRichLabel("Equation", question->transform(), 96, Ink);
    // Three answers in a row, 240 units apart: x is -240, 0 and 240. With a width of 200 they
    // leave gaps of 40, and the outer edges at ±340 stay inside the 1000-unit panel.
    for (int i = 0; i < 3; ++i) {
        engine::Button* answer = SceneParts::CreateButton("Answer" + std::to_string(i), panel->transform(), {0.5f, 0.5f},
                                                          {(static_cast<float>(i) - 1.0f) * 240.0f, -120}, {200, 180},
                                                          ButtonBlue);
        // CreateTextButton would add a plain Text with a fixed string, so the button is made bare
        // and gets a rich label here.
        CreateRichLabel("Label", answer->transform(), 72, engine::Color::white);
        gate->_answerButtons.emplace_back(answer);
    }
    gate->_closeButtons.emplace_back(CreateCloseButton(panel->transform(), size));
    object->SetActive(true);
}

RateConfiguration& MakeRateConfiguration() {
    auto& configuration = Assets::Make<RateConfiguration>("RateConfiguration");
    // The identifier is read once, here, so it has to be set before the scene is built.
    configuration._rateUrlAndroid = "market://details?id=" + engine::Application::identifier;
    configuration._rateUrlIOS = AppleStoreUrl;
    return configuration;
}

}  // namespace

PizzaReviewRateUsBonusPopupView* Build() {
    RateUs::RegisterConcreteType<RateUsBonusVersion>();
    engine::GameObject* rules = engine::GameObject::Create("RateUs");
    // Kept off while the configuration is assigned, so that the rules do not wake without it.
    rules->SetActive(false);
    rules->AddComponent<RateUsBonusVersion>()->_rateConfiguration = &MakeRateConfiguration();
    rules->SetActive(true);
    engine::GameObject::Create("RateBonusJsonDownloader")->AddComponent<RateBonusJsonDownloader>()->_rateBonusDataConfig =
        &Assets::Make<RateBonusDataConfig>("RateBonusDataConfig");

    engine::GameObject* canvas = SceneParts::CreateOverlayCanvas("RatePopups", PopupsOrder);
    // Later siblings are in front: the gift, the review popup, its error popup, the gate.
    CreateGiftPopup(canvas->transform());
    // Built before the review popup, which needs its pointer, and moved in front of it below. The
    // children go from gift, error, review to gift, review, error, and the gate is then added at
    // the front.
    ConnectionErrorPopup* connectionError = CreateConnectionErrorPopup(canvas->transform());
    PizzaReviewRateUsBonusPopupView* review = CreateReviewPopup(canvas->transform(), connectionError);
    connectionError->transform()->SetAsLastSibling();
    CreateRateUsGate(canvas->transform());
    return review;
}

void AddGift(engine::GameObject& iconRoot, float iconSize) {
    auto* provider = iconRoot.AddComponent<PizzaGame::Rate::RateGiftProvider>();
    // Anchor and pivot are both the top right corner, so the picture sits 10 units inside it. Its
    // side is 35% of the icon's: 70 units on an icon of 200.
    engine::Image* gift = SceneParts::CreateImage("Gift", iconRoot.transform(), {1, 1}, {-10, -10},
                                                  {iconSize * 0.35f, iconSize * 0.35f}, GiftGold);
    gift->raycastTarget = false;
    gift->gameObject()->SetActive(false);
    provider->GiftItem = gift->gameObject();
    // The button's image has alpha 0: it is there to be hit, not seen. It is created after the
    // picture and so lies over it, and unlike the picture it is not switched off here.
    engine::Button* button = SceneParts::CreateButton("GiftButton", iconRoot.transform(), {0.5f, 0.5f}, {0, 0},
                                                      {iconSize, iconSize}, {1, 1, 1, 0});
    provider->GiftButton = button;
}

}  // namespace Content::RatePopups
