/*
 * Builds two separate pieces of interface: the parents' area under a given root, and the privacy
 * notice on its own canvas. The area's screens come hidden from one template function. Its corner
 * button shows the gate, the gate points to the parents' screen, and that screen points to the
 * language popup and the connection error screen. Screens are created in front-to-back order of
 * need and linked afterwards, and the tap sound is added once all buttons exist. Click handlers
 * capture raw pointers to components in the same object tree as their buttons.
 */
#include "scenes/ParentsArea.h"

#include <string>
#include <vector>

#include "ContentAssets.h"
#include "ParentalZone/Runtime/AudioPlayer.h"
#include "ParentalZone/Runtime/ClickDispatcher.h"
#include "ParentalZone/Runtime/ForParentScreen.h"
#include "ParentalZone/Runtime/ForParentsParentGateScreen.h"
#include "ParentalZone/Runtime/LanguageChanger.h"
#include "PrivacyPolicy/PrivacyPolicyAlert.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/TypeRegistry.h"
#include "engine/localization/LocalizationManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "scenes/SceneParts.h"
#include "utility-library/Mail/MailConfiguration.h"

namespace Content::ParentsArea {
namespace {

using namespace PizzaGame::ParentalZone;

// In front of the menu, the parents' area and the navigation buttons; behind the loading screen.
constexpr int PrivacyAlertOrder = 500;
// The gate's colour list has four entries as well; keep the two in step when this number changes.
constexpr int AnswerSlots = 4;

using namespace SceneParts::Palette;

engine::Text* CreateLabel(const std::string& name, engine::Transform* parent, const std::string& text, int fontSize,
                          engine::Color color = Ink) {
    return SceneParts::CreateLabel(name, parent, text, fontSize, color);
}

using SceneParts::CreateTextButton;

// Gives the caller the screen's outer object and its panel. Both belong to the scene, so nothing
// here needs to be freed.
struct ScreenParts {
    engine::GameObject* object;
    engine::RectTransform* content;
};

// A hidden screen: a backdrop that catches every touch and a centred panel at
// its hidden place.
template <class Screen>
ScreenParts CreateScreen(const std::string& name, engine::Transform* parent, const engine::Vector2& panelSize) {
    // Screen can be any component type with _content, _fadeScreen and _hidePosition members; a
    // type without them fails to compile.
    engine::GameObject* object = SceneParts::CreateStretched(name, parent);
    // Created before the panel, so it lies behind it as the earlier sibling.
    engine::GameObject* backdrop = SceneParts::CreateStretched("Backdrop", object->transform());
    backdrop->AddComponent<engine::Image>()->color = Backdrop;
    // The group sits on the backdrop alone, so its alpha fades the backdrop without touching the
    // panel. It starts at 0, matching the hidden state.
    auto* fade = backdrop->AddComponent<engine::CanvasGroup>();
    fade->alpha = 0.0f;
    engine::Image* panel = SceneParts::CreateImage("Content", object->transform(), {0.5f, 0.5f}, {0, 0}, panelSize, Panel);
    auto* content = static_cast<engine::RectTransform*>(panel->transform());
    auto* screen = object->AddComponent<Screen>();
    screen->_content = content;
    screen->_fadeScreen = fade;
    // The hidden place is read from the component, so the component has to be added before the
    // panel can be moved there.
    content->SetLocalPosition(screen->_hidePosition);
    // Switched off only after the fields are set, so callers receive an inactive but fully linked
    // screen and can still add children to it.
    object->SetActive(false);
    return {object, content};
}

// Puts the button in the panel's top right corner. For a 1000 by 640 panel the offset is (430,
// 250), which leaves a centred 100-unit button 20 units from both edges. No click handler is
// attached: the gate and the popup add their own, and the parents' screen stores the pointer.
engine::Button* AddCloseButton(const ScreenParts& parts, const engine::Vector2& panelSize) {
    engine::Button* close = CreateTextButton("CloseButton", parts.content, {panelSize.x / 2 - 70, panelSize.y / 2 - 70},
                                             {100, 100}, CloseRed, "X");
    return close;
}

ForParentsParentGateScreen* CreateGate(engine::Transform* parent) {
    const engine::Vector2 size{1000, 640};
    ScreenParts parts = CreateScreen<ForParentsParentGateScreen>("ForParentsGate", parent, size);
    auto* gate = parts.object->GetComponent<ForParentsParentGateScreen>();
    gate->_answerColors = {{251 / 255.0f, 181 / 255.0f, 0, 1}, {1, 126 / 255.0f, 0, 1},
                           {0.55f, 0.80f, 0.25f, 1}, {0.30f, 0.70f, 0.95f, 1}};
    // The view sits on the panel's object, while the gate component sits on the outer screen
    // object.
    auto* view = parts.content->gameObject()->AddComponent<ParentGateView>();
    engine::Image* question = SceneParts::CreateImage("Question", parts.content, {0.5f, 0.5f}, {0, 140}, {600, 160}, Panel);
    view->_questionText = CreateLabel("QuestionText", question->transform(), "", 96);
    for (int i = 0; i < AnswerSlots; ++i) {
        // Spreads the slots evenly around the centre: with four slots the factors -1.5, -0.5, 0.5
        // and 1.5 give x = -330, -110, 110 and 330. Buttons 180 wide then have gaps of 40.
        const float x = (static_cast<float>(i) - (AnswerSlots - 1) / 2.0f) * 220.0f;
        engine::Button* answer = SceneParts::CreateButton("Answer" + std::to_string(i), parts.content, {0.5f, 0.5f},
                                                          {x, -120}, {180, 180}, ButtonBlue);
        engine::Text* label = CreateLabel("Label", answer->transform(), "", 72, engine::Color::white);
        // Image and text are appended in the same pass, so one index means the same button in both
        // lists.
        view->_answerImages.emplace_back(answer->GetComponent<engine::Image>());
        view->_answerTexts.emplace_back(label);
        // Each handler captures its own label pointer by value. The label itself is passed and not
        // its text, which is still empty at this point.
        answer->onClick.AddPersistentListener([gate, label] { gate->CheckAnswer(label); });
    }
    gate->_view = view;
    AddCloseButton(parts, size)->onClick.AddPersistentListener([gate] { gate->Hide(); });
    return gate;
}

LanguageChanger* CreateLanguagePopup(engine::Transform* parent) {
    const std::vector<std::string> languages = engine::LocalizationManager::GetAllLanguages();
    const float rowHeight = 90.0f;
    // The panel grows with the number of languages: five give 200 + 5 * 90 = 650 units.
    const engine::Vector2 size{700, 200 + rowHeight * static_cast<float>(languages.size())};
    ScreenParts parts = CreateScreen<LanguageChanger>("LanguagePopup", parent, size);
    auto* popup = parts.object->GetComponent<LanguageChanger>();
    popup->_selectedColor = {0.95f, 0.55f, 0.10f, 1};
    popup->_deSelectedColor = {0.85f, 0.85f, 0.85f, 1};
    popup->_deSelectedTextColor = Ink;
    for (std::size_t i = 0; i < languages.size(); ++i) {
        LanguageParam row;
        // On success the parsed code is already stored in the row. A name that does not parse gets
        // no button, but its place in the column stays reserved because the height and y both
        // count the full list.
        if (!engine::TypeRegistry::TryParseEnum(languages[i], row._languageCode)) continue;  // not offered
        row._languageTerm = "Languages/" + languages[i];
        // Rows run downwards from 110 below the top edge. In a 650-unit panel the first is at 325
        // - 110 = 215, the next at 125, then 35. Buttons 76 high leave 14 units between rows.
        const float y = size.y / 2 - 110 - rowHeight * static_cast<float>(i);
        engine::Button* button =
            SceneParts::CreateButton(languages[i] + "Button", parts.content, {0.5f, 0.5f}, {0, y}, {560, 76}, Panel);
        row._languageButton = button;
        row._languageImage = button->GetComponent<engine::Image>();
        row._languageText = CreateLabel("Label", button->transform(), languages[i], 44);
        // The row is added only now because the list stores a copy; pointers set on the local row
        // afterwards would be lost.
        popup->_languageParameters.push_back(row);
    }
    AddCloseButton(parts, size)->onClick.AddPersistentListener([popup] { popup->Hide(); });
    return popup;
}

OstrelCore::Utils::Mail::MailConfiguration& MakeMailConfiguration() {
    auto& mail = Assets::Make<OstrelCore::Utils::Mail::MailConfiguration>("SupportMail");
    mail._email = SupportMailbox;
    mail._nameApp = "Mail/AppName";
    mail._nameOfAppText = "Mail/AppNameLabel";
    mail._versionAppText = "Mail/VersionLabel";
    return mail;
}

// Creates the controls and stores them in the screen's fields. No click handler is attached here,
// not even for the close button. The two popups it refers to are linked later, in Build.
ForParentScreen* CreateForParentsScreen(engine::Transform* parent) {
    const engine::Vector2 size{1200, 820};
    ScreenParts parts = CreateScreen<ForParentScreen>("ForParentsScreen", parent, size);
    auto* screen = parts.object->GetComponent<ForParentScreen>();
    screen->_privacyPolicyUrl = PrivacyPolicyUrl;
    screen->_termsOfUseUrl = TermsOfUseUrl;
    // Only the address is kept, so the configuration asset has to live at least as long as the
    // screen.
    screen->_mailConfiguration = &MakeMailConfiguration();
    screen->_versionTerm = "Parents/Version";
    const engine::Vector2 buttonSize{460, 120};
    // The buttons form two columns at x = -250 and 250; at 460 wide they leave 40 units between
    // them. Rows are 160 apart and 120 high, which gives the same gap of 40 vertically.
    screen->_rateUsButton = CreateTextButton("RateUsButton", parts.content, {-250, 200}, buttonSize, ButtonBlue, "Store");
    screen->_contactUsButton =
        CreateTextButton("ContactUsButton", parts.content, {250, 200}, buttonSize, ButtonBlue, "Contact");
    screen->_privacyPolicyButton =
        CreateTextButton("PrivacyPolicyButton", parts.content, {-250, 40}, buttonSize, ButtonBlue, "Privacy");
    screen->_termsOfUseButton =
        CreateTextButton("TermsOfUseButton", parts.content, {250, 40}, buttonSize, ButtonBlue, "Terms");
    screen->_languageButton =
        CreateTextButton("LanguageButton", parts.content, {0, -120}, buttonSize, ButtonBlue, "Language");
    screen->_closeButton = AddCloseButton(parts, size);
    engine::Image* versionLine = SceneParts::CreateImage("Version", parts.content, {0.5f, 0.5f}, {0, -300}, {800, 80}, Panel);
    screen->_version = CreateLabel("VersionText", versionLine->transform(), "", 36);
    return screen;
}

// Call this after the screens are built: the dispatcher looks for buttons among the children at
// the moment of the call.
void AddTapSound(engine::GameObject& zoneRoot) {
    // The audio source goes on the same object before the player, so it is already there when the
    // player is added.
    zoneRoot.AddComponent<engine::AudioSource>();
    auto* player = zoneRoot.AddComponent<AudioPlayer>();
    player->_tapSound = Assets::Keep(engine::AudioClip::OfLength("ParentsTap", 0.15f));
    auto* dispatcher = zoneRoot.AddComponent<ClickDispatcher>();
    dispatcher->FindButtonsInChildren();
}

}  // namespace

// Uses the plain DefaultScreen type, since this screen needs only showing and hiding. It is
// returned hidden; its OK button hides it again.
DefaultScreen* CreateConnectionErrorScreen(engine::Transform* parent) {
    const engine::Vector2 size{900, 500};
    ScreenParts parts = CreateScreen<DefaultScreen>("ConnectionErrorScreen", parent, size);
    auto* screen = parts.object->GetComponent<DefaultScreen>();
    engine::Image* message = SceneParts::CreateImage("Message", parts.content, {0.5f, 0.5f}, {0, 80}, {760, 160}, Panel);
    CreateLabel("MessageText", message->transform(), "No internet connection", 48);
    CreateTextButton("OkButton", parts.content, {0, -140}, {300, 120}, ButtonBlue, "OK")
        ->onClick.AddPersistentListener([screen] { screen->Hide(); });
    return screen;
}

void Build(engine::GameObject& zoneRoot) {
    engine::Transform* parent = zoneRoot.transform();
    // The first sibling, so every screen that opens lies in front of this button and its backdrop
    // covers it.
    engine::Button* parentsButton =
        SceneParts::CreateButton("ParentsButton", parent, {1, 1}, {-40, -40}, {140, 140}, {0.35f, 0.45f, 0.60f});
    // Later siblings are in front: the gate, the screen, its popup, then the error screen.
    ForParentsParentGateScreen* gate = CreateGate(parent);
    ForParentScreen* screen = CreateForParentsScreen(parent);
    LanguageChanger* popup = CreateLanguagePopup(parent);
    DefaultScreen* connectionError = CreateConnectionErrorScreen(parent);
    parentsButton->onClick.AddPersistentListener([gate] { gate->Show(); });
    // These links are set here because each screen is created before the one it leads to; until
    // then the fields have no target from this function.
    gate->_forParentsScreen = screen;
    screen->_languageChoosePopup = popup;
    screen->_connectionErrorPopup = connectionError;
    AddTapSound(zoneRoot);
}

// Does not use CreateScreen: the notice gets a canvas of its own, and its panel is neither moved
// to a hidden place nor switched off here.
engine::GameObject* CreatePrivacyAlert() {
    engine::GameObject* canvas = SceneParts::CreateOverlayCanvas("PrivacyPolicyAlert", PrivacyAlertOrder);
    engine::GameObject* backdrop = SceneParts::CreateStretched("Backdrop", canvas->transform());
    backdrop->AddComponent<engine::Image>()->color = Backdrop;
    auto* fade = backdrop->AddComponent<engine::CanvasGroup>();
    const engine::Vector2 size{1100, 700};
    engine::Image* panel = SceneParts::CreateImage("Content", canvas->transform(), {0.5f, 0.5f}, {0, 0}, size, Panel);
    // The component sits on the canvas object, above both the backdrop and the panel it is given.
    auto* alert = canvas->AddComponent<PizzaGame::PrivacyPolicy::PrivacyPolicyAlert>();
    alert->content = static_cast<engine::RectTransform*>(panel->transform());
    alert->fade = fade;
    alert->_privacyPolicyLink = PrivacyPolicyUrl;
    alert->_termsOfUseLink = TermsOfUseUrl;
    engine::Image* message = SceneParts::CreateImage("Message", panel->transform(), {0.5f, 0.5f}, {0, 200}, {900, 160}, Panel);
    CreateLabel("MessageText", message->transform(), "Please accept the terms of use and the privacy policy", 40);
    engine::Button* terms = CreateTextButton("TermsOfUseButton", panel->transform(), {-250, 20}, {420, 110}, ButtonBlue, "Terms");
    terms->onClick.AddPersistentListener([alert] { alert->OpenTermOfUse(); });
    engine::Button* privacy =
        CreateTextButton("PrivacyPolicyButton", panel->transform(), {250, 20}, {420, 110}, ButtonBlue, "Privacy");
    privacy->onClick.AddPersistentListener([alert] { alert->OpenPrivacyOfPolicy(); });
    // Each offline label is a child of its link button, so it moves and hides with it. The alert
    // receives the label's object so that it can be switched on separately; both start hidden.
    alert->termOfUseView = CreateLabel("TermsOffline", terms->transform(), "offline", 28)->gameObject();
    alert->privacyPolicyView = CreateLabel("PrivacyOffline", privacy->transform(), "offline", 28)->gameObject();
    alert->termOfUseView->SetActive(false);
    alert->privacyPolicyView->SetActive(false);
    // The only button here that calls SavePrefs; the other two just open the linked texts, and
    // there is no close button.
    CreateTextButton("AcceptButton", panel->transform(), {0, -200}, {420, 130}, AcceptGreen, "Accept")
        ->onClick.AddPersistentListener([alert] { alert->SavePrefs(); });
    return canvas;
}

}  // namespace Content::ParentsArea
