/*
 * Checks two components that lay out objects by screen class: one sets position and scale, the
 * other the offsets of UI rectangles. Each is added to an inactive holder, given its records, and
 * then activated, which applies the record matching the current screen. Later screen changes have
 * no effect until the component is enabled again.
 */
#include "Core/Runtime/ScreenAspect/ScreenRatioFitter.h"

#include <gtest/gtest.h>

#include "Core/Runtime/Utils/ScreenRatio/UIScreenRatioFitter.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/FrameDriver.h"
#include "engine/ui/RectTransform.h"

namespace Core::ScreenAspect {
namespace {

using engine::Vector3;

class Fitters : public ::testing::Test {
protected:
    engine::testing::FrameDriver driver;
};

TEST_F(Fitters, ObjectsTakeTheFirstRecordOfTheScreenClassEachTimeTheFitterIsEnabled) {
    engine::Screen::SetResolution(1920, 1080);  // HD
    auto* logo = engine::GameObject::Create("Logo");
    auto* frame = engine::GameObject::Create("Frame");
    frame->transform()->SetPosition({7.0f, 7.0f, 0.0f});
    auto* holder = engine::GameObject::Create("Fitter");
    // Inactive while the component is added, so it is not enabled before its records are set.
    holder->SetActive(false);
    auto* fitter = holder->AddComponent<Core::Utils::ScreenRatioFitter>();
    fitter->SetObjectPositionsByScreenRatio({
        ObjectPositionsByScreenRatio(logo, {PositionByScreenRatio(ScreenAspectType::VGA, {1, 0, 0}),
                                            PositionByScreenRatio(ScreenAspectType::HD, {2, 0, 0}, {0.5f, 0.5f, 1}),
                                            PositionByScreenRatio(ScreenAspectType::HD, {3, 0, 0})}),
        ObjectPositionsByScreenRatio(frame, {PositionByScreenRatio(ScreenAspectType::FullHD, {9, 9, 0})}),
    });
    holder->SetActive(true);
    // Two records match HD, and the earlier one wins: x is 2, not 3.
    EXPECT_EQ(logo->transform()->position(), Vector3(2, 0, 0));
    EXPECT_EQ(logo->transform()->localScale(), Vector3(0.5f, 0.5f, 1));
    EXPECT_EQ(frame->transform()->position(), Vector3(7, 7, 0)) << "no record for HD: left alone";

    engine::Screen::SetResolution(1024, 768);  // VGA
    driver.Step();
    EXPECT_EQ(logo->transform()->position(), Vector3(2, 0, 0)) << "a screen change alone is not followed";
    // Turning the component off and on runs the fitting again, this time for VGA.
    fitter->SetEnabled(false);
    fitter->SetEnabled(true);
    EXPECT_EQ(logo->transform()->position(), Vector3(1, 0, 0));
    // The VGA record names no scale and so applies (1, 1, 1); it does not keep the 0.5 left by the
    // HD record.
    EXPECT_EQ(logo->transform()->localScale(), Vector3(1, 1, 1));
}

TEST_F(Fitters, RectanglesTakeTheOffsetsOfTheirClassAndRecordsKeepTheirReferences) {
    engine::Screen::SetResolution(2400, 1080);  // FullHD
    auto* canvas = engine::GameObject::Create<engine::RectTransform>("Canvas");
    auto* canvasRect = canvas->GetComponent<engine::RectTransform>();
    canvasRect->SetSizeDelta({1000, 500});
    auto* panel = engine::GameObject::Create<engine::RectTransform>("Panel", canvasRect)
                      ->GetComponent<engine::RectTransform>();
    auto* reference = engine::GameObject::Create<engine::RectTransform>("Reference", canvasRect)
                          ->GetComponent<engine::RectTransform>();
    reference->SetOffsetMin({-1, -2});
    reference->SetOffsetMax({3, 4});
    RectByScreenRatio cached(ScreenAspectType::FullHD, {}, reference);
    // Copies the offsets of the reference into the record, replacing the empty ones it was built
    // with. The minimum corner (-1, -2) gives Left and Bottom, the maximum corner (3, 4) gives
    // Right and Top.
    cached.CacheRect();
    EXPECT_EQ(cached.RectBoundPositions().Left, -1.0f);
    EXPECT_EQ(cached.RectBoundPositions().Bottom, -2.0f);
    EXPECT_EQ(cached.RectBoundPositions().Right, 3.0f);
    EXPECT_EQ(cached.RectBoundPositions().Top, 4.0f);

    auto* holder = engine::GameObject::Create("Fitter");
    holder->SetActive(false);
    auto* fitter = holder->AddComponent<Core::Utils::ScreenRatio::UIScreenRatioFitter>();
    // The HD record is passed over, the first FullHD record applies, and the empty FullHD record
    // after it is ignored.
    fitter->SetRectLayoutsByScreenRatio({RectLayoutsByScreenRatio(
        panel, {RectByScreenRatio(ScreenAspectType::HD, {.Left = 50, .Right = -50, .Top = -5, .Bottom = 5}),
                RectByScreenRatio(ScreenAspectType::FullHD, {.Left = 10, .Right = -20, .Top = -30, .Bottom = 40},
                                  reference),
                RectByScreenRatio(ScreenAspectType::FullHD, {})})});
    holder->SetActive(true);
    // Left and Bottom make up the minimum offset, (10, 40), and Right and Top the maximum, (-20,
    // -30). The values are the record's own: the reference it carries would have given (-1, -2)
    // and (3, 4).
    EXPECT_EQ(panel->offsetMin(), engine::Vector2(10, 40));
    EXPECT_EQ(panel->offsetMax(), engine::Vector2(-20, -30));
    // Applying a record does not write to its reference either.
    EXPECT_EQ(reference->offsetMin(), engine::Vector2(-1, -2));
    EXPECT_EQ(reference->offsetMax(), engine::Vector2(3, 4));
}

}  // namespace
}  // namespace Core::ScreenAspect
