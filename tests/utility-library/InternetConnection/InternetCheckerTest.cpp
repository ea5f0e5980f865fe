/*
 * Checks the online test and the wait for a connection against a local HTTP server with fixed,
 * flaky and stalled answers. The fixture makes the network look reachable, counts the requests
 * that arrive, and steps frames so that finished transfers reach the checker. Some tests make one
 * check and compare the answer; others follow the retry loop frame by frame. Reachability, the
 * default address and the content's answer are static settings, so tests set them before the call
 * that depends on them.
 */
#include "utility-library/InternetConnection/InternetChecker.h"

#include <atomic>
#include <string>

#include <gtest/gtest.h>

#include "engine/net/NetTestSupport.h"
#include "engine/scene/Application.h"
#include "utility-library/WebRequester/FramePump.h"

namespace OstrelCore::Utils::InternetConnection {
namespace {

using engine::NetworkReachability;
using engine::testing::LoopbackServer;
using Testing::DeliverUntil;

class InternetCheckerTest : public ::testing::Test {
protected:
    InternetCheckerTest() {
        // Without a reachable network a check answers false before sending anything, so the
        // fixture starts with one; tests that need another state call Reach again.
        Reach(NetworkReachability::ReachableViaLocalAreaNetwork);
        for (int status : {200, 204, 404, 503}) {
            server.server().Get("/" + std::to_string(status), [this, status](const httplib::Request&,
                                                                             httplib::Response& response) {
                ++requests;
                response.status = status;
            });
        }
        // Answers 503 until `failuresLeft` reaches 0, then 200.
        server.server().Get("/flaky", [this](const httplib::Request&, httplib::Response& response) {
            ++requests;
            // The old value is compared before it is lowered. Starting from 2, the requests see 2,
            // 1 and 0 and get 503, 503 and 200; later ones see negative numbers and also get 200.
            response.status = failuresLeft-- > 0 ? 503 : 200;
        });
        server.server().Get("/slow", [this](const httplib::Request&, httplib::Response& response) {
            ++requests;
            // Holds the reply open until the test calls Release, so the client's own time limit
            // decides the outcome.
            server.StallUntilReleased();
            response.status = 200;
        });
        server.Start();
    }
    // The default address is shared by all checkers, so it is cleared to keep this server's
    // address from reaching later tests.
    ~InternetCheckerTest() override { InternetChecker::SetDefaultUrl(""); }

    static void Reach(NetworkReachability reachability) {
        // The value is captured by copy because the override is called after Reach has returned.
        engine::Application::SetReachabilityOverride([reachability] { return reachability; });
    }
    bool Check(InternetChecker& checker) {
        auto task = checker.CheckConnectionAsync();
        // Result is read only after the task has completed, and the task can complete only while
        // frames are being run.
        DeliverUntil(driver, [&] { return task.IsCompleted(); });
        return task.Result();
    }
    // Waits for the transfer in flight and delivers it in the next frame.
    void DeliverNext() {
        // Waiting first for the transfer to finish means that exactly one frame is spent on its
        // delivery, however long the network took. The retry tests count frames and rely on this.
        // A failed assertion here leaves only this helper, not the test that called it.
        ASSERT_TRUE(engine::testing::WaitForPosted());
        driver.Step();
    }

