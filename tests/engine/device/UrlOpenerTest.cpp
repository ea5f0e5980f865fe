/*
 * Checks which URLs Application::OpenURL passes on once UrlOpener is installed. An allowed URL is
 * recorded, logged and given to the launcher, while a refused one leaves nothing but a warning.
 * The launcher is replaced in each test, so no real program is started.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/device/UrlOpener.h"
#include "engine/testing/LogCapture.h"
#include "engine/scene/Application.h"

namespace engine {
namespace {

class UrlOpenerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Application::Reset();
        // OpenURL reaches UrlOpener only once it is installed, so this follows the reset in each
        // test.
        UrlOpener::Install();
    }
    void TearDown() override { Application::Reset(); }
};

TEST_F(UrlOpenerTest, OpensTheSchemesTheGameUsesAndRecordsThem) {
    ::engine::testing::LogCapture log;
    log.ExpectErrors();
    std::vector<std::string> launched;
    // The launcher keeps a reference to a local vector, so it must not be called after the test
    // has returned.
    UrlOpener::SetLauncher([&](const std::string& url) { launched.push_back(url); });
    // The last entry shows that the scheme is matched without regard to case, and the fourth that
    // a mailto needs no recipient.
    const std::vector<std::string> urls{
        "https://example.org/privacy",
        "http://example.org",
        "mailto:support@example.org?subject=Pizza%20Game&body=Version%201.0%0A",
        "mailto:?subject=x",
        "market://details?id=com.pizzagame.kids",
        "HTTPS://EXAMPLE.ORG",
    };
    for (const auto& url : urls) Application::OpenURL(url);
    EXPECT_EQ(UrlOpener::OpenedUrls(), urls);
    // URLs are handed over exactly as given: percent escapes are not decoded and capitals are not
    // lowered.
    EXPECT_EQ(launched, urls);
    ASSERT_EQ(log.Messages(LogType::Log).size(), urls.size());
    EXPECT_EQ(log.Messages(LogType::Log)[0], "OpenURL: https://example.org/privacy");
}

TEST_F(UrlOpenerTest, RefusesEveryOtherSchemeAndMalformedUrlsWithoutOpeningAnything) {
    ::engine::testing::LogCapture log;
    log.ExpectErrors();
    bool launched = false;
    UrlOpener::SetLauncher([&](const std::string&) { launched = true; });
    // The first six have a scheme that is not allowed, the next two lack a host, two contain a
    // space or a line break, and the last three have no scheme at all.
    const std::vector<std::string> refused{
        "file:///etc/passwd",
        "javascript:alert(document.cookie)",
        "JavaScript:alert(1)",
        "intent://scan#Intent;scheme=zxing;end",
        "content://contacts/people",
        "data:text/html,<script>alert(1)</script>",
        "https://",
        "https:///etc/passwd",
        "http://example.org/a b",
        "mailto:a@example.org\nBcc:victim@example.org",
        "//example.org",
        "example.org",
        "",
    };
    for (const auto& url : refused) {
        // Asking IsAllowed logs nothing: each URL is checked here and opened below, yet the total
        // is one warning for each.
        EXPECT_FALSE(UrlOpener::IsAllowed(url)) << url;
        Application::OpenURL(url);
    }
    EXPECT_TRUE(UrlOpener::OpenedUrls().empty());
    EXPECT_FALSE(launched);
    auto warnings = log.Messages(LogType::Warning);
    ASSERT_EQ(warnings.size(), refused.size());
    EXPECT_EQ(warnings[0], "OpenURL refused: the scheme \"file\" is not allowed");
    // Entry 2 was written as JavaScript; the scheme is lowered before it is compared and reported.
    EXPECT_EQ(warnings[2], "OpenURL refused: the scheme \"javascript\" is not allowed");
    // The refused URL itself is not echoed into the log.
    for (const auto& w : warnings) EXPECT_EQ(w.find("cookie"), std::string::npos) << w;
    EXPECT_TRUE(log.Messages(LogType::Log).empty());
}

}  // namespace
}  // namespace engine
