/*
 * Checks how a manager lays panels out for the class of the current screen. Each test sets a
 * resolution, builds panels on one canvas and hands their records to a manager whose holder is
 * still inactive. Activating the holder is what applies a layout, so the resolution has to be set
 * before it. The results are then read back from the panels' offsets.
 */
#include "ParentalZone/Runtime/ScreenRatioFitManager.h"

#include <gtest/gtest.h>

#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/FrameDriver.h"
#include "engine/ui/RectTransform.h"

namespace Core::Utils::ScreenRatio {
namespace {

using Core::ScreenAspect::RectByScreenRatio;
using Core::ScreenAspect::RectLayoutsByScreenRatio;
using Core::ScreenAspect::ScreenAspectType;
using engine::Vector2;

// Arguments run left, right, top, bottom, while the tests read corner pairs: 10, -20, -30, 40
// comes back as offsetMin (10, 40) and offsetMax (-20, -30).
RectByScreenRatio Record(ScreenAspectType type, float left, float right, float top, float bottom,
                         engine::RectTransform* reference = nullptr) {
    return RectByScreenRatio(type, {.Left = left, .Right = right, .Top = top, .Bottom = bottom}, reference);
}

// A canvas with the parental area's panels and a manager that starts disabled,
// so that each test sets the screen before the first enable.
class ParentalScreenRatioFitManager : public ::testing::Test {
protected:
    engine::RectTransform* Panel(const char* name, Vector2 min, Vector2 max) {
        auto* rect = engine::GameObject::Create<engine::RectTransform>(name, canvas)
                         ->GetComponent<engine::RectTransform>();
        rect->SetOffsetMin(min);
        rect->SetOffsetMax(max);
        return rect;
    }
    // The holder is deactivated before the component is added, so the manager is not enabled while
    // its list is still empty.
    ScreenRatioFitManager* Manager(std::vector<RectLayoutsByScreenRatio> layouts) {
        holder = engine::GameObject::Create("ParentalZone");
        holder->SetActive(false);
        auto* manager = holder->AddComponent<ScreenRatioFitManager>();
        manager->SetRectLayoutsByScreenRatio(std::move(layouts));
        return manager;
    }

    // Declared ahead of canvas because members are initialized in order and the canvas initializer
    // already creates engine objects.
    engine::testing::FrameDriver driver;
    engine::RectTransform* canvas = [] {
        auto* rect =
            engine::GameObject::Create<engine::RectTransform>("Canvas")->GetComponent<engine::RectTransform>();
        rect->SetSizeDelta({1000, 500});
        return rect;
    }();
    engine::GameObject* holder = nullptr;
};

TEST_F(ParentalScreenRatioFitManager, PanelsTakeTheFirstRecordOfTheScreenClassEachTimeItIsEnabled) {
    engine::Screen::SetResolution(1920, 1080);  // HD
    // The panels start from different offsets, so an untouched panel can be told from one that was
    // laid out.
    auto* gate = Panel("Gate", {1, 1}, {-1, -1});
    auto* banner = Panel("Banner", {7, 7}, {-7, -7});
    auto* reference = Panel("Reference", {-3, -4}, {5, 6});
    // The gate has two HD records; if the later one won, every offset would read 99.
    auto* manager = Manager({
        RectLayoutsByScreenRatio(gate, {Record(ScreenAspectType::VGA, 2, -2, -3, 3),
                                        Record(ScreenAspectType::HD, 10, -20, -30, 40, reference),
                                        Record(ScreenAspectType::HD, 99, 99, 99, 99)}),
        RectLayoutsByScreenRatio(banner, {Record(ScreenAspectType::FullHD, 9, 9, 9, 9)}),
    });

    holder->SetActive(true);
    EXPECT_EQ(gate->offsetMin(), Vector2(10, 40));
    EXPECT_EQ(gate->offsetMax(), Vector2(-20, -30));
    EXPECT_EQ(banner->offsetMin(), Vector2(7, 7)) << "no record for HD: left alone";
    EXPECT_EQ(banner->offsetMax(), Vector2(-7, -7));
    EXPECT_EQ(reference->offsetMin(), Vector2(-3, -4)) << "a record's own rectangle is not laid out";
    EXPECT_EQ(reference->offsetMax(), Vector2(5, 6));

    engine::Screen::SetResolution(1024, 768);  // VGA
    // One frame runs so that a manager reacting to the resolution in its update would show it
    // here.
    driver.Step();
    EXPECT_EQ(gate->offsetMin(), Vector2(10, 40)) << "a screen change alone is not followed";
    // Enabling again chooses afresh: 1024 by 768 is VGA, so the gate moves from (10, 40) to (2,
    // 3).
    manager->SetEnabled(false);
    manager->SetEnabled(true);
    EXPECT_EQ(gate->offsetMin(), Vector2(2, 3));
    EXPECT_EQ(gate->offsetMax(), Vector2(-2, -3));
    EXPECT_EQ(banner->offsetMin(), Vector2(7, 7));
}

TEST_F(ParentalScreenRatioFitManager, TheClassIsTheScreenAspectOneSoA2400By1080ScreenIsFullHd) {
    engine::Screen::SetResolution(2400, 1080);  // r = 2.22: FullHD
    auto* gate = Panel("Gate", {0, 0}, {0, 0});
    // The HD record comes first, so taking the first record regardless of class would give offsets
    // of 1.
    Manager({RectLayoutsByScreenRatio(gate, {Record(ScreenAspectType::HD, 1, 1, 1, 1),
                                             Record(ScreenAspectType::FullHD, 120, -120, -8, 8)})});
    holder->SetActive(true);
    EXPECT_EQ(gate->offsetMin(), Vector2(120, 8));
    EXPECT_EQ(gate->offsetMax(), Vector2(-120, -8));
}

}  // namespace
}  // namespace Core::Utils::ScreenRatio
