/*
 * Runs the screen for parents with its language popup and its connection error screen, and checks
 * where each button leads. Links and the mail request end in a recorded list of opened addresses,
 * so nothing leaves the test. A link tap first asks for the connection, then opens its address and
 * keeps the button off for a second. The store button goes through a platform intent and falls
 * back to the address list. The version line depends on the popup's language event and on whether
 * the screen is showing.
 */
#include "ParentalZone/Runtime/ForParentScreen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../utility-library/InternetConnection/SlowCheckServer.h"
#include "../../utility-library/WebRequester/FramePump.h"
#include "ParentalZone/Runtime/DefaultScreen.h"
#include "ParentalZone/Runtime/LanguageChanger.h"
#include "ParentalZoneFixtures.h"
#include "engine/device/UrlOpener.h"
#include "engine/localization/LanguageSource.h"
#include "engine/localization/LocalizationManager.h"
#include "engine/scene/Application.h"
#include "engine/testing/FrameDriver.h"
#include "platform/DesktopPlatform.h"
#include "utility-library/InternetConnection/InternetChecker.h"

namespace PizzaGame::ParentalZone {
namespace {

using engine::LocalizationManager;
using engine::UrlOpener;
using OstrelCore::Utils::InternetConnection::InternetChecker;
using Testing::MakeButton;
using Testing::MakeScreen;
using Testing::MakeText;

constexpr const char* PrivacyUrl = "https://example.org/privacy";

struct ForParentScreenTest : ::testing::Test {
    engine::testing::FrameDriver driver;
    ForParentScreen* screen = MakeScreen<ForParentScreen>("ForParents");
    LanguageChanger* popup = MakeScreen<LanguageChanger>("Languages");
    DefaultScreen* connectionError = MakeScreen<DefaultScreen>("ConnectionError");
    OstrelCore::Utils::Mail::MailConfiguration mail;

    // The order matters: the recorder, the terms, the version and the connection are set first,
    // then the screen's fields, and Show comes last because the screen reads them once it is
    // active and started.
    ForParentScreenTest() {
        UrlOpener::Install();
        LocalizationManager::SetSource(engine::LanguageSource::Parse(
            "Term\tEnglish (en)\tGerman (de)\n"
            "Version\tVersion {0}\tFassung {0}\n"
            "AppName\tPizza Game\tPizzaspiel\n"
            "NameLabel\tApp\tApp\n"
            "VersionLabel\tVersion\tFassung\n"
            "Languages/English\tEnglish\tEnglisch\n"
            "Languages/German\tGerman\tDeutsch\n"));
        engine::Application::version = "2.1.0";
        Online(true);
        mail._email = "help@example.org";
        mail._nameApp = "AppName";
        mail._nameOfAppText = "NameLabel";
        mail._versionAppText = "VersionLabel";
        engine::Transform* content = screen->_content.get();
        screen->_privacyPolicyUrl = PrivacyUrl;
        screen->_termsOfUseUrl = "https://example.org/terms";
        screen->_versionTerm = "Version";
        screen->_version = MakeText("Version", content);
        screen->_mailConfiguration = &mail;
        screen->_languageChoosePopup = popup;
        screen->_connectionErrorPopup = connectionError;
        // Each pair holds the address of a button field and the name of the button made for it, so
        // one loop fills all six fields.
        for (auto [button, name] : {std::pair{&screen->_closeButton, "Close"}, {&screen->_languageButton, "Language"},
                                    {&screen->_termsOfUseButton, "Terms"}, {&screen->_privacyPolicyButton, "Privacy"},
                                    {&screen->_rateUsButton, "RateUs"}, {&screen->_contactUsButton, "ContactUs"}})
            *button = MakeButton(name, content);
        // Row 0 is English and row 1 German. TapLanguage uses these positions.
        for (LanguageEnum language : {LanguageEnum::English, LanguageEnum::German}) {
            LanguageParam row;
            row._languageCode = language;
            row._languageTerm = "Languages/" + engine::TypeRegistry::EnumName(language);
            row._languageButton = MakeButton(engine::TypeRegistry::EnumName(language), popup->_content.get());
            row._languageText = MakeText("Label", row._languageButton->transform());
            popup->_languageParameters.push_back(row);
        }
        screen->Show();
        driver.Step();  // started: the version line is set
    }
    // The version is a static of the engine and outlives the fixture, so it is set again for the
    // tests that follow.
    ~ForParentScreenTest() override { engine::Application::version = "1.0.0"; }

