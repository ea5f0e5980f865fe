/*
 * Runs HttpAnalyticsBackend against a loopback HTTP server and checks what it sends, keeps and
 * drops. Track queues events through Analytics and flushes them as one batch, PumpUntil waits for
 * the backend to reach a state, and the server's handler stores what arrived in vectors guarded by
 * mutex_. The status the handler answers with decides the outcome: 200 delivers the events, 503
 * keeps them for the next batch and 400 drops them. Statuses and the stall flag have to be set
 * before the Track call they are meant for.
 */
#include <gtest/gtest.h>

// The loopback server is cpp-httplib, a compiled library whose build flags
// (CPPHTTPLIB_OPENSSL_SUPPORT among them) come with it from pkg-config; without
// them this executable is not linked against it, and the tests report a skip.
#ifdef CPPHTTPLIB_OPENSSL_SUPPORT

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/device/Analytics.h"
#include "engine/device/HttpAnalyticsBackend.h"
#include "engine/testing/LogCapture.h"
#include "engine/net/NetTestSupport.h"
#include "engine/scene/Application.h"

namespace engine {
namespace {

using ::engine::testing::LoopbackServer;
using ::engine::testing::PumpUntil;

// A loopback analytics service that keeps what it receives and answers with a
// status the test chooses (200 unless set).
class HttpAnalyticsBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        Application::Reset();
        loopback_.server().Post("/track", [this](const httplib::Request& request, httplib::Response& response) {
            // The exchange clears the flag as it reads it, so one setting stalls one request. The
            // wait comes before the lock is taken; otherwise Received and RequestCount would block
            // for as long as the request is held.
            if (stall_.exchange(false)) loopback_.StallUntilReleased();
            std::lock_guard lock(mutex_);
            bodies_.push_back(JsonValue::parse(request.body));
            contentTypes_.push_back(request.get_header_value("Content-Type"));
            tokens_.push_back(request.get_header_value("Authorization"));
            // Scripted statuses are used up in order, one for each request, and an empty list
            // means 200. With {503} the first request fails and the second succeeds.
            response.status = statuses_.empty() ? 200 : statuses_.front();
            if (!statuses_.empty()) statuses_.erase(statuses_.begin());
            response.set_content("{}", "application/json");
        });
        // The route is in place before the server starts, so no request can arrive without a
        // handler.
        loopback_.Start();
    }
    void TearDown() override { Application::Reset(); }

    // An empty url selects the loopback server. The backend is installed in Analytics and also
    // returned, so that a test can read its counters while events reach it through the static
    // interface.
    std::shared_ptr<HttpAnalyticsBackend> MakeBackend(std::string url = "", int maxQueuedEvents = 1000) {
        auto backend = std::make_shared<HttpAnalyticsBackend>(
            HttpAnalyticsBackend::Settings{.url = url.empty() ? loopback_.Url("/track") : url,
                                           .headers = {{"Authorization", "Bearer s3cr3t"}},
                                           .maxQueuedEvents = maxQueuedEvents});
        Analytics::SetBackend(backend);
        return backend;
    }
    // Flushes once, after the last name, so one call makes one batch however many events it holds.
    void Track(std::initializer_list<const char*> names) {
        for (const char* name : names) Analytics::TrackEvent(name);
        Analytics::Flush();
    }
    // Event names of each request the server received, in order.
    std::vector<std::vector<std::string>> Received() {
        std::lock_guard lock(mutex_);
        std::vector<std::vector<std::string>> names;
        for (const auto& body : bodies_) {
            names.emplace_back();
            for (const auto& event : body) names.back().push_back(event.at("event"));
        }
        return names;
    }
    // Counts requests that reached the handler, whatever status they were answered with, so a
    // refused batch counts too.
    int RequestCount() {
        std::lock_guard lock(mutex_);
        return static_cast<int>(bodies_.size());
    }

    LoopbackServer loopback_;
    std::mutex mutex_;
    std::vector<JsonValue> bodies_;
    std::vector<std::string> contentTypes_;
    std::vector<std::string> tokens_;
    std::vector<int> statuses_;
    // Atomic because the test sets it while the handler reads it on a server thread, outside
    // mutex_.
    std::atomic<bool> stall_{false};
};

TEST_F(HttpAnalyticsBackendTest, PostsEachBatchAsJsonWithItsHeaders) {
    ::engine::testing::LogCapture log;
    log.ExpectErrors();
    auto backend = MakeBackend();
    // Super properties are merged into the properties of each later event, which is why both
    // events in the expected body carry the same two values.
    Analytics::RegisterSuperProperties({{"distinct_id", "Desktop-1"}, {"session", 1}});
    Track({"launch_first_time", "session_start"});
    ASSERT_TRUE(PumpUntil([&] { return backend->DeliveredCount() == 2; }));

    // The vectors are read directly here, so the test takes the lock itself. std::mutex is not
    // recursive: calling Received or RequestCount while it is held would hang.
    std::lock_guard lock(mutex_);
    ASSERT_EQ(bodies_.size(), 1u);
    EXPECT_EQ(bodies_[0].dump(),
              R"([{"event":"launch_first_time","properties":{"distinct_id":"Desktop-1","session":1}},)"
              R"({"event":"session_start","properties":{"distinct_id":"Desktop-1","session":1}}])");
    EXPECT_EQ(contentTypes_[0], "application/json");
    EXPECT_EQ(tokens_[0], "Bearer s3cr3t");
    // The token is sent in a header but must not turn up in any log entry.
    for (const LogEntry& entry : log.entries()) EXPECT_EQ(entry.message.find("s3cr3t"), std::string::npos);
}

