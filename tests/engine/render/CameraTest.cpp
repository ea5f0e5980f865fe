/*
 * Checks the camera's conversions between screen pixels, viewport fractions, world points and
 * rays, and which camera counts as the main one. Tests build cameras through one shared helper,
 * then change transform, viewport rectangle or projection and compare the results with
 * hand-computed points. The expected numbers rest on the default 1920 by 1080 screen, so a changed
 * default would shift nearly every case.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "../math/MathAssertions.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/FrameDriver.h"

namespace engine::testing {
namespace {

using testing_math::Near;

class CameraView : public ::testing::Test {
protected:
    FrameDriver driver;

    // An orthographic size of 5.4 is half the view height, so 10.8 units fill 1080 pixels, or 100
    // pixels per unit. Standing at z = -10, the camera sees the world plane z = 0 at depth 10.
    static Camera* MakeCamera(const char* name = "Main Camera", const char* tag = "MainCamera") {
        GameObject* go = GameObject::Create(name);
        go->tag = tag;
        go->transform()->SetPosition(Vector3(0.0f, 0.0f, -10.0f));
        auto* camera = go->AddComponent<Camera>();
        camera->orthographicSize = 5.4f;
        return camera;
    }
};

TEST_F(CameraView, ReferenceScreenMapsOneUnitToOneHundredPixelsBothWays) {
    Camera* camera = MakeCamera();
    // The z of a screen point is its distance from the camera, not a world z: depth 10 lands on
    // world z = 0 and depth 0 on the camera's own plane at -10. For example, pixel (1060, 640) is
    // 100 right of and 100 above the centre (960, 540), hence world (1, 1).
    struct Case {
        Vector3 screen;
        Vector3 world;
    };
    for (const Case& c : {Case{{960, 540, 10}, {0, 0, 0}}, Case{{0, 0, 10}, {-9.6f, -5.4f, 0}},
                          Case{{1920, 1080, 10}, {9.6f, 5.4f, 0}}, Case{{1060, 640, 10}, {1, 1, 0}},
                          Case{{960, 540, 0}, {0, 0, -10}}}) {
        EXPECT_TRUE(Near(camera->ScreenToWorldPoint(c.screen), c.world, 1e-4f));
        EXPECT_TRUE(Near(camera->WorldToScreenPoint(c.world), c.screen, 1e-3f));
    }
    EXPECT_TRUE(Near(camera->WorldToViewportPoint(Vector3(9.6f, 5.4f, 0)), Vector3(1, 1, 10)));
    EXPECT_TRUE(Near(camera->ViewportToWorldPoint(Vector3(0.5f, 0.5f, 10)), Vector3::zero));
    EXPECT_EQ(camera->pixelWidth(), 1920);
    EXPECT_FLOAT_EQ(camera->aspect(), 16.0f / 9.0f);
}

TEST_F(CameraView, MovedTurnedAndPartialCamerasUseTheirOwnFrameAndViewport) {
    Camera* camera = MakeCamera();
    camera->transform()->SetPosition(Vector3(2, 1, -10));
    camera->transform()->SetRotation(Quaternion::AngleAxis(90, Vector3::forward));  // its right is world up
    // The right edge lies 9.6 units along the camera's right, which now points up, so y becomes 1
    // + 9.6 = 10.6 while x stays 2.
    EXPECT_TRUE(Near(camera->ScreenToWorldPoint(Vector3(1920, 540, 10)), Vector3(2, 10.6f, 0), 1e-4f));

    camera->transform()->SetRotation(Quaternion::identity);
    camera->rect = Rect(0.5f, 0.0f, 0.5f, 1.0f);  // the right half of the screen
    EXPECT_EQ(camera->pixelWidth(), 960);
    // Screen points remain in full-screen pixels: the right half spans x 960 to 1920, so its
    // centre is 1440. Its aspect is 960 / 1080, making the half width 5.4 * 960 / 1080 = 4.8
    // units.
    EXPECT_TRUE(Near(camera->ScreenToWorldPoint(Vector3(1440, 540, 10)), Vector3(2, 1, 0), 1e-4f));
    EXPECT_TRUE(Near(camera->WorldToScreenPoint(Vector3(2 + 4.8f, 1, 0)), Vector3(1920, 540, 10), 1e-3f));

    camera->rect = Rect(0, 0, 0, 0);
    EXPECT_EQ(camera->pixelWidth(), 1) << "a view keeps at least one pixel";
    Vector3 world = camera->ScreenToWorldPoint(Vector3(100, 100, 10));
    EXPECT_TRUE(std::isfinite(world.x) && std::isfinite(world.y));
}

TEST_F(CameraView, ScreenPointToRayStartsOnTheNearPlane) {
    Camera* camera = MakeCamera();
    Ray ray = camera->ScreenPointToRay(Vector3(1060, 440, 0));
    // The expected z of -9.7 puts the ray's origin 0.3 in front of the camera, although the screen
    // point was given depth 0.
    EXPECT_TRUE(Near(ray.origin(), Vector3(1, -1, -9.7f), 1e-4f));
    EXPECT_TRUE(Near(ray.direction(), Vector3::forward));

    camera->orthographic = false;
    camera->fieldOfView = 90.0f;
    Ray perspective = camera->ScreenPointToRay(Vector3(1060, 440, 0));
    Vector3 through = camera->ScreenToWorldPoint(Vector3(1060, 440, 10));
    // Projecting onto the ray gives the distance to its closest point, so GetPoint(along) matches
    // the target only when the target really lies on the ray.
    float along = Vector3::Dot(through - perspective.origin(), perspective.direction());
    EXPECT_TRUE(Near(perspective.GetPoint(along), through, 1e-4f)) << "the ray passes through the screen point";
    EXPECT_TRUE(Near(camera->WorldToScreenPoint(through), Vector3(1060, 440, 10), 1e-2f));
    EXPECT_TRUE(Near(camera->ScreenToWorldPoint(Vector3(1920, 540, 10)), Vector3(10 * 16.0f / 9.0f, 0, 0), 1e-3f))
        << "at 90 degrees the half height equals the distance";
}

TEST_F(CameraView, MainIsTheFirstEnabledActiveCameraTaggedMainCamera) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* untagged = MakeCamera("Ui", "Untagged");
    Camera* first = MakeCamera("First");
    Camera* second = MakeCamera("Second");
    EXPECT_EQ(Camera::main(), first);
    first->SetEnabled(false);
    EXPECT_EQ(Camera::main(), second);
    second->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    // Disabling the component and deactivating its object both drop a camera from this list, while
    // the tag plays no part in it.
    EXPECT_EQ(Camera::allCameras(), std::vector<Camera*>{untagged});
}

}  // namespace
}  // namespace engine::testing
