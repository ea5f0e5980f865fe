// The shell's small helpers: the region designation and the safe-area resizer.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "Runtime/Utils/RegionDesignation.h"
#include "Runtime/Utils/SafeAreaRectResizer.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/scene/Application.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/StorageTestSupport.h"
#include "engine/testing/FrameDriver.h"
#include "utility-library/DeviceData/DeviceProperties.h"

namespace PizzaGame::Utils {
namespace {

using OstrelCore::Utils::DeviceData::DeviceProperties;
using OstrelCore::Utils::Storage::PrefsStorage;

// Gives each test its own temporary data folder. The folder is declared first, so it exists before
// the driver and is removed after it.
struct RegionDesignationTest : ::testing::Test {
    engine::testing::TempFolder folder;
    engine::testing::FrameDriver driver;
    RegionDesignationTest() { engine::Application::SetDataRoot(folder.path().string()); }
};

TEST_F(RegionDesignationTest, TheCountryDecidesRegionCurrencyAndMeasurement) {
    struct Case {
        std::optional<std::string> country;
        TargetRegion region;
        const char* currency;
        MeasurementSystem system;
    };
    const Case cases[] = {
        {"Netherlands", TargetRegion::Eurozone, "\xE2\x82\xAC", MeasurementSystem::Metric},
        {"United States", TargetRegion::USA, "$", MeasurementSystem::Imperial},
        {"Japan", TargetRegion::Other, "$", MeasurementSystem::Metric},
        {std::nullopt, TargetRegion::Other, "$", MeasurementSystem::Metric},
    };
    for (const Case& c : cases) {
        // Initialize prefers a stored region to the device's country, so without this the first
        // case, Eurozone, would be read back in the cases that follow.
        engine::PlayerPrefs::DeleteAll();
        // DeviceCountry is static and keeps its value after a test, so each test sets it before
        // Initialize.
        DeviceProperties::DeviceCountry = c.country;
        RegionDesignation region(PrefsStorage("shop"));
        region.Initialize();
        const std::string what = c.country.value_or("no country");
        EXPECT_EQ(region.GetRegionData().Region, c.region) << what;
        EXPECT_EQ(region.GetRegionData().CurrencySymbol, c.currency) << what;
        EXPECT_EQ(region.GetRegionData().MeasurementSystem, c.system) << what;
        // Initialize also stores the region it chose, even when the country is unknown.
        EXPECT_TRUE(PrefsStorage("shop").IsExists(RegionDesignation::StorageKey)) << what;
    }
}

TEST_F(RegionDesignationTest, TheStoredRegionWinsAndSetMetricChangesOnlyTheMeasurement) {
    DeviceProperties::DeviceCountry = "Germany";
    RegionDesignation first(PrefsStorage("shop"));
    first.Initialize();
    // Germany starts out metric, so this is a real change. The stored text shows it was saved at
    // once: the measurement is now 2, while region 0 and the euro sign, written as its UTF-8
    // bytes, stay as they were.
    first.SetMetric(false);
    EXPECT_EQ(engine::PlayerPrefs::GetString("shop.selected-region"),
              "{\"Region\":0,\"CurrencySymbol\":\"\xE2\x82\xAC\",\"MeasurementSystem\":2}");

    DeviceProperties::DeviceCountry = "United States";  // the device moved; the region never changes
    // A second object over the same preferences stands for the next start of the application.
    RegionDesignation next(PrefsStorage("shop"));
    next.Initialize();
    EXPECT_EQ(next.GetRegionData().Region, TargetRegion::Eurozone);
    EXPECT_EQ(next.GetRegionData().CurrencySymbol, "\xE2\x82\xAC");
    EXPECT_EQ(next.GetRegionData().MeasurementSystem, MeasurementSystem::Imperial);
}

struct SafeAreaRectResizerTest : ::testing::Test {
    engine::testing::FrameDriver driver;
    engine::RectTransform* panel = nullptr;
    SafeAreaRectResizer* resizer = nullptr;

    SafeAreaRectResizerTest() {
        engine::GameObject* object = engine::GameObject::Create<engine::RectTransform>("Panel");
        panel = static_cast<engine::RectTransform*>(object->transform());
        // Switched off before the component is added, so the resizer does not wake until a test
        // has set the screen and the panel is in its list.
        object->SetActive(false);
        resizer = object->AddComponent<SafeAreaRectResizer>();
        resizer->panels.emplace_back(panel);
    }
};

TEST_F(SafeAreaRectResizerTest, TheSafeAreaBecomesThePanelsAnchorsWhenItChanges) {
    engine::Screen::SetResolution(2000, 1000);
    // The anchors are the area's corners as fractions of the screen: 100 / 2000 and 50 / 1000 give
    // 0.05, (100 + 1800) / 2000 and (50 + 900) / 1000 give 0.95.
    engine::Screen::SetSafeArea({100, 50, 1800, 900});
    panel->gameObject()->SetActive(true);  // wakes
    EXPECT_EQ(panel->anchorMin(), engine::Vector2(0.05f, 0.05f));
    EXPECT_EQ(panel->anchorMax(), engine::Vector2(0.95f, 0.95f));

    // A value the resizer would not have chosen for this area; if it wrote the anchors again, 0.05
    // would return.
    panel->SetAnchorMin({0, 0});  // an unchanged area leaves the anchors alone
    driver.Step();
    EXPECT_EQ(panel->anchorMin(), engine::Vector2(0, 0));

    engine::Screen::SetSafeArea({0, 0, 2000, 1000});  // the notch turned away
    driver.Step();
    EXPECT_EQ(panel->anchorMin(), engine::Vector2(0, 0));
    // The minimum was already at zero, so it is the maximum, going from 0.95 to 1, that shows the
    // new area was applied.
    EXPECT_EQ(panel->anchorMax(), engine::Vector2(1, 1));
    EXPECT_EQ(resizer->LastSafeAreaRect(), engine::Rect(0, 0, 2000, 1000));
}

}  // namespace
}  // namespace PizzaGame::Utils