    engine::testing::FrameDriver driver;
    LoopbackServer server;
    // The server's handlers change these counters while the test's thread reads and sets them,
    // hence the atomics.
    std::atomic<int> requests{0};
    std::atomic<int> failuresLeft{0};
};

TEST_F(InternetCheckerTest, OnlyStatus200CountsAsOnline) {
    struct Case {
        std::string path;
        bool online;
    };
    // 204 is also a success code in HTTP, yet it counts as offline here: the status must be
    // exactly 200.
    for (const Case& c : {Case{"/200", true}, Case{"/204", false}, Case{"/404", false}, Case{"/503", false}}) {
        InternetChecker checker(server.Url(c.path));
        EXPECT_EQ(Check(checker), c.online) << c.path;
    }
    EXPECT_EQ(requests.load(), 4) << "nothing is cached";
}

TEST_F(InternetCheckerTest, AnUnreachableServerOrAReplySlowerThanOneSecondIsOffline) {
    InternetChecker closed("http://127.0.0.1:" + std::to_string(engine::testing::ClosedPort()) + "/");
    EXPECT_FALSE(Check(closed));
    InternetChecker slow(server.Url("/slow"));
    EXPECT_FALSE(Check(slow));
    // Called only after the check has given up, so the false above cannot come from a reply. It
    // lets the stalled handler finish before the server is taken down.
    server.Release();
}

TEST_F(InternetCheckerTest, WithoutReachabilityTheAnswerIsFalseAtOnceAndNothingIsSent) {
    Reach(NetworkReachability::NotReachable);
    InternetChecker checker(server.Url("/200"));
    EXPECT_FALSE(checker.IsNetworkReachable());
    auto task = checker.CheckConnectionAsync();
    // No frame has run since the call, so the answer was ready on return and waited for no
    // transfer.
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_FALSE(task.Result());
    EXPECT_EQ(requests.load(), 0);
}

TEST_F(InternetCheckerTest, ReachabilityFlagsFollowThePlatform) {
    InternetChecker checker(server.Url("/200"));
    struct Case {
        NetworkReachability reachability;
        bool reachable;
        bool localArea;
    };
    // A carrier network is reachable but not local; only the last row sets both flags.
    for (const Case& c : {Case{NetworkReachability::NotReachable, false, false},
                          Case{NetworkReachability::ReachableViaCarrierDataNetwork, true, false},
                          Case{NetworkReachability::ReachableViaLocalAreaNetwork, true, true}}) {
        Reach(c.reachability);
        EXPECT_EQ(checker.IsNetworkReachable(), c.reachable);
        EXPECT_EQ(checker.IsLocalAreaNetwork(), c.localArea);
    }
}

TEST_F(InternetCheckerTest, TheCheckAddressIsAContentSettingAndOnlyHttpOrHttpsIsUsed) {
    // Has to come before the checker without an argument is constructed, since that checker takes
    // its address from this setting.
    InternetChecker::SetDefaultUrl(server.Url("/200"));
    InternetChecker configured;
    EXPECT_EQ(configured.CheckUrl(), server.Url("/200"));
    EXPECT_TRUE(Check(configured));

    // Only the acceptance of the scheme is tested; no check is made, so nothing needs to answer at
    // this address.
    InternetChecker secure("https://127.0.0.1:1/");
    EXPECT_EQ(secure.CheckUrl(), "https://127.0.0.1:1/");

    // The address is judged at construction: the warning is expected before any check is made. The
    // check that follows is then complete at once with false, although the network is reachable.
    InternetChecker::SetDefaultUrl("file:///etc/passwd");
    InternetChecker refused;
    EXPECT_TRUE(driver.logs().Contains(engine::LogType::Warning, "is not an http or https address"));
    auto task = refused.CheckConnectionAsync();
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_FALSE(task.Result());
}

TEST_F(InternetCheckerTest, TwoCallersShareOneLoopThatRetriesEveryTenSecondsOfGameTime) {
    failuresLeft = 2;
    InternetChecker checker(server.Url("/flaky"));
    // Both calls come before the first frame. If each had its own loop, the first round would
    // bring two requests, not the single one expected below.
    auto first = checker.AwaitConnectionAsync();
    auto second = checker.AwaitConnectionAsync();
    DeliverNext();  // the first check, sent at once, fails
    EXPECT_EQ(requests.load(), 1);
    // The retry delay starts when the failure is delivered. At 60 frames a second 10 s are 600
    // frames, so after 599 nothing may have been sent, and the next frame sends the second check.
    driver.Step(599);
    EXPECT_EQ(requests.load(), 1) << "no check before 10 s have passed";
    driver.Step();
    DeliverNext();  // the second check fails
    EXPECT_EQ(requests.load(), 2);
    EXPECT_FALSE(first.IsCompleted());
    // The same 599 + 1 frames again: the delay stays at 10 s after a second failure and does not
    // grow.
    driver.Step(599);
    driver.Step();
    DeliverNext();  // the third check succeeds
    EXPECT_EQ(requests.load(), 3);
    EXPECT_TRUE(first.IsCompletedSuccessfully());
    EXPECT_TRUE(second.IsCompletedSuccessfully());

    // The server now answers 200, so one delivery is enough, and the count rises from 3 to 4.
    auto third = checker.AwaitConnectionAsync();
    EXPECT_FALSE(third.IsCompleted()) << "a caller after the completion starts a new loop";
    DeliverNext();
    EXPECT_TRUE(third.IsCompletedSuccessfully());
    EXPECT_EQ(requests.load(), 4);
}

TEST_F(InternetCheckerTest, ARunningWaitOutlivesItsChecker) {
    failuresLeft = 1;
    auto checker = std::make_unique<InternetChecker>(server.Url("/flaky"));
    auto wait = checker->AwaitConnectionAsync();
    // The checker is destroyed while its first request is still out. That request fails, so the
    // loop has to wait and send a second one, using nothing that belonged to the checker.
    checker.reset();
    DeliverNext();
    // 600 frames are the full 10 s delay; the retry is sent in the last of them.
    driver.Step(600);
    DeliverNext();
    EXPECT_TRUE(wait.IsCompletedSuccessfully());
}

}  // namespace
}  // namespace OstrelCore::Utils::InternetConnection

namespace OstrelCore::Utils::InternetConnection {
namespace {

TEST_F(InternetCheckerTest, AContentAnswerReplacesTheRequestOnAReachableNetworkUntilTheReset) {
    InternetChecker::SetCheckAnswer([] { return true; });
    // The address would answer 503, so a true result can only come from the content's answer.
    InternetChecker checker(server.Url("/503"));
    EXPECT_TRUE(Check(checker));
    EXPECT_EQ(requests.load(), 0) << "no request is made";
    Reach(NetworkReachability::NotReachable);
    EXPECT_FALSE(Check(checker)) << "the reachability flag still comes first";

    engine::Application::Reset();
    // The network has to be reachable again here, or the false could come from the flag alone. The
    // single counted request proves that the server was asked this time.
    Reach(NetworkReachability::ReachableViaLocalAreaNetwork);
    EXPECT_FALSE(Check(checker)) << "the reset takes the answer away: the server answers 503";
    EXPECT_EQ(requests.load(), 1);
}

}  // namespace
}  // namespace OstrelCore::Utils::InternetConnection