TEST_F(HttpAnalyticsBackendTest, BatchesThatArriveWhileOneIsInFlightGoTogetherNext) {
    auto backend = MakeBackend();
    stall_ = true;
    Track({"app_start"});
    // Waiting until the first batch is in flight fixes the order: the next two Track calls then
    // have to queue behind it instead of being sent on their own.
    ASSERT_TRUE(PumpUntil([&] { return backend->IsSending(); }));
    Track({"session_start"});
    Track({"launch_first_time"});
    // The count covers waiting events only. The one in flight is not part of it, so three tracked
    // events give 2.
    EXPECT_EQ(backend->QueuedCount(), 2);
    loopback_.Release();
    ASSERT_TRUE(PumpUntil([&] { return backend->DeliveredCount() == 3; }));
    EXPECT_EQ(Received(), (std::vector<std::vector<std::string>>{{"app_start"},
                                                                 {"session_start", "launch_first_time"}}));
}

TEST_F(HttpAnalyticsBackendTest, EventsOfAFailureThatMayPassGoWithTheNextBatch) {
    ::engine::testing::LogCapture log;
    log.ExpectErrors();
    // Written without the lock, which works because no request has been made yet.
    statuses_ = {503};
    auto backend = MakeBackend();
    Track({"app_start", "session_start"});
    // Both conditions are needed. IsSending can be false before the request has begun, and the
    // request count rises before the response has gone back to the backend.
    ASSERT_TRUE(PumpUntil([&] { return !backend->IsSending() && RequestCount() == 1; }));
    EXPECT_EQ(backend->QueuedCount(), 2);
    EXPECT_EQ(log.Messages(LogType::Warning).size(), 1u);

    Track({"tap"});
    ASSERT_TRUE(PumpUntil([&] { return backend->DeliveredCount() == 3; }));
    // Kept events go ahead of newer ones, so the second request carries the two failed events
    // first and then the new one.
    EXPECT_EQ(Received().back(), (std::vector<std::string>{"app_start", "session_start", "tap"}));
}

TEST_F(HttpAnalyticsBackendTest, AnUnreachableServerKeepsTheNewestEventsUpToTheLimit) {
    ::engine::testing::LogCapture log;
    log.ExpectErrors();
    // Nothing listens on the port, so the connection itself fails and no status comes back. The
    // limit of 2 is as large as the first batch, which therefore fits whole.
    auto backend = MakeBackend("http://127.0.0.1:" + std::to_string(::engine::testing::ClosedPort()) + "/track", 2);
    Track({"app_start", "session_start"});
    ASSERT_TRUE(PumpUntil([&] { return !backend->IsSending(); }));
    EXPECT_EQ(backend->QueuedCount(), 2);
    EXPECT_EQ(log.Messages(LogType::Warning).size(), 1u);

    // The next batch fails too; with three waiting, the oldest goes.
    Track({"tap"});
    ASSERT_TRUE(PumpUntil([&] { return !backend->IsSending(); }));
    EXPECT_EQ(backend->QueuedCount(), 2);
    EXPECT_TRUE(log.Contains(LogType::Warning, "1 queued events were dropped"));
    EXPECT_EQ(backend->DeliveredCount(), 0);
}

TEST_F(HttpAnalyticsBackendTest, EventsTheServerRefusesAreDropped) {
    ::engine::testing::LogCapture log;
    log.ExpectErrors();
    statuses_ = {400};
    auto backend = MakeBackend();
    Track({"app_start"});
    ASSERT_TRUE(PumpUntil([&] { return !backend->IsSending() && RequestCount() == 1; }));
    // Unlike after a 503, nothing is kept: sending the same events again would only be refused
    // again and hold up later ones.
    EXPECT_EQ(backend->QueuedCount(), 0);
    // A refusal loses events for good and is logged as an error, where a failure that may pass
    // gives a warning.
    EXPECT_EQ(log.Messages(LogType::Error).size(), 1u);

    Track({"session_start"});
    ASSERT_TRUE(PumpUntil([&] { return backend->DeliveredCount() == 1; }));
    EXPECT_EQ(Received().back(), std::vector<std::string>{"session_start"});
}

}  // namespace
}  // namespace engine

#else

namespace engine {
namespace {

// Leaves a visible skip in the test report, so that a build without the library is not mistaken
// for one in which the backend tests ran.
TEST(HttpAnalyticsBackendTest, NeedsTheLoopbackServerLibrary) {
    GTEST_SKIP() << "test_engine_device is not linked against cpp-httplib";
}

}  // namespace
}  // namespace engine

#endif
