#pragma once
// A camera: how world space maps to the screen (state only; nothing renders).
//
// The camera sits at its transform's position and looks along its forward axis,
// with its up and right axes (the transform's scale is ignored). Orthographic
// cameras see 2 × orthographicSize world units from the bottom of the view to the
// top, and aspect × that across; perspective cameras see fieldOfView degrees from
// bottom to top. The view covers `rect` (normalised, of Screen) in pixels.
//
// Coordinates: screen points are pixels from the bottom-left corner of the screen,
// viewport points run from (0, 0) at the view's bottom-left to (1, 1) at its top
// right, and in both the z coordinate is the distance from the camera along its
// forward axis, in world units. With the reference screen (1920 × 1080) and
// orthographicSize 5.4, one world unit is 100 pixels.
//
// Camera::main() is the first camera, in creation order, that is enabled, on an
// active object and tagged "MainCamera"; null when there is none.
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/render/Ray.h"
#include "engine/scene/Component.h"

namespace engine {

enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

class Camera : public Behaviour {
public:
    static constexpr const char* MainCameraTag = "MainCamera";

    Camera();
    ~Camera() override;

    static Camera* main();
    // Enabled cameras on active objects, in creation order.
    static std::vector<Camera*> allCameras();
    static int allCamerasCount() { return static_cast<int>(allCameras().size()); }

    bool orthographic = true;
    float orthographicSize = 5.0f;  // half the view's height, world units
    float fieldOfView = 60.0f;      // vertical, degrees (perspective only)
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    float depth = 0.0f;
    int cullingMask = -1;
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    Color backgroundColor = Color::black;
    Rect rect{0.0f, 0.0f, 1.0f, 1.0f};

    // The view on the screen, pixels; at least one pixel each way.
    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;
    // pixelWidth / pixelHeight.
    float aspect() const;

    Vector3 WorldToViewportPoint(const Vector3& position) const;
    Vector3 ViewportToWorldPoint(const Vector3& position) const;
    Vector3 WorldToScreenPoint(const Vector3& position) const;
    Vector3 ScreenToWorldPoint(const Vector3& position) const;
    Vector3 ScreenToViewportPoint(const Vector3& position) const;
    Vector3 ViewportToScreenPoint(const Vector3& position) const;
    // A ray from the near plane through the point (its z is ignored): along the
    // forward axis for an orthographic camera, away from the camera's position for
    // a perspective one.
    Ray ScreenPointToRay(const Vector3& position) const;
    Ray ViewportPointToRay(const Vector3& position) const;

private:
    // Half the view's height at `distance` in front of the camera.
    float HalfHeightAt(float distance) const;
};

}  // namespace engine
