/*
 * Checks how a canvas gets its size, scale and place from the screen or a camera, and which
 * sorting order it uses when nested. Layout is measured through a child stretched over the whole
 * canvas, whose world corners 0 and 2 are the lower left and upper right. A change to the screen
 * or to a canvas shows only after the canvases are updated, by a driver step or by
 * ForceUpdateCanvases().
 */
#include "engine/ui/Canvas.h"

#include <gtest/gtest.h>

#include "UiFixtures.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/testing/FrameDriver.h"
#include "engine/testing/VectorAssertions.h"
#include "engine/ui/CanvasScaler.h"

namespace engine::testing {
namespace {

class Canvases : public ::testing::Test {
protected:
    FrameDriver driver;

    static RectTransform* FullScreen(Canvas* canvas) {
        // With anchors at 0 and 1 and no size delta the child's rectangle equals the canvas's, so
        // its corners show where the canvas really lies. Creating the object with a RectTransform
        // is what makes the cast valid.
        auto* rt = static_cast<RectTransform*>(GameObject::Create<RectTransform>("full", canvas->transform())->transform());
        rt->SetAnchorMin({0, 0});
        rt->SetAnchorMax({1, 1});
        rt->SetSizeDelta({0, 0});
        rt->SetAnchoredPosition({0, 0});
        return rt;
    }
};

TEST_F(Canvases, OverlayRootCoversTheScreenInPixelsAndFollowsItsSize) {
    Canvas* canvas = MakeCanvas("ui");
    RectTransform* full = FullScreen(canvas);
    auto corners = full->GetWorldCorners();
    EXPECT_TRUE(Near(corners[0], {0, 0, 0}));
    EXPECT_TRUE(Near(corners[2], {1920, 1080, 0}));

    Screen::SetResolution(1280, 800);
    driver.Step();  // the canvases are updated once per frame
    corners = full->GetWorldCorners();
    EXPECT_TRUE(Near(corners[2], {1280, 800, 0}));
    EXPECT_EQ(canvas->pixelRect(), Rect(0, 0, 1280, 800));

    Screen::SetResolution(1024, 768);
    Canvas::ForceUpdateCanvases();
    EXPECT_TRUE(Near(full->GetWorldCorners()[2], {1024, 768, 0})) << "or at once when forced";
}

TEST_F(Canvases, ScalerScalesWithTheScreenSize) {
    struct Case {
        int width, height;
        CanvasScaler::ScreenMatchMode mode;
        float match;
        float scale;
    };
    using M = CanvasScaler::ScreenMatchMode;
    // At 3840x1080 the width ratio to the reference is 2 and the height ratio 1. Match 0 takes the
    // width, match 1 the height, and 0.5 blends them as powers: 2^0.5 * 1^0.5 = 1.41421, not the
    // average 1.5. Expand takes the smaller ratio, Shrink the larger.
    const Case cases[] = {
        {1920, 1080, M::MatchWidthOrHeight, 0.0f, 1.0f},  {3840, 1080, M::MatchWidthOrHeight, 0.0f, 2.0f},
        {3840, 1080, M::MatchWidthOrHeight, 1.0f, 1.0f},  {3840, 1080, M::MatchWidthOrHeight, 0.5f, 1.41421f},
        {3840, 1080, M::Expand, 0.0f, 1.0f},              {3840, 1080, M::Shrink, 0.0f, 2.0f},
    };
    for (const Case& c : cases) {
        Screen::SetResolution(c.width, c.height);
        Canvas* canvas = MakeCanvas("ui");
        auto* scaler = canvas->gameObject()->AddComponent<CanvasScaler>();
        scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
        scaler->referenceResolution = {1920, 1080};
        scaler->screenMatchMode = c.mode;
        scaler->matchWidthOrHeight = c.match;
        Canvas::ForceUpdateCanvases();
        EXPECT_NEAR(canvas->scaleFactor, c.scale, 1e-4f) << c.width << "x" << c.height << " match " << c.match;
        EXPECT_TRUE(Near(canvas->rectTransform()->rect().size(), Vector2(c.width / c.scale, c.height / c.scale), 0.05f));
        EXPECT_TRUE(Near(FullScreen(canvas)->GetWorldCorners()[2],
                         {static_cast<float>(c.width), static_cast<float>(c.height), 0}, 0.05f))
            << "the canvas still covers the screen";
        // Removed at once, since no frame runs in this loop in which a deferred Destroy could take
        // effect, and the next case would find this canvas still there.
        Object::DestroyImmediate(canvas->gameObject());
    }
}

TEST_F(Canvases, CameraCanvasFillsTheCamerasViewAtItsPlaneDistance) {
    GameObject* cameraObject = GameObject::Create("camera");
    cameraObject->tag = Camera::MainCameraTag;
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->orthographicSize = 5.4f;
    cameraObject->transform()->SetPosition({1, 2, -10});
    Canvas* canvas = MakeCanvas("ui");
    canvas->renderMode = RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = camera;
    canvas->planeDistance = 20;
    Canvas::ForceUpdateCanvases();
    auto corners = FullScreen(canvas)->GetWorldCorners();
    // The orthographic size is half the view's height, 5.4; at 1920x1080 half the width is 5.4 *
    // 16 / 9 = 9.6. Both are measured from the camera at (1, 2), and the plane lies at z = -10 +
    // 20 = 10.
    EXPECT_TRUE(Near(corners[0], {1 - 9.6f, 2 - 5.4f, 10}, 1e-3f));
    EXPECT_TRUE(Near(corners[2], {1 + 9.6f, 2 + 5.4f, 10}, 1e-3f));
    EXPECT_EQ(canvas->eventCamera(), camera);
}

TEST_F(Canvases, NestedCanvasSortsWithItsParentUnlessItOverridesSorting) {
    Canvas* root = MakeCanvas("root", 5);
    auto* nested = GameObject::Create<RectTransform>("nested", root->transform())->AddComponent<Canvas>();
    nested->sortingOrder = 9;
    EXPECT_FALSE(nested->isRootCanvas());
    EXPECT_EQ(nested->rootCanvas(), root);
    // The nested canvas's own 9 has no effect yet; the root's 5 applies until `overrideSorting` is
    // set.
    EXPECT_EQ(nested->effectiveSortingOrder(), 5);
    nested->overrideSorting = true;
    EXPECT_EQ(nested->effectiveSortingOrder(), 9);
}

}  // namespace
}  // namespace engine::testing
