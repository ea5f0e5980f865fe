#pragma once
// The for-parents screen: the store page, the support mail, the privacy and
// terms links, the language popup and the version line.
//
// A link button (privacy, terms, contact) is disabled from its tap until its task
// ends: the connection check, then either the connection-error screen (offline)
// or the link opened through the platform's URL opener followed by a 1 s
// cool-down. The contact link is the mail request built at the moment of the
// tap. The store button is disabled while the check runs and the store page is
// opened ("market://details?id=" and the application identifier, as an Android
// view intent; where the intent fails, the same address through the URL
// opener, with a warning). A task that outlives its button leaves it alone; the
// screen's destruction cancels the cool-downs.
//
// The version line is the current translation of _versionTerm with "{0}"
// replaced by the version; it is set when the screen starts and rebuilt when the
// language popup changes the language while this screen is shown.
#include <memory>
#include <string>

#include "ParentalZone/Runtime/BaseView.h"
#include "ParentalZone/Runtime/LanguageChanger.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/localization/LocalizedString.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "utility-library/InternetConnection/InternetChecker.h"
#include "utility-library/Mail/MailConfiguration.h"

namespace PizzaGame::ParentalZone {

class ForParentScreen : public BaseView {
public:
    static constexpr float UrlOpenCooldownTime = 1.0f;  // seconds a link button stays disabled after opening

    ForParentScreen();

    // Click handlers of the screen's buttons (the close button calls Hide).
    void OpenStorePage();
    void OpenContactUs();
    void ShowLanguagesPopup();
    void OpenPrivacyPolicy();
    void OpenTermsOfUse();

    void LocalizeVersionText();
    void SendEventToShowAlertScreen();

    engine::Task<> HandleUrlButtonClick(engine::Ref<engine::Button> button, std::string url,
                                        engine::CancellationToken token);
    engine::Task<> OpenUrlAsync(std::string url, engine::CancellationToken token);
    engine::Task<> OpenStoreAsync(engine::Ref<engine::Button> button);
    void Unsubscribe();

    // The store page's address.
    static std::string StoreAddress();

    // Wires the buttons (in place of the base's wake-up: the backdrop and the
    // content stay as the scene left them).
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Scene data.
    std::string _termsOfUseUrl;
    std::string _privacyPolicyUrl;
    engine::Ref<engine::Button> _closeButton;
    engine::Ref<engine::Button> _languageButton;
    engine::Ref<engine::Text> _version;
    engine::LocalizedString _versionTerm;
    engine::Ref<engine::Button> _termsOfUseButton;
    engine::Ref<engine::Button> _privacyPolicyButton;
    engine::Ref<engine::Button> _rateUsButton;
    engine::Ref<engine::Button> _contactUsButton;
    engine::Ref<OstrelCore::Utils::Mail::MailConfiguration> _mailConfiguration;
    engine::Ref<LanguageChanger> _languageChoosePopup;
    engine::Ref<BaseView> _connectionErrorPopup;

protected:
    void OnHide() override;
    void OnShow() override;

private:
    // The Android view intent of the store page; false when the bridge refused it.
    static bool SendStoreIntent(const std::string& address);
    void ShowConnectionError();

    std::shared_ptr<OstrelCore::Utils::InternetConnection::InternetChecker> _internetChecker;
};

}  // namespace PizzaGame::ParentalZone

ENGINE_TYPE(PizzaGame::ParentalZone::ForParentScreen, "PizzaGame.ParentalZone", "ForParentScreen");
