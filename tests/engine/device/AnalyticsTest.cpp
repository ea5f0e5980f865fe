/*
 * Follows an event from TrackEvent through the pending batch to a backend, which receives it on
 * Flush, at the end of a frame or once the batch is full. The fixture puts a recording backend in
 * place of the default. The LogAnalyticsBackend tests keep the default one and read what it writes
 * to the log. Analytics state is static, so a reset of the application comes before and after each
 * test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/device/Analytics.h"
#include "engine/testing/LogCapture.h"
#include "engine/scene/Application.h"

namespace engine {
namespace {

// Keeps the batches the client hands over.
class RecordingBackend : public IAnalyticsBackend {
public:
    // Each call adds one entry, so batches.size() counts the sends and not the events.
    void Send(std::vector<AnalyticsEvent> batch) override { batches.push_back(std::move(batch)); }
    std::vector<std::vector<AnalyticsEvent>> batches;
};

class AnalyticsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The reset has to come first, so that the backend set after it stays in place.
        Application::Reset();
        Analytics::SetBackend(backend);
    }
    void TearDown() override { Application::Reset(); }
    // The fixture holds its own share, so the batches can be read whatever the client does with
    // its pointer.
    std::shared_ptr<RecordingBackend> backend = std::make_shared<RecordingBackend>();
};

TEST_F(AnalyticsTest, EventsCarryTheSuperPropertiesOfTheirMomentAndTheirOwnWin) {
    Analytics::RegisterSuperProperties({{"app_language", "English"}, {"session", 1}});
    Analytics::TrackEvent("launch_first_time");
    // Merges into the properties set before: session changes to 2, sandbox is added and
    // app_language stays. The event already tracked keeps session 1, though it has not been sent
    // yet.
    Analytics::RegisterSuperProperties({{"session", 2}, {"sandbox", "True"}});
    Analytics::TrackEvent("session_start", {{"app_language", "French"}});
    Analytics::Flush();

    ASSERT_EQ(backend->batches.size(), 1u);
    const auto& batch = backend->batches[0];
    ASSERT_EQ(batch.size(), 2u);
    EXPECT_EQ(batch[0].ToJson().dump(),
              R"({"event":"launch_first_time","properties":{"app_language":"English","session":1}})");
    // The text is compared exactly, so key order counts: keys come in the order they were first
    // added, with sandbox after session, and an overridden key keeps its place.
    EXPECT_EQ(batch[1].ToJson().dump(),
              R"({"event":"session_start","properties":{"app_language":"French","session":2,"sandbox":"True"}})");
}

TEST_F(AnalyticsTest, BatchesGoAtTheEndOfAFrameOrWhenFull) {
    Analytics::TrackEvent("app_start");
    Analytics::TrackEvent("session_start");
    EXPECT_TRUE(backend->batches.empty());
    Application::Frame(Application::DefaultStep);
    ASSERT_EQ(backend->batches.size(), 1u);
    EXPECT_EQ(backend->batches[0].size(), 2u);
    Application::Frame(Application::DefaultStep);
    EXPECT_EQ(backend->batches.size(), 1u);  // nothing new, nothing sent

    // No frame runs in this loop, so the event that fills the batch must send it from within
    // TrackEvent.
    for (int i = 0; i < Analytics::MaxBatchSize; ++i) Analytics::TrackEvent("tap");
    ASSERT_EQ(backend->batches.size(), 2u);
    EXPECT_EQ(static_cast<int>(backend->batches[1].size()), Analytics::MaxBatchSize);
    EXPECT_EQ(Analytics::PendingCount(), 0);
}

TEST_F(AnalyticsTest, AFlushIntervalHoldsEventsForThatLong) {
    Analytics::SetFlushInterval(1.0f);
    Analytics::TrackEvent("app_start");
    // 59 frames of 1/60 second make about 0.983 seconds, just short of the interval. The two
    // frames after the check bring it to about 1.017, so a rounding error in the float sum cannot
    // decide the result.
    for (int frame = 0; frame < 59; ++frame) Application::Frame(1.0f / 60.0f);
    EXPECT_TRUE(backend->batches.empty());
    Application::Frame(1.0f / 60.0f);
    Application::Frame(1.0f / 60.0f);
    EXPECT_EQ(backend->batches.size(), 1u);
}

TEST_F(AnalyticsTest, PropertiesThatAreNotAnObjectAreBadData) {
    ::engine::testing::LogCapture log;
    log.ExpectErrors();
    Analytics::RegisterSuperProperties(JsonValue::array({1, 2}));
    // The event is still sent, with an empty object for its properties. This call and the one
    // before it log one error each, which makes the two counted below.
    Analytics::TrackEvent("app_start", "not an object");
    Analytics::Flush();
    ASSERT_EQ(backend->batches.size(), 1u);
    EXPECT_EQ(backend->batches[0][0].properties, JsonValue::object());
    EXPECT_EQ(log.Messages(LogType::Error).size(), 2u);
}

TEST(LogAnalyticsBackend, WritesEachEventToTheConsoleEvenWithBrokenText) {
    Application::Reset();
    ::engine::testing::LogCapture log;
    log.ExpectErrors();
    // The byte FF never occurs in valid UTF-8. It has to come out as EF BF BD, the replacement
    // character U+FFFD, instead of making the JSON output fail.
    Analytics::RegisterSuperProperties({{"device_model", "Phone\xFF"}});
    Analytics::TrackEvent("app_start");
    Analytics::Flush();
    EXPECT_EQ(log.Messages(LogType::Log),
              std::vector<std::string>{"[Analytics] app_start {\"device_model\":\"Phone\xEF\xBF\xBD\"}"});
    Application::Reset();
}

TEST(LogAnalyticsBackend, NeverWritesTheAnalyticsIdentifier) {
    Application::Reset();
    ::engine::testing::LogCapture log;
    Analytics::RegisterSuperProperties({{"distinct_id", "Desktop-1234"}, {"session", 2}});
    Analytics::TrackEvent("session_start");
    Analytics::Flush();
    EXPECT_EQ(log.Messages(LogType::Log),
              std::vector<std::string>{"[Analytics] session_start {\"distinct_id\":\"<hidden>\",\"session\":2}"});
    EXPECT_EQ(Analytics::SuperProperties()["distinct_id"], "Desktop-1234") << "only the log line is masked";
    Application::Reset();
}

}  // namespace
}  // namespace engine
