/*
 * Runs a currency converter against a loopback HTTP server and a local text resource, and checks
 * which rate table it ends up using. A test sets up reachability and the local table, constructs
 * the converter, which reads the local table at once, and then steps frames until a log line or a
 * rate shows how the remote load ended. A remote table that parses takes the place of the local
 * one, and a bad reply leaves the local one standing. Products are decimal, so results are
 * compared with doubles for equality, without a tolerance.
 */
#include "utility-library/CurrencyConverter/CurrencyConverter.h"

#include <atomic>

#include <gtest/gtest.h>

#include "engine/device/Resources.h"
#include "engine/net/NetTestSupport.h"
#include "engine/scene/Application.h"
#include "utility-library/WebRequester/FramePump.h"

namespace OstrelCore::Utils::CurrencyConverter {
namespace {

using engine::LogType;
using engine::NetworkReachability;
using InternetConnection::InternetChecker;
using Testing::DeliverUntil;

class CurrencyFixture : public testing::Test {
protected:
    CurrencyFixture() {
        Reach(NetworkReachability::ReachableViaLocalAreaNetwork);
        auto& http = server.server();
        http.Get("/online", [](const httplib::Request&, httplib::Response& response) { response.status = 200; });
        http.Get("/rates", [](const httplib::Request&, httplib::Response& response) {
            response.set_content(R"({"EUR":1.10,"GBP":1.27})", "application/json");
        });
        http.Get("/failing", [](const httplib::Request&, httplib::Response& response) { response.status = 500; });
        // The body here is a valid rate table behind a 503. If the converter read the body without
        // looking at the status, EUR would become 99 and 10 would convert to 990 instead of 10.8.
        http.Get("/error-json", [](const httplib::Request&, httplib::Response& response) {
            response.status = 503;
            response.set_content(R"({"EUR":99})", "application/json");
        });
        // Sends whatever body holds when the request comes in, on a server thread and without a
        // lock, so a test sets it before it constructs the converter and leaves it alone until the
        // reply is handled.
        http.Get("/body", [this](const httplib::Request&, httplib::Response& response) {
            response.set_content(body, "application/json");
        });
        server.Start();
        InternetChecker::SetDefaultUrl(server.Url("/online"));
    }
    // The default address is static and outlives the fixture; left as it was, it would point later
    // tests at a server that has stopped.
    ~CurrencyFixture() override { InternetChecker::SetDefaultUrl(""); }

    // The value is captured by copy, and a later call replaces the earlier override. Offline tests
    // rely on this: they call it again before constructing the converter, after the constructor
    // has set the network as reachable.
    static void Reach(NetworkReachability reachability) {
        engine::Application::SetReachabilityOverride([reachability] { return reachability; });
    }
    static void LocalTable(const std::string& text) {
        engine::Resources::Register(CurrencyConverter::LocalResource,
                                    std::make_shared<engine::TextAsset>("Currency", text));
    }
    // Looks through everything captured so far, so a test that loops must clear the log first, or
    // the line from the round before would end the wait at once.
    void UntilLogged(const std::string& text) {
        DeliverUntil(driver, [&] { return driver.logs().Contains(text); });
    }

