/*
 * Builds a support mail link from localized terms and checks its escaping. The fixture installs a
 * small term table and a fixed operating system text, then fills the configuration with term
 * names. GetMailRequest looks the terms up, composes subject and body, and percent-encodes both
 * into the mailto link, while GetBody gives the same body unescaped.
 */
#include "utility-library/Mail/MailConfiguration.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/device/SystemInfo.h"
#include "engine/localization/LanguageSource.h"
#include "engine/localization/LocalizationManager.h"
#include "engine/scene/Application.h"

namespace OstrelCore::Utils::Mail {
namespace {

struct MailConfigurationTest : ::testing::Test {
    MailConfiguration mail;

    MailConfigurationTest() {
        engine::Application::Reset();
        // Tab-separated table: the header row names the language, and the rows below it pair a
        // term with its text.
        engine::LocalizationManager::SetSource(engine::LanguageSource::Parse(
            "Term\tEnglish (en)\n"
            "AppName\tPizza & Friends\n"
            "NameLabel\tApp name\n"
            "VersionLabel\tVersion\n"));
        engine::SystemInfo::SetOperatingSystem("Android OS 11 / API-30 (RP1A)");
        mail._email = "help@example.org";
        // These three fields hold terms, not display text: AppName comes out as "Pizza & Friends".
        mail._nameApp = "AppName";
        mail._nameOfAppText = "NameLabel";
        mail._versionAppText = "VersionLabel";
    }
    ~MailConfigurationTest() override { engine::Application::Reset(); }
};

TEST_F(MailConfigurationTest, TheRequestEscapesSubjectAndBodySoTheyCannotEndEarly) {
    const std::string request = mail.GetMailRequest();
    EXPECT_EQ(request,
              "mailto:help@example.org?subject=Pizza%20%26%20Friends"
              "&body=App%20name%3A%20Pizza%20%26%20Friends%0AVersion%3A%20" +
                  engine::Application::version + "%20%28Android%20OS%2011%29%0A");
    // First and last match being equal proves there is a single separator, so the & in the app
    // name did not start a new field.
    EXPECT_EQ(request.find("?subject="), request.rfind("?subject="));
    EXPECT_EQ(request.find("&body="), request.rfind("&body="));
    EXPECT_EQ(mail.GetBody(), "App name: Pizza & Friends\nVersion: " + engine::Application::version +
                                  " (Android OS 11)\n");
}

TEST_F(MailConfigurationTest, EscapingKeepsOnlyUnreservedCharactersAndWritesUtf8Bytes) {
    EXPECT_EQ(MailConfiguration::EscapeDataString("Az09-._~"), "Az09-._~");
    EXPECT_EQ(MailConfiguration::EscapeDataString("a b\r\n?&=+/#%"), "a%20b%0D%0A%3F%26%3D%2B%2F%23%25");
    // The letter ä is U+00E4, two bytes in UTF-8, and each byte gets its own escape.
    EXPECT_EQ(MailConfiguration::EscapeDataString("Käse"), "K%C3%A4se");
}

TEST_F(MailConfigurationTest, MissingTermsGiveEmptyTexts) {
    mail._nameApp = "Nowhere";
    // An unknown term gives an empty subject, not the term's name. The 35 characters reach just
    // into "&body=", which shows that nothing stands between the two fields.
    EXPECT_EQ(mail.GetMailRequest().substr(0, 35), "mailto:help@example.org?subject=&bo");
}

// A slash at index i keeps the first i - 1 characters, but only from i = 2 on. In the first case
// the slash is at 14, so 13 characters remain; in "ab/c" it is at 2, so one remains. At 0 or 1
// nothing would be left, and the text stays whole.
TEST(MailOperatingSystemTest, TheDescriptionIsCutBeforeTheCharacterAheadOfTheFirstSlash) {
    struct Case {
        const char* description;
        const char* expected;
    };
    const Case cases[] = {
        {"Android OS 11 / API-30 (RP1A)", "Android OS 11"},
        {"iPadOS 17.1", "iPadOS 17.1"},  // no slash
        {"/root", "/root"},              // slash first
        {"a/b", "a/b"},                  // slash second
        {"ab/c", "a"},                   // slash third: only the first character
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MailConfiguration::ShortOperatingSystem(c.description), c.expected) << c.description;
}

}  // namespace
}  // namespace OstrelCore::Utils::Mail
