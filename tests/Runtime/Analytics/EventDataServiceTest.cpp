/*
 * Runs the analytics service through whole game starts and compares what it stores, registers and
 * sends. Start builds a service over the shared config, initializes it through the controller,
 * flushes the queue into a recording backend and disposes of the service. Preferences survive
 * between calls within a test, so a second Start or a second service plays the part of the next
 * run. The super properties, the version, the platform and the country are static state, which the
 * tests set before a start and read after it.
 */
#include "Runtime/Analytics/EventDataService.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Runtime/Analytics/AnalyticsController.h"
#include "engine/device/Analytics.h"
#include "engine/device/AnalyticsBackend.h"
#include "engine/device/JavaBridge.h"
#include "engine/scene/Application.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/StorageTestSupport.h"
#include "engine/testing/FrameDriver.h"
#include "utility-library/DeviceData/DeviceProperties.h"

namespace PizzaGame::Analytics {
namespace {

using engine::JsonValue;
using OstrelCore::Utils::DeviceData::DeviceProperties;

// Keeps the sent events in delivery order across batches, until Start empties the list.
struct Recorder : engine::IAnalyticsBackend {
    void Send(std::vector<engine::AnalyticsEvent> batch) override {
        for (auto& event : batch) events.push_back(std::move(event));
    }
    std::vector<engine::AnalyticsEvent> events;
};

struct EventDataServiceTest : ::testing::Test {
    engine::testing::TempFolder folder;
    engine::testing::FrameDriver driver;
    // Shared with the engine as its backend, while the fixture keeps its own handle to read the
    // events.
    std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();
    AnalyticsConfig config;

    EventDataServiceTest() {
        engine::Application::SetDataRoot(folder.path().string());
        engine::Analytics::SetBackend(recorder);
        engine::Application::version = "1.2.0";
        DeviceProperties::DeviceCountry = "Germany";
    }
    // The version is static and outlives the fixture, so it is put back for the tests that follow.
    ~EventDataServiceTest() override { engine::Application::version = "1.0.0"; }

