#pragma once
// The root of a UI: everything under a Canvas is laid out in its rectangle and,
// when the canvas carries a GraphicRaycaster, can receive pointers.
//
// Render modes (of the root canvas; a nested canvas takes its root's):
//  - ScreenSpaceOverlay: the canvas covers the screen; its world space is the
//    screen in pixels (the root rectangle sits at the screen's centre, z = 0, with
//    size screen ÷ scaleFactor and scale scaleFactor). Drawn over everything.
//  - ScreenSpaceCamera: the same rectangle placed planeDistance in front of
//    worldCamera, filling its view (without a camera it behaves as an overlay).
//  - WorldSpace: the rectangle is where its RectTransform puts it; pointers reach
//    it through worldCamera, or Camera::main when none is set.
// The engine keeps root canvases sized to the screen: when a canvas is enabled, in
// ForceUpdateCanvases (which also rebuilds every layout, see LayoutRebuilder), in
// UpdateChangedCanvases once per frame after LateUpdate, and before each UI raycast.
#include <cstdint>

#include "engine/math/Rect.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/WatchedLayoutInputs.h"

namespace engine {

class Camera;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public Behaviour, public WatchedLayoutInputs {
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera;
    float planeDistance = 100.0f;  // ScreenSpaceCamera: world units in front of the camera
    int sortingOrder = 0;          // higher is drawn later, in front, and hit first
    bool overrideSorting = false;  // a nested canvas sorts by its own sortingOrder
    float scaleFactor = 1.0f;      // screen pixels per canvas unit (a CanvasScaler sets it)
    float referencePixelsPerUnit = 100.0f;

    RectTransform* rectTransform() const;
    // No enabled canvas above this one.
    bool isRootCanvas() const;
    Canvas* rootCanvas() const;
    // The root canvas's mode.
    RenderMode effectiveRenderMode() const;
    // The camera pointers on this canvas are seen through: null for an overlay.
    Camera* eventCamera() const;
    // The sorting order this canvas draws and is hit with: its own when it is a
    // root or overrides sorting, else its parent canvas's.
    int effectiveSortingOrder() const;
    // Canvases enabled later draw over earlier ones of the same sorting order.
    int renderOrder() const { return renderOrder_; }
    // The root rectangle on the screen, pixels.
    Rect pixelRect() const;

    // Sizes every root canvas to the screen and rebuilds every layout now.
    static void ForceUpdateCanvases();
    // The frame's pass (after LateUpdate): sizes the root canvases, and rebuilds
    // the layouts only when something they read changed since its last pass (see
    // WatchedLayoutInputs); otherwise it is ForceUpdateCanvases.
    static void UpdateChangedCanvases();
    // Passes that rebuilt the layouts, explicit ones included (tests, benchmarks).
    static std::uint64_t layoutPasses();
    // Sizes this canvas's root to the screen (its scaler first).
    void UpdateRootRect();

    void Awake() override;
    void OnEnable() final;
    void OnDisable() final;

protected:
    // What the layout reads of a canvas besides its root rectangle (images' native sizes).
    bool InputsChanged() override;

private:
    struct Inputs {
        bool enabled = false;
        float referencePixelsPerUnit = 0.0f;
        bool operator==(const Inputs&) const = default;
    };
    static void UpdateCanvases(bool onlyWhenChanged);
    int renderOrder_ = 0;
    Inputs seen_;
};

}  // namespace engine
