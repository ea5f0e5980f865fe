/*
 * Wires the screen's buttons to handlers that start detached tasks, each of which checks the
 * connection before leaving the app. The link buttons share one path: HandleUrlButtonClick
 * disables the button and waits for OpenUrlAsync, which ends early through the screen's
 * cancellation token. The store button has its own path, which takes no token and tests a Ref to
 * the screen instead. Both paths share one connection checker and show the same error popup when
 * offline. The version line is built apart from these, from a translated term.
 */
#include "ParentalZone/Runtime/ForParentScreen.h"

#include <exception>

#include "engine/async/FrameWaits.h"
#include "engine/core/Debug.h"
#include "engine/device/AndroidJavaClass.h"
#include "engine/scene/Application.h"
#include "utility-library/DeviceData/CountryName.h"

namespace PizzaGame::ParentalZone {

using OstrelCore::Utils::InternetConnection::InternetChecker;

namespace {

// The search resumes after the inserted text, so a replacement that contains the pattern is not
// scanned again. With "v{0}" and "1.2" the match is at 1, the text becomes "v1.2" and the search
// goes on from 4. The pattern must not be empty, or the loop would not end.
void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// The listener captures the screen as a raw pointer, so it must be removed before the screen goes;
// OnDestroy does this through Unsubscribe.
void Wire(const engine::Ref<engine::Button>& button, ForParentScreen* screen, void (ForParentScreen::*handler)()) {
    if (button) button->onClick.AddListener([screen, handler] { (screen->*handler)(); });
}

}  // namespace

ForParentScreen::ForParentScreen() : _internetChecker(std::make_shared<InternetChecker>()) {}

void ForParentScreen::Awake() {
    Wire(_rateUsButton, this, &ForParentScreen::OpenStorePage);
    Wire(_contactUsButton, this, &ForParentScreen::OpenContactUs);
    Wire(_languageButton, this, &ForParentScreen::ShowLanguagesPopup);
    if (_closeButton) _closeButton->onClick.AddListener([this] { Hide(); });
    Wire(_privacyPolicyButton, this, &ForParentScreen::OpenPrivacyPolicy);
    Wire(_termsOfUseButton, this, &ForParentScreen::OpenTermsOfUse);
}

void ForParentScreen::Start() { LocalizeVersionText(); }

void ForParentScreen::OnDestroy() {
    Unsubscribe();
    if (_languageChoosePopup) _languageChoosePopup->LanguageChanged.Remove(this, &ForParentScreen::LocalizeVersionText);
    // This override replaces the base's, so the base must be called for the running fade and slide
    // to be killed.
    BaseView::OnDestroy();
}

// Clears each button's listeners as a whole, since the lambdas added in Awake are not kept and
// cannot be removed one by one.
void ForParentScreen::Unsubscribe() {
    for (const engine::Ref<engine::Button>* button : {&_rateUsButton, &_contactUsButton, &_languageButton, &_closeButton,
                                                      &_privacyPolicyButton, &_termsOfUseButton})
        if (*button) (*button)->onClick.RemoveAllListeners();
}

void ForParentScreen::OnShow() {
    if (!_languageChoosePopup) return;
    // Once, however often Show is called.
    _languageChoosePopup->LanguageChanged.Remove(this, &ForParentScreen::LocalizeVersionText);
    _languageChoosePopup->LanguageChanged.Add(this, &ForParentScreen::LocalizeVersionText);
}

void ForParentScreen::OnHide() {
    if (_languageChoosePopup) _languageChoosePopup->LanguageChanged.Remove(this, &ForParentScreen::LocalizeVersionText);
}

void ForParentScreen::LocalizeVersionText() {
    if (!_version) return;
    std::string line = _versionTerm.ToString();
    ReplaceAll(line, "{0}", engine::Application::version);
    _version->text = line;
}

void ForParentScreen::ShowLanguagesPopup() {
    if (_languageChoosePopup) _languageChoosePopup->Show();
}

void ForParentScreen::SendEventToShowAlertScreen() { ShowConnectionError(); }

void ForParentScreen::ShowConnectionError() {
    if (_connectionErrorPopup) _connectionErrorPopup->Show();
}

void ForParentScreen::OpenPrivacyPolicy() {
    HandleUrlButtonClick(_privacyPolicyButton, _privacyPolicyUrl, GetCancellationTokenOnDestroy()).Forget();
}

void ForParentScreen::OpenTermsOfUse() {
    HandleUrlButtonClick(_termsOfUseButton, _termsOfUseUrl, GetCancellationTokenOnDestroy()).Forget();
}

void ForParentScreen::OpenContactUs() {
    const std::string request = _mailConfiguration ? _mailConfiguration->GetMailRequest() : std::string();
    HandleUrlButtonClick(_contactUsButton, request, GetCancellationTokenOnDestroy()).Forget();
}

// The button and address are taken by value because the task is detached and outlives the caller's
// locals, such as the mail request built in OpenContactUs. Cancellation leaves the inner task as
// an exception, so the line that enables the button again is then skipped.
engine::Task<> ForParentScreen::HandleUrlButtonClick(engine::Ref<engine::Button> button, std::string url,
                                                     engine::CancellationToken token) {
    if (button) button->interactable = false;
    co_await OpenUrlAsync(std::move(url), token);
    if (button) button->interactable = true;
}

engine::Task<> ForParentScreen::OpenUrlAsync(std::string url, engine::CancellationToken token) {
    // The local shared pointer keeps the checker alive during the wait even if the screen, its
    // other owner, is destroyed.
    std::shared_ptr<InternetChecker> checker = _internetChecker;
    const bool online = co_await checker->CheckConnectionAsync();
    // The screen may have gone during the check; its token says so.
    token.ThrowIfCancellationRequested();
    // Offline returns without the cool-down, so the button works again as soon as the check is
    // over.
    if (!online) {
        ShowConnectionError();
        co_return;
    }
    engine::Application::OpenURL(url);
    // The caller is still waiting for this task, so the delay is what keeps the button disabled
    // after the link has opened.
    co_await engine::Delay(UrlOpenCooldownTime, token);
}

void ForParentScreen::OpenStorePage() { OpenStoreAsync(_rateUsButton).Forget(); }

std::string ForParentScreen::StoreAddress() { return "market://details?id=" + engine::Application::identifier; }

engine::Task<> ForParentScreen::OpenStoreAsync(engine::Ref<engine::Button> button) {
    // This task gets no cancellation token, so the Ref is its way to learn that the screen has
    // gone. It is made before the first wait, while the screen surely exists.
    engine::Ref<ForParentScreen> self(this);
    std::shared_ptr<InternetChecker> checker = _internetChecker;
    if (button) button->interactable = false;
    const bool online = co_await checker->CheckConnectionAsync();
    if (!self) co_return;  // the screen (and its buttons) went during the check
    if (online) {
        const std::string address = StoreAddress();
        if (!SendStoreIntent(address)) engine::Application::OpenURL(address);
    } else {
        ShowConnectionError();
    }
    if (button) button->interactable = true;
}

// Builds the intent through the Java bridge and starts it from the current activity. A standard
// exception from any of these steps is logged and turned into false, which makes OpenStoreAsync
// fall back to the URL opener.
bool ForParentScreen::SendStoreIntent(const std::string& address) {
    try {
        engine::AndroidJavaClass uriClass("android.net.Uri");
        engine::AndroidJavaObject uri = uriClass.CallStatic<engine::AndroidJavaObject>("parse", address);
        engine::AndroidJavaClass intentClass("android.content.Intent");
        const std::string action = intentClass.GetStatic<std::string>("ACTION_VIEW");
        engine::AndroidJavaObject intent("android.content.Intent", action, uri);
        engine::AndroidJavaClass player(OstrelCore::Utils::DeviceData::CountryName::PlayerClassName);
        engine::AndroidJavaObject activity = player.GetStatic<engine::AndroidJavaObject>("currentActivity");
        activity.Call<void>("startActivity", intent);
        return true;
    } catch (const std::exception& error) {
        engine::Debug::LogWarning(std::string("[ForParentScreen] The store page intent failed: ") + error.what());
        return false;
    }
}

}  // namespace PizzaGame::ParentalZone