    engine::testing::FrameDriver driver;
    engine::testing::LoopbackServer server;
    std::string body;
    // Atomic because the server thread raises it while the test thread polls it.
    std::atomic<int> heldRequests{0};
};

TEST_F(CurrencyFixture, TheLocalTableServesAtOnceAndCodesAreUpperCased) {
    Reach(NetworkReachability::NotReachable);
    LocalTable(R"({"EUR": 1.08, "JPY": 0.0067, "INR": 0.1})");
    CurrencyConverter converter(server.Url("/rates"));
    for (const char* code : {"eur", "EUR", "Eur"}) EXPECT_EQ(converter.GetDollarCurrency(code, 10), 10.8) << code;
    EXPECT_EQ(converter.GetDollarCurrency("jpy", 1500), 10.05);
    EXPECT_EQ(converter.GetDollarCurrency("inr", 3), 0.3) << "the product is exact; 3 × 0.1 in binary is not";
    EXPECT_EQ(driver.logs().Count(LogType::Warning), 0);

    // A code missing from the table gives the amount back unchanged, here 125 units with one
    // decimal place, 12.5, and logs one warning. The full-width code below misses as well, which
    // makes the two warnings counted.
    EXPECT_EQ(converter.GetDollarCurrency("chf", Decimal::FromUnits(125, 1)), 12.5);
    EXPECT_EQ(converter.GetDollarCurrency("ＥＵＲ", 10), 10.0) << "only ASCII letters are upper-cased";
    EXPECT_EQ(driver.logs().Count(LogType::Warning), 2);
    EXPECT_TRUE(driver.logs().Contains(LogType::Warning, "[CurrencyConverter] No currency data"));
}

TEST_F(CurrencyFixture, WithoutAnyTableEveryConversionReturnsItsAmount) {
    Reach(NetworkReachability::NotReachable);
    CurrencyConverter converter(server.Url("/rates"));
    // No frame has run yet, so this warning has to come from the constructor itself.
    EXPECT_TRUE(driver.logs().Contains(LogType::Warning, "[CurrencyConverter] No local currency data"));
    EXPECT_EQ(converter.GetDollarCurrency("EUR", Decimal::FromUnits(1999, 2)), 19.99);
    EXPECT_EQ(converter.GetDollarCurrency("USD", 0), 0.0);
    driver.Step(1200);  // still offline: the remote table never came
    EXPECT_TRUE(converter.Rates().empty());
}

TEST_F(CurrencyFixture, OnceOnlineTheRemoteTableReplacesTheLocalOneAsAWhole) {
    LocalTable(R"({"EUR": 1.08, "JPY": 0.0067})");
    CurrencyConverter converter(server.Url("/rates"));
    // GBP is in the remote table alone, so its arrival marks the swap; waiting for EUR would
    // succeed at once on the local table.
    DeliverUntil(driver, [&] { return converter.Rates().count("GBP") == 1; });
    EXPECT_EQ(converter.GetDollarCurrency("eur", 10), 11.0);
    EXPECT_EQ(converter.GetDollarCurrency("gbp", 100), 127.0);
    // JPY was in the local table alone. A merge would have kept it.
    EXPECT_EQ(converter.Rates().count("JPY"), 0u);
}

TEST_F(CurrencyFixture, AnHttpErrorWarnsTwiceAndKeepsTheTableWhateverItsBody) {
    LocalTable(R"({"EUR": 1.08})");
    for (const char* path : {"/failing", "/error-json"}) {
        driver.logs().Clear();
        CurrencyConverter converter(server.Url(path));
        UntilLogged("[CurrencyConverter] Remote load null/wrong data");
        const auto warnings = driver.logs().Messages(LogType::Warning);
        // The first warning is the request's own status line, the second the converter's verdict
        // on the load.
        ASSERT_EQ(warnings.size(), 2u) << path;
        EXPECT_TRUE(warnings[0].starts_with("HTTP/1.1 5")) << warnings[0];
        EXPECT_EQ(converter.GetDollarCurrency("EUR", 10), 10.8) << path;
    }
}

TEST_F(CurrencyFixture, ARemoteReplyThatIsNoRateTableKeepsTheTable) {
    LocalTable(R"({"EUR": 1.08})");
    // One bad value refuses the whole table: a rate written as a string, a nested object, or 1e40,
    // which is valid JSON but too large for the decimal type. The transfers themselves succeed, so
    // there is one warning per reply, not two as for an HTTP error.
    for (const char* reply : {"", "null", "not json", "[1, 2]", R"({"EUR": "1.10"})", R"({"EUR": {"rate": 1.1}})",
                              R"({"EUR": 1e40})", R"({"EUR": 1.1)"}) {
        body = reply;
        driver.logs().Clear();
        CurrencyConverter converter(server.Url("/body"));
        UntilLogged("[CurrencyConverter] Remote load null/wrong data");
        EXPECT_EQ(converter.GetDollarCurrency("EUR", 10), 10.8) << reply;
        EXPECT_EQ(driver.logs().Count(LogType::Warning), 1) << reply;
    }
}

TEST_F(CurrencyFixture, ALocalTableThatDoesNotParseStillLeadsToTheRemoteOne) {
    LocalTable(R"({"EUR": )");
    CurrencyConverter converter(server.Url("/rates"));
    EXPECT_TRUE(driver.logs().Contains(LogType::Warning, "[CurrencyConverter] Local currency data is not a rate table"));
    EXPECT_TRUE(converter.Rates().empty());
    DeliverUntil(driver, [&] { return !converter.Rates().empty(); });
    EXPECT_EQ(converter.GetDollarCurrency("EUR", 10), 11.0);
}

TEST_F(CurrencyFixture, AnEmptyAddressIsAWarningAndTheRequestIsStillMade) {
    LocalTable(R"({"EUR": 1.08})");
    CurrencyConverter converter("");
    UntilLogged("[CurrencyConverter] Remote load null/wrong data");
    const auto warnings = driver.logs().Messages(LogType::Warning);
    // In order: the empty address, the failed request, and the converter's verdict.
    ASSERT_EQ(warnings.size(), 3u);
    EXPECT_EQ(warnings[0], "[CurrencyConverter] Url is empty");
    EXPECT_FALSE(warnings[1].empty()) << "the failed request's own error";
    EXPECT_EQ(converter.GetDollarCurrency("EUR", 10), 10.8);
}

TEST_F(CurrencyFixture, AConverterThatGoesWhileLoadingIsLeftAlone) {
    LocalTable(R"({"EUR": 1.08})");
    server.server().Get("/held", [this](const httplib::Request&, httplib::Response& response) {
        heldRequests++;
        server.StallUntilReleased();
        response.set_content(R"({"EUR":1.10})", "application/json");
    });
    auto converter = std::make_unique<CurrencyConverter>(server.Url("/held"));
    // Destroying the converter before the request has reached the server would test a load that
    // had not started, so the count is awaited first.
    DeliverUntil(driver, [&] { return heldRequests.load() == 1; });  // online, and the table is on its way
    // The order matters: the converter goes while the handler is still stalled, so the reply
    // cannot reach it alive. Release then lets the reply out, WaitForPosted waits until it is
    // queued, and the next step delivers it.
    converter.reset();
    server.Release();
    ASSERT_TRUE(engine::testing::WaitForPosted());
    driver.Step();  // the reply arrives for a converter that is gone
    EXPECT_FALSE(driver.logs().Contains(LogType::Warning, "wrong data"));
}

}  // namespace
}  // namespace OstrelCore::Utils::CurrencyConverter
