/*
 * Checks a component that places its own rectangle at one of four points, chosen by the screen's
 * ratio class. The point is applied when the object wakes, or on request through
 * SetPositionByCurrentRation.
 */
#include "Core/Runtime/Utils/ScreenRatio/RectPositionSetterByAspectRatio.h"

#include <gtest/gtest.h>

#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/FrameDriver.h"

namespace Core::Utils::ScreenRatio {
namespace {

class PositionSetter : public ::testing::Test {
protected:
    // A setter on an inactive object, configured, then woken by activating it.
    RectPositionSetterByAspectRatio* Make(bool anchored, engine::RectTransform*& rect) {
        auto* object = engine::GameObject::Create<engine::RectTransform>("Title");
        rect = object->GetComponent<engine::RectTransform>();
        // Deactivated before the component is added, so the points and the anchoring choice are in
        // place when it wakes.
        object->SetActive(false);
        auto* setter = object->AddComponent<RectPositionSetterByAspectRatio>();
        setter->SetAnchoredPosition(anchored);
        setter->SetPositions({.Vga = {1, 1}, .Hd = {2, 2}, .HdPlus = {3, 3}, .HdPlusPlus = {4, 4}});
        object->SetActive(true);
        return setter;
    }

    engine::testing::FrameDriver driver;
};

TEST_F(PositionSetter, WakingPlacesItsOwnRectangleForTheRatioClass) {
    engine::Screen::SetResolution(2400, 1080);  // HD_PLUS
    engine::RectTransform* rect = nullptr;
    Make(true, rect);
    // 2400 by 1080 is about 2.22, which selects the HdPlus point.
    EXPECT_EQ(rect->anchoredPosition(), engine::Vector2(3, 3));
}

TEST_F(PositionSetter, WithoutAnchoringThePointIsTheWorldPosition) {
    engine::Screen::SetResolution(2520, 1080);  // HD_PLUS_PLUS
    engine::RectTransform* rect = nullptr;
    auto* setter = Make(false, rect);
    // The two-dimensional point becomes a world position with z at 0.
    EXPECT_EQ(rect->position(), engine::Vector3(4, 4, 0));
    engine::Screen::SetResolution(1024, 768);
    // Called by hand, because waking has already happened; the new screen selects the Vga point.
    setter->SetPositionByCurrentRation();
    EXPECT_EQ(rect->position(), engine::Vector3(1, 1, 0));
}

}  // namespace
}  // namespace Core::Utils::ScreenRatio
