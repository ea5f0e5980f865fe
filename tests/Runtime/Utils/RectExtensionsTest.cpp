#include "Runtime/Utils/RectExtensions.h"

#include <gtest/gtest.h>

#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/FrameDriver.h"

namespace PizzaGame::Extensions {
namespace {

TEST(RectExtensions, CornersCountOnScreenFromTheLeftAndBottomEdgeUpToButNotOnTheRightAndTopEdge) {
    engine::testing::FrameDriver driver;
    // A 1000 × 1000 screen seeing 10 × 10 world units: world (x, y) is pixel (500 + 100x, 500 + 100y).
    engine::Screen::SetResolution(1000, 1000);
    engine::GameObject* eye = engine::GameObject::Create("camera");
    eye->transform()->SetPosition({0, 0, -10});
    auto* camera = eye->AddComponent<engine::Camera>();
    camera->orthographicSize = 5.0f;
    auto* rect = static_cast<engine::RectTransform*>(
        engine::GameObject::Create<engine::RectTransform>("topping")->transform());
    rect->SetSizeDelta({2, 2});  // corners at the centre ± 1

    struct Case {
        engine::Vector3 centre;
        int corners;
    };
    const Case cases[] = {
        {{0, 0, 0}, 4},     {{4, 0, 0}, 2},   // the right corners on the right edge are off screen
        {{0, 4, 0}, 2},     {{-4, -4, 0}, 4},  // corners on the left and bottom edges count
        {{6.5f, 0, 0}, 0}, {{4.5f, 4.5f, 0}, 1},
    };
    for (const Case& c : cases) {
        rect->SetPosition(c.centre);
        EXPECT_EQ(RectExtensions::CountCornersVisibleFrom(*rect, *camera), c.corners)
            << "centre " << c.centre.x << ", " << c.centre.y;
        EXPECT_EQ(RectExtensions::IsVisibleFrom(*rect, *camera), c.corners > 0);
        EXPECT_EQ(RectExtensions::IsFullyVisibleFrom(*rect, *camera), c.corners == 4);
    }
}

}  // namespace
}  // namespace PizzaGame::Extensions