    // The check itself is made to answer yes in both cases, so reachability alone decides whether
    // the screen counts as online.
    static void Online(bool online) {
        InternetChecker::SetCheckAnswer([] { return true; });
        engine::Application::SetReachabilityOverride([online] {
            return online ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                          : engine::NetworkReachability::NotReachable;
        });
    }
    // The popup is shown before the press, so its row button is active and the popup has woken.
    void TapLanguage(int row) {
        popup->Show();
        popup->_languageParameters[static_cast<std::size_t>(row)]._languageButton->Press();
    }
    std::vector<std::string> Opened() const { return UrlOpener::OpenedUrls(); }
    // An intent that fails and one that works can leave the same address in the opened list. This
    // warning is what tells them apart.
    int StoreWarnings() {
        int count = 0;
        for (const std::string& warning : driver.logs().Messages(engine::LogType::Warning))
            if (warning.find("store page intent failed") != std::string::npos) ++count;
        return count;
    }
};

TEST_F(ForParentScreenTest, APrivacyTapOpensThePolicyOnceAndKeepsTheButtonOffForASecond) {
    engine::Button* privacy = screen->_privacyPolicyButton.get();
    // The press starts a task, and one frame is enough for it to pass the connection check and
    // open the address.
    privacy->Press();
    driver.Step();
    EXPECT_EQ(Opened(), std::vector<std::string>{PrivacyUrl});
    EXPECT_FALSE(privacy->interactable);
    privacy->Press();  // a second tap while the task runs
    // The button is still off at 0.9 s and on again by 1.1 s, which puts the end of the cool-down
    // at about one second. The second press in between must not open the address again.
    driver.RunFor(0.9f);
    EXPECT_FALSE(privacy->interactable);
    driver.RunFor(0.2f);
    EXPECT_TRUE(privacy->interactable);
    EXPECT_EQ(Opened(), std::vector<std::string>{PrivacyUrl}) << "opened once";
}

TEST_F(ForParentScreenTest, OfflineALinkShowsTheConnectionErrorAndTheButtonComesBackAtOnce) {
    Online(false);
    screen->_termsOfUseButton->Press();
    // The cool-down belongs to a link that was opened. Offline there is none, so the button is
    // usable after a single frame.
    driver.Step();
    EXPECT_TRUE(Opened().empty());
    EXPECT_TRUE(connectionError->IsOpen());
    EXPECT_TRUE(screen->_termsOfUseButton->interactable);
}

TEST_F(ForParentScreenTest, TheContactButtonOpensTheMailRequestOfTheLanguageAtTheTap) {
    TapLanguage(1);
    screen->_contactUsButton->Press();
    driver.Step();
    ASSERT_EQ(Opened().size(), 1u);
    // Unescaped, the body reads "App: Pizzaspiel", a new line, then "Fassung: 2.1.0 (system)" and
    // another new line. Subject and labels come from the German column because the tap on row 1
    // came first. The system's text differs between machines, so the expected string builds that
    // part with the same functions as the code under test.
    EXPECT_EQ(Opened()[0], "mailto:help@example.org?subject=Pizzaspiel&body=App%3A%20Pizzaspiel%0AFassung%3A%202.1.0%20%28" +
                               OstrelCore::Utils::Mail::MailConfiguration::EscapeDataString(
                                   OstrelCore::Utils::Mail::MailConfiguration::VersionOperationSystem()) +
                               "%29%0A");
}

TEST_F(ForParentScreenTest, TheVersionLineFollowsTheLanguagePopupOnlyWhileTheScreenShows) {
    EXPECT_EQ(screen->_version->text, "Version 2.1.0");
    TapLanguage(1);
    EXPECT_EQ(screen->_version->text, "Fassung 2.1.0");
    // After Hide the popup still switches the engine's language, but the screen no longer follows,
    // so the line keeps its German text while the language is English.
    screen->Hide();
    TapLanguage(0);
    EXPECT_EQ(LocalizationManager::CurrentLanguage(), "English");
    EXPECT_EQ(screen->_version->text, "Fassung 2.1.0") << "not rebuilt while hidden";
    // Two shows in a row must leave the line following the popup as before.
    screen->Show();
    screen->Show();
    int rebuilt = 0;
    // The counter hears the popup's own event: one tap on another language raises it once.
    popup->LanguageChanged.Add([&] { ++rebuilt; });
    TapLanguage(1);
    EXPECT_EQ(screen->_version->text, "Fassung 2.1.0");
    EXPECT_EQ(rebuilt, 1);
}

TEST_F(ForParentScreenTest, TheStorePageIsAViewIntentOfTheMarketAddress) {
    // With this platform the intent finds an activity that opens it. The address ends in the same
    // list as in the fallback, so the missing warning is the proof that the intent worked.
    Content::DesktopPlatform::Script();  // the desktop activity opens view intents
    screen->_rateUsButton->Press();
    driver.Step();
    EXPECT_EQ(Opened(), std::vector<std::string>{"market://details?id=" + engine::Application::identifier});
    EXPECT_TRUE(screen->_rateUsButton->interactable) << "no cool-down for the store";
    EXPECT_EQ(StoreWarnings(), 0);
}

// The screen's checker asks a server that answers late.
struct ForParentScreenSlowCheckTest : OstrelCore::Utils::Testing::SlowCheckServer, ForParentScreenTest {};

TEST_F(ForParentScreenSlowCheckTest, TheStoreButtonIsOffWhileItsConnectionCheckRuns) {
    Content::DesktopPlatform::Script();
    AskIt();
    Slow();
    engine::Button* store = screen->_rateUsButton.get();
    store->Press();
    // Three frames would be plenty for an immediate answer. With the server holding its reply the
    // button is still off.
    driver.Step(3);
    EXPECT_FALSE(store->interactable) << "the check is out";
    store->Press();  // a second tap meanwhile
    Release();
    // The reply arrives in real time and not on a given frame, so frames are pumped until the
    // button is back.
    ASSERT_TRUE(OstrelCore::Utils::Testing::DeliverUntil(driver, [store] { return store->interactable; }));
    // A second task started by the extra tap would open its page in these frames.
    driver.Step(3);
    EXPECT_EQ(Opened().size(), 1u) << "one store page";
}

TEST_F(ForParentScreenTest, WithoutAnActivityForTheIntentTheStoreAddressGoesToTheUrlOpenerWithAWarning) {
    // No platform is scripted here, so the intent fails. The address still gets opened, once, and
    // the failure is logged as one warning.
    screen->_rateUsButton->Press();
    driver.Step();
    EXPECT_EQ(Opened(), std::vector<std::string>{"market://details?id=" + engine::Application::identifier});
    EXPECT_EQ(StoreWarnings(), 1);
}

TEST_F(ForParentScreenTest, DestroyingTheScreenDuringTheCoolDownEndsTheTaskWithoutTouchingTheButton) {
    screen->_privacyPolicyButton->Press();
    // Half a second is inside the cool-down, so the task is still waiting when its screen goes.
    // The following second passes the point at which it would have switched the button on.
    driver.RunFor(0.5f);
    engine::Object::Destroy(screen->gameObject());
    driver.RunFor(1.0f);
    EXPECT_EQ(Opened().size(), 1u);
}

TEST_F(ForParentScreenTest, TheCloseAndLanguageButtonsHideTheScreenAndOpenThePopup) {
    screen->_languageButton->Press();
    EXPECT_TRUE(popup->IsOpen());
    screen->_closeButton->Press();
    // A hide plays for a while before the object is deactivated, so the screen is checked only
    // after half a second.
    driver.RunFor(0.5f);
    EXPECT_FALSE(screen->IsOpen());
}

}  // namespace
}  // namespace PizzaGame::ParentalZone