    // One start of the game: the service made, the controller initialized.
    std::vector<std::string> Start() {
        // The service is given the config's address, so a test changes the config before calling
        // Start.
        auto service = std::make_shared<EventDataService>(&config);
        AnalyticsController(service).Initialize();
        // Events wait in a queue until flushed; without this the recorder could still be empty
        // when the names are collected.
        engine::Analytics::Flush();
        service->Dispose();
        std::vector<std::string> names;
        for (const auto& event : recorder->events) names.push_back(event.name);
        // Emptied so that the next Start returns its own events and not those of earlier starts as
        // well.
        recorder->events.clear();
        return names;
    }
    // Has to be called before Start, which loads this record as the state left by an earlier run.
    static void StoreRecord(const std::string& json) { engine::PlayerPrefs::SetString("analytics.user_pref", json); }
    static JsonValue StoredRecord() { return JsonValue::parse(engine::PlayerPrefs::GetString("analytics.user_pref")); }
    static const JsonValue& Super() { return engine::Analytics::SuperProperties(); }
};

TEST_F(EventDataServiceTest, TheFirstStartCountsRemembersAndSendsBothEventsWithTheSuperProperties) {
    EXPECT_EQ(Start(), (std::vector<std::string>{"launch_first_time", "session_start"}));
    const JsonValue record = StoredRecord();
    EXPECT_EQ(record["_session"], 1);
    // The real clock is used, so there is just a lower bound, in seconds since 1970; it lies in
    // November 2023.
    EXPECT_GT(record["_launchFirstTime"].get<std::int64_t>(), 1'700'000'000);
    EXPECT_EQ(record["_isSendAttributions"], false);
    EXPECT_EQ(record["_appAllVersion"], JsonValue::array({"1.2.0"}));

    const JsonValue& super = Super();
    std::vector<std::string> names;
    for (auto it = super.begin(); it != super.end(); ++it) names.push_back(it.key());
    // Sorting makes the comparison independent of the key order; the dollar sign sorts before the
    // letters, so "$os" comes first.
    std::sort(names.begin(), names.end());
    // The list is compared as a whole, so adding or dropping a super property means changing it
    // here too.
    EXPECT_EQ(names, (std::vector<std::string>{"$os", "all_app_versions", "app_language", "current_app_version",
                                               "device_model", "device_type", "distinct_id", "first_launch_date",
                                               "min_app_version", "mp_country_code", "os_version", "sandbox",
                                               "session"}));
    EXPECT_EQ(super["mp_country_code"], "Germany") << "the country's name, not a code";
    EXPECT_EQ(super["device_model"], "Desktop");
    EXPECT_EQ(super["device_type"], "Desktop");
    EXPECT_EQ(super["session"], 1);
    EXPECT_EQ(super["sandbox"], "True") << "the config's default";
    EXPECT_EQ(super["$os"], "Editor");
    EXPECT_EQ(super["current_app_version"], "1.2.0");
    // Nineteen characters is the length of a date and time such as 2020-09-13T12:26:40, without
    // fraction or zone.
    EXPECT_EQ(super["first_launch_date"].get<std::string>().size(), 19u);
}

TEST_F(EventDataServiceTest, AnUpdateAppendsTheNewVersionAndKeepsTheOldestAsMinimum) {
    // Four sessions and two older versions are stored. Running 1.2.0 makes the session 5 and puts
    // a third version at the end, while 0.9.0 stays the minimum.
    StoreRecord(R"({"_session":4,"_launchFirstTime":1600000000,"_isSendAttributions":false,"_appAllVersion":["0.9.0","1.1.0"]})");
    EXPECT_EQ(Start(), std::vector<std::string>{"session_start"});
    EXPECT_EQ(StoredRecord()["_appAllVersion"], JsonValue::array({"0.9.0", "1.1.0", "1.2.0"}));
    EXPECT_EQ(StoredRecord()["_launchFirstTime"], 1600000000) << "the first launch stays";
    EXPECT_EQ(Super()["min_app_version"], "0.9.0");
    EXPECT_EQ(Super()["all_app_versions"], "0.9.0, 1.1.0, 1.2.0");
    // This is 1600000000 seconds after 1970 in UTC, so the result does not depend on the machine's
    // time zone.
    EXPECT_EQ(Super()["first_launch_date"], "2020-09-13T12:26:40");
    EXPECT_EQ(Super()["session"], 5);
}

TEST_F(EventDataServiceTest, StartingTheSameVersionAgainKeepsOneCopyOfItAndIsNoFirstLaunch) {
    // The first start is run just to leave a record behind; its events are cleared inside Start.
    Start();
    EXPECT_EQ(Start(), std::vector<std::string>{"session_start"});
    EXPECT_EQ(StoredRecord()["_appAllVersion"], JsonValue::array({"1.2.0"}));
    EXPECT_EQ(StoredRecord()["_session"], 2);
}

TEST_F(EventDataServiceTest, TheDeviceIdentifierIsMadeOnceCachedAndReloadedButNeverLogged) {
    EventDataService first(&config);
    const std::string id = first.GetDeviceId();
    EXPECT_EQ(first.GetDeviceId(), id);
    // Searching backwards from position 0 can match at the beginning alone, which makes this a
    // prefix test.
    EXPECT_EQ(id.rfind("Desktop-", 0), 0u);
    EXPECT_EQ(id.size(), std::string("Desktop-").size() + 36);
    // The preference holds JSON text, so the identifier is stored with its quotation marks.
    EXPECT_EQ(engine::PlayerPrefs::GetString("userService.device_id"), "\"" + id + "\"");
    first.Dispose();

    // A second service over the same preferences must load the identifier instead of making
    // another.
    EventDataService next(&config);
    EXPECT_EQ(next.GetDeviceId(), id) << "the next run loads it";
    next.Init();
    EXPECT_EQ(Super()["distinct_id"], id);
    next.Dispose();
    engine::Analytics::SetBackend(nullptr);  // the logging backend
    engine::Analytics::TrackEvent("session_start");
    engine::Analytics::Flush();
    // The event has gone out through the logging backend, with the identifier registered as
    // distinct_id, so each log line is searched for it.
    for (const std::string& line : driver.logs().Messages(engine::LogType::Log))
        EXPECT_EQ(line.find(id), std::string::npos) << line;
}

TEST_F(EventDataServiceTest, AnUnknownCountryRegistersNoCountryAndTheRestStillGoesOut) {
    // Clears the country set by the fixture; the property is then left out entirely instead of
    // being sent empty.
    DeviceProperties::DeviceCountry.reset();
    config._isSandbox = false;
    EXPECT_EQ(Start(), (std::vector<std::string>{"launch_first_time", "session_start"}));
    EXPECT_FALSE(Super().contains("mp_country_code"));
    // The flag is sent as the capitalised text "True" or "False", not as a JSON boolean.
    EXPECT_EQ(Super()["sandbox"], "False");
}

TEST_F(EventDataServiceTest, TheSdkLevelIsReadOnAndroidAndTheOperatingSystemTextServesElsewhere) {
    Start();
    EXPECT_EQ(Super()["os_version"], "Linux");
    EXPECT_TRUE(driver.logs().Messages(engine::LogType::Warning).empty()) << "the desktop's normal condition";
    std::vector<std::string> said;
    // Picks out the one message of interest, as other lines may be logged during the same start.
    for (const std::string& line : driver.logs().Messages(engine::LogType::Log))
        if (line.find("SDK level cannot be read") != std::string::npos) said.push_back(line);
    EXPECT_EQ(said.size(), 1u) << "said once";

    // The scripted class has to be registered before the Android start, which reads SDK_INT from
    // it.
    engine::JavaBridge::Register(engine::ScriptedJavaClass("android.os.Build$VERSION").WithStaticField("SDK_INT", 30));
    engine::Application::platform = engine::RuntimePlatform::Android;
    Start();
    // Put back right after the start because the platform is static; the super properties keep the
    // values registered under Android.
    engine::Application::platform = engine::RuntimePlatform::LinuxPlayer;
    EXPECT_EQ(Super()["os_version"], "30");
    EXPECT_EQ(Super()["$os"], "Android");
    EXPECT_EQ(engine::JavaBridge::LiveReferenceCount(), 0) << "the class reference is released";
}

TEST_F(EventDataServiceTest, TheStoredUserPropertiesAndPendingEventsComeBackOnTheNextStart) {
    // A text, a number and a nested object are used, so the round trip has to keep the type of
    // each value.
    const EventDataService::Dictionary properties{{"favourite", JsonValue("Robot")}, {"games", JsonValue(3)}};
    const EventDataService::Dictionary pending{{"bake", JsonValue::object({{"stage", "final"}})}};
    EventDataService first(&config);
    first.SetUserProperty(properties);
    first.SetTempEventData(pending);
    first.Dispose();
    EventDataService next(&config);
    EXPECT_EQ(next.UserProperty(), properties);
    EXPECT_EQ(next.TempEventData(), pending);
    next.Dispose();
}

TEST_F(EventDataServiceTest, ADisposedServiceNoLongerSavesOnChanges) {
    EventDataService service(&config);
    service.Init();
    service.Dispose();
    // Init has stored session 1. A change made after Dispose alters the object in memory, and the
    // stored record must still say 1.
    service.Data.SetSession(40);
    EXPECT_EQ(StoredRecord()["_session"], 1);
}

}  // namespace
}  // namespace PizzaGame::Analytics
