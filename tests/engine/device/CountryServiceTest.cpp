/*
 * Checks the two-letter country code, which comes from the locale variables unless a code has been
 * set by hand. LocaleEnvironment clears those variables while a test runs, so the result does not
 * depend on the machine, and Application::Reset drops a code that was set. The last test parses
 * locale names alone and needs neither.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/device/CountryService.h"
#include "engine/testing/LogCapture.h"
#include "engine/scene/Application.h"

namespace engine {
namespace {

// Sets locale variables for one test and puts the old values back.
class LocaleEnvironment {
public:
    LocaleEnvironment() {
        for (int i = 0; i < 3; ++i) {
            const char* value = std::getenv(kNames[i]);
            // The text is copied before unsetenv, which may invalidate the pointer. An empty
            // optional records that the variable was not set at all.
            saved_[i] = value ? std::optional<std::string>(value) : std::nullopt;
            ::unsetenv(kNames[i]);
        }
    }
    ~LocaleEnvironment() {
        for (int i = 0; i < 3; ++i) {
            if (saved_[i]) ::setenv(kNames[i], saved_[i]->c_str(), 1);
            else ::unsetenv(kNames[i]);
        }
    }
    void Set(const char* name, const char* value) { ::setenv(name, value, 1); }

private:
    // A name and its saved value share an index, so both arrays must keep the same length.
    static constexpr const char* kNames[3] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    std::optional<std::string> saved_[3];
};

TEST(CountryService, FollowsTheLocaleUnlessACountryIsSet) {
    Application::Reset();
    LocaleEnvironment environment;
    EXPECT_EQ(CountryService::DeviceCountryCode(), "");
    environment.Set("LANG", "nl_NL.UTF-8");
    EXPECT_EQ(CountryService::DeviceCountryCode(), "NL");
    environment.Set("LC_ALL", "C");  // LC_ALL overrides LANG, and names no region
    EXPECT_EQ(CountryService::DeviceCountryCode(), "");

    CountryService::SetCountryCode("gb");
    EXPECT_EQ(CountryService::DeviceCountryCode(), "GB");
    CountryService::SetCountryCode("");
    EXPECT_EQ(CountryService::DeviceCountryCode(), "");
    Application::Reset();
}

TEST(CountryService, ABadSettingMakesTheCountryUnknownWithAWarning) {
    Application::Reset();
    LocaleEnvironment environment;
    environment.Set("LANG", "de_DE.UTF-8");
    ::engine::testing::LogCapture log;
    log.ExpectErrors();
    // Too long, too short, with a digit, and last a single letter that takes two bytes in UTF-8,
    // which a check of the length alone would accept.
    for (const char* bad : {"DEU", "D", "1A", "\xC3\x84"}) {
        CountryService::SetCountryCode(bad);
        // The locale says DE here, so an empty result shows that a bad code does not fall back to
        // it.
        EXPECT_EQ(CountryService::DeviceCountryCode(), "") << bad;
    }
    EXPECT_EQ(log.Messages(LogType::Warning).size(), 4u);
    Application::Reset();
    // The reset drops the bad code while LANG is still set, so the locale counts again.
    EXPECT_EQ(CountryService::DeviceCountryCode(), "DE");
}

TEST(CountryService, RegionOfALocaleName) {
    // The region follows the underscore, ends at a dot or an at sign and is put in upper case. The
    // numeric region 419 is not two letters and gives an empty text.
    const std::pair<const char*, const char*> cases[] = {
        {"de_DE.UTF-8", "DE"}, {"pt_BR.UTF-8@euro", "BR"}, {"sr_RS@latin", "RS"}, {"en_us", "US"},
        {"C", ""},             {"POSIX", ""},               {"en", ""},            {"es_419.UTF-8", ""},
    };
    for (auto [locale, region] : cases) EXPECT_EQ(CountryService::RegionOfLocale(locale), region) << locale;
}

}  // namespace
}  // namespace engine
