/*
 * Keeps a registry of constructed cameras and converts points between world, viewport and screen
 * space. Viewport space is the hub: the world and screen conversions are chained through it, and
 * rays are built from viewport points pushed out to a depth. World conversions rest on FrameOf and
 * HalfHeightAt, screen conversions on pixelRect. Nothing is cached, so each call sees the current
 * transform, lens fields and screen size.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

std::vector<Camera*>& Cameras() {
    // Never destroyed: see Application::Shutdown.
    static std::vector<Camera*>& cameras = *new std::vector<Camera*>();
    return cameras;
}

struct Frame {
    Vector3 position;
    Vector3 right;
    Vector3 up;
    Vector3 forward;
};

Frame FrameOf(const Camera& camera) {
    const Transform* t = camera.transform();
    // Without a transform the camera acts as if it sat at the world origin with unrotated axes.
    if (!t) return {Vector3::zero, Vector3::right, Vector3::up, Vector3::forward};
    Quaternion rotation = t->rotation();
    return {t->position(), rotation * Vector3::right, rotation * Vector3::up, rotation * Vector3::forward};
}

}  // namespace

Camera::Camera() { Cameras().push_back(this); }
Camera::~Camera() { std::erase(Cameras(), this); }

// Returns the first match in construction order, so with two enabled tagged cameras the older one
// wins.
Camera* Camera::main() {
    for (Camera* camera : Cameras())
        if (camera->isActiveAndEnabled() && camera->CompareTag(MainCameraTag)) return camera;
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> cameras;
    for (Camera* camera : Cameras())
        if (camera->isActiveAndEnabled()) cameras.push_back(camera);
    return cameras;
}

// Scales the normalized rect by the screen size: x 0.5 and width 0.5 on an 800-wide screen give x
// 400, width 400. The one-pixel minimum keeps aspect() and ScreenToViewportPoint from dividing by
// zero.
Rect Camera::pixelRect() const {
    float screenWidth = static_cast<float>(Screen::width());
    float screenHeight = static_cast<float>(Screen::height());
    return Rect(rect.x * screenWidth, rect.y * screenHeight, std::max(1.0f, rect.width * screenWidth),
                std::max(1.0f, rect.height * screenHeight));
}

int Camera::pixelWidth() const { return std::max(1, Mathf::RoundToInt(pixelRect().width)); }
int Camera::pixelHeight() const { return std::max(1, Mathf::RoundToInt(pixelRect().height)); }

float Camera::aspect() const {
    Rect pixels = pixelRect();
    return pixels.width / pixels.height;
}

// Half the height of the view at a depth. With a 90 degree field of view, depth 10 gives 10 *
// tan(45°) = 10; an orthographic view ignores depth.
float Camera::HalfHeightAt(float distance) const {
    if (orthographic) return orthographicSize;
    return distance * std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
}

// With half width 10, a point 5 to the right maps to 5 / 20 + 0.5 = 0.75. Behind a perspective
// camera z and both half extents are negative, so x and y come out mirrored; check the sign of z
// before using them.
Vector3 Camera::WorldToViewportPoint(const Vector3& position) const {
    Frame frame = FrameOf(*this);
    Vector3 offset = position - frame.position;
    float x = Vector3::Dot(offset, frame.right);
    float y = Vector3::Dot(offset, frame.up);
    float z = Vector3::Dot(offset, frame.forward);
    float halfHeight = HalfHeightAt(z);
    if (halfHeight == 0.0f) return {0.5f, 0.5f, z};  // a flat view, or a point level with a perspective camera
    float halfWidth = halfHeight * aspect();
    return {x / (2.0f * halfWidth) + 0.5f, y / (2.0f * halfHeight) + 0.5f, z};
}

// Inverse of WorldToViewportPoint; position.z is the distance along the camera's forward axis, not
// a world coordinate. At z 0 a perspective camera maps every x and y to its own position.
Vector3 Camera::ViewportToWorldPoint(const Vector3& position) const {
    Frame frame = FrameOf(*this);
    float halfHeight = HalfHeightAt(position.z);
    float halfWidth = halfHeight * aspect();
    float x = (position.x * 2.0f - 1.0f) * halfWidth;
    float y = (position.y * 2.0f - 1.0f) * halfHeight;
    return frame.position + frame.right * x + frame.up * y + frame.forward * position.z;
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& position) const {
    Rect pixels = pixelRect();
    return {(position.x - pixels.x) / pixels.width, (position.y - pixels.y) / pixels.height, position.z};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& position) const {
    Rect pixels = pixelRect();
    return {pixels.x + position.x * pixels.width, pixels.y + position.y * pixels.height, position.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& position) const {
    return ViewportToScreenPoint(WorldToViewportPoint(position));
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& position) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(position));
}

Ray Camera::ViewportPointToRay(const Vector3& position) const {
    // The ray starts on the near plane; the z passed in is ignored.
    Vector3 origin = ViewportToWorldPoint(Vector3(position.x, position.y, nearClipPlane));
    if (orthographic) return Ray(origin, FrameOf(*this).forward);
    // Perspective rays fan out from the camera position, so the direction is taken from there to
    // the same viewport point at depth 1. Orthographic rays all run parallel to forward.
    Vector3 throughPoint = ViewportToWorldPoint(Vector3(position.x, position.y, 1.0f));
    return Ray(origin, throughPoint - FrameOf(*this).position);
}

Ray Camera::ScreenPointToRay(const Vector3& position) const {
    return ViewportPointToRay(ScreenToViewportPoint(position));
}

}  // namespace engine
