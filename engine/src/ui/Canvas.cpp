/*
 * Keeps the enabled canvases in one registry and, once a frame after LateUpdate, fits the root
 * canvases to their screen or camera, rebuilds the layouts under them and refreshes the label
 * meshes that changed. The per-frame path stops before the layout step when its inputs match those
 * of the last pass; ForceUpdateCanvases skips that check. Nested canvases take their render mode
 * and event camera from the outermost enabled canvas above them. A canvas has to be enabled to
 * take part, because OnEnable is what puts it in the registry.
 */
#include "engine/core/SpareList.h"
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/core/RuntimeReset.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/FrameHooks.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"

namespace engine {
namespace {

struct CanvasRegistry {
    std::vector<Ref<Canvas>> enabled;  // in enable order
    // Grows with every OnEnable, so a canvas that is switched off and on again gets a higher
    // number than before.
    int nextRenderOrder = 0;
    std::vector<Ref<Canvas>> spareRoots;  // for ForceUpdateCanvases
    std::vector<RichTextLabel*> spareLabels;
    // What the last frame pass started from: a frame whose inputs are the same
    // needs no pass (a pass that moved something runs again on the next frame).
    bool passed = false;
    std::uint64_t passStructure = 0;
    std::uint64_t passRects = 0;
    // Compared by address and not dereferenced, so a canvas that has since been destroyed does no
    // harm here.
    std::vector<const Canvas*> passRoots;
    // Counts the passes that reached the layout step, forced ones included.
    std::uint64_t layoutPasses = 0;
};

CanvasRegistry& Registry() {
    // Never destroyed: see Application::Shutdown.
    static CanvasRegistry& registry = *new CanvasRegistry();
    // Stays true across a runtime reset, which empties the registry but must not add the frame
    // hook a second time.
    static bool installed = false;
    if (!installed) {
        installed = true;
        // After LateUpdate, so what the frame changed is laid out before anything draws.
        FrameHooks::Add(FramePhase::LateTick, [] { Canvas::UpdateChangedCanvases(); });
        RuntimeReset::Register([] { registry = CanvasRegistry{}; });
    }
    return registry;
}

// Records what this frame's pass would start from; true when it differs from the last.
bool ChangedSinceLastPass(CanvasRegistry& registry, const std::vector<Ref<Canvas>>& roots) {
    bool changed = WatchedLayoutInputs::AnyChanged();  // first: it refreshes the copies
    bool sameRoots = registry.passRoots.size() == roots.size() &&
                     std::equal(roots.begin(), roots.end(), registry.passRoots.begin(),
                                [](const Ref<Canvas>& now, const Canvas* then) { return now.get() == then; });
    changed = changed || !sameRoots || !registry.passed || registry.passStructure != SceneManager::structureVersion() ||
              registry.passRects != RectTransform::changeVersion();
    registry.passed = true;
    // The versions are stored before the layout runs, so rect changes made by the pass itself show
    // up as a difference on the next frame.
    registry.passStructure = SceneManager::structureVersion();
    registry.passRects = RectTransform::changeVersion();
    registry.passRoots.clear();
    for (const auto& canvas : roots) registry.passRoots.push_back(canvas.get());
    return changed;
}

// The tolerance keeps rounding noise from rewriting a transform that is already in place.
bool Close(const Vector3& a, const Vector3& b) {
    return std::fabs(a.x - b.x) < 1e-4f && std::fabs(a.y - b.y) < 1e-4f && std::fabs(a.z - b.z) < 1e-4f;
}

}  // namespace

// Touching the registry here installs the frame hook before the first canvas is enabled.
void Canvas::Awake() { Registry(); }

void Canvas::OnEnable() {
    auto& registry = Registry();
    renderOrder_ = registry.nextRenderOrder++;
    registry.enabled.emplace_back(this);
    StartWatching();
    UpdateRootRect();
}

void Canvas::OnDisable() {
    StopWatching();
    // Also drops entries whose canvas is already gone.
    std::erase_if(Registry().enabled, [this](const Ref<Canvas>& c) { return !c || c.get() == this; });
}

RectTransform* Canvas::rectTransform() const { return (transform() ? GameObject::As<RectTransform>(*transform()) : nullptr); }

// A disabled canvas further up does not count, so a canvas below it can still be a root.
bool Canvas::isRootCanvas() const {
    for (Transform* t = transform()->parent(); t; t = t->parent())
        if (Canvas* c = t->gameObject()->GetComponent<Canvas>(); c && c->enabled()) return false;
    return true;
}

// The walk goes on to the top and the last enabled canvas found wins, which gives the outermost
// one and not the nearest.
Canvas* Canvas::rootCanvas() const {
    const Canvas* root = this;
    for (Transform* t = transform()->parent(); t; t = t->parent())
        if (Canvas* c = t->gameObject()->GetComponent<Canvas>(); c && c->enabled()) root = c;
    return const_cast<Canvas*>(root);
}

RenderMode Canvas::effectiveRenderMode() const { return rootCanvas()->renderMode; }

// Null means that screen points are used directly. That holds for overlay canvases and also for a
// camera canvas with no camera set, which UpdateRootRect sizes to the full screen as well.
Camera* Canvas::eventCamera() const {
    const Canvas* root = rootCanvas();
    switch (root->renderMode) {
    case RenderMode::ScreenSpaceOverlay:
        return nullptr;
    case RenderMode::ScreenSpaceCamera:
        return root->worldCamera.get();
    case RenderMode::WorldSpace:
        return root->worldCamera ? root->worldCamera.get() : Camera::main();
    }
    return nullptr;
}

// A nested canvas that does not override sorting takes the order of the nearest enabled canvas
// above it. With a root at 5 and a nested canvas at 9, the nested one reports 5 unless
// overrideSorting is set.
int Canvas::effectiveSortingOrder() const {
    if (overrideSorting || isRootCanvas()) return sortingOrder;
    for (Transform* t = transform()->parent(); t; t = t->parent())
        if (Canvas* c = t->gameObject()->GetComponent<Canvas>(); c && c->enabled()) return c->effectiveSortingOrder();
    return sortingOrder;
}

Rect Canvas::pixelRect() const {
    const Canvas* root = rootCanvas();
    if (root->renderMode == RenderMode::ScreenSpaceCamera && root->worldCamera) return root->worldCamera->pixelRect();
    if (root->renderMode == RenderMode::WorldSpace) {
        RectTransform* rt = root->rectTransform();
        if (!rt) return Rect::zero;
        Camera* camera = eventCamera();
        auto corners = rt->GetWorldCorners();
        Vector2 a = camera ? Vector2(camera->WorldToScreenPoint(corners[0])) : Vector2(corners[0]);
        Vector2 b = camera ? Vector2(camera->WorldToScreenPoint(corners[2])) : Vector2(corners[2]);
        // Projection can swap the two corners, for example when the canvas is seen from behind, so
        // the smaller and larger values are sorted out here.
        return Rect::MinMaxRect(Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y));
    }
    return Rect(0.0f, 0.0f, static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
}

// Sizes the root so that its rect times its scale covers the screen or camera view. For a
// 1920x1080 overlay with scale factor 2, the size becomes 960x540, the position (960, 540, 0) and
// the world scale 2. World space canvases keep the transform they were given.
void Canvas::UpdateRootRect() {
    if (!isRootCanvas() || renderMode == RenderMode::WorldSpace) return;
    RectTransform* rt = rectTransform();
    if (!rt) return;
    Camera* camera = renderMode == RenderMode::ScreenSpaceCamera ? worldCamera.get() : nullptr;
    Vector2 pixels = camera ? Vector2(static_cast<float>(camera->pixelWidth()), static_cast<float>(camera->pixelHeight()))
                            : Vector2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    if (auto* scaler = GetComponent<CanvasScaler>(); scaler && scaler->isActiveAndEnabled()) {
        scaleFactor = scaler->ComputeScaleFactor(pixels);
        referencePixelsPerUnit = scaler->referencePixelsPerUnit;
    }
    float scale = scaleFactor > 0.0f ? scaleFactor : 1.0f;

    // With both anchors on one point, sizeDelta is the whole size of the rect and does not depend
    // on a parent's size.
    if (!rt->anchorMin().Equals(Vector2::zero)) rt->SetAnchorMin(Vector2::zero);
    if (!rt->anchorMax().Equals(Vector2::zero)) rt->SetAnchorMax(Vector2::zero);
    if (!rt->pivot().Equals(Vector2(0.5f, 0.5f))) rt->SetPivot(Vector2(0.5f, 0.5f));
    Vector2 size = pixels / scale;
    if (!rt->sizeDelta().Equals(size)) rt->SetSizeDelta(size);

    Vector3 position(pixels.x * 0.5f, pixels.y * 0.5f, 0.0f);
    Quaternion rotation = Quaternion::identity;
    float worldScale = scale;
    if (camera) {
        Rect view = camera->pixelRect();
        position = camera->ScreenToWorldPoint(Vector3(view.center().x, view.center().y, planeDistance));
        rotation = camera->transform()->rotation();
        // Height of the camera's view at planeDistance in world units. Divided by the pixel height
        // it gives units per pixel: an orthographic size of 5 over 1000 pixels at scale 2 yields
        // 10 / 1000 * 2 = 0.02.
        float worldHeight = camera->orthographic
                                ? 2.0f * camera->orthographicSize
                                : 2.0f * planeDistance * std::tan(camera->fieldOfView * 0.5f * Mathf::Deg2Rad);
        worldScale = worldHeight / pixels.y * scale;
    }
    if (!Close(rt->position(), position)) rt->SetPosition(position);
    if (!(rt->rotation() == rotation)) rt->SetRotation(rotation);
    // The target is a world scale, so the parent's scale is divided out; a parent axis of zero
    // gives zero in place of a division by zero.
    Vector3 parentScale = rt->parent() ? rt->parent()->lossyScale() : Vector3::one;
    auto divide = [](float a, float b) { return b == 0.0f ? 0.0f : a / b; };
    Vector3 local(divide(worldScale, parentScale.x), divide(worldScale, parentScale.y), divide(worldScale, parentScale.z));
    if (!Close(rt->localScale(), local)) rt->SetLocalScale(local);
}

// Image sizes depend on referencePixelsPerUnit without any rect moving, so the rect version alone
// would miss a change to it.
bool Canvas::InputsChanged() { return Keep(seen_, {enabled(), referencePixelsPerUnit}); }

void Canvas::ForceUpdateCanvases() { UpdateCanvases(false); }

void Canvas::UpdateChangedCanvases() { UpdateCanvases(true); }

std::uint64_t Canvas::layoutPasses() { return Registry().layoutPasses; }

void Canvas::UpdateCanvases(bool onlyWhenChanged) {
    auto& registry = Registry();
    SpareList roots(registry.spareRoots);
    SpareList labels(registry.spareLabels);
    // The roots are copied out first, so the later loops do not walk the registry's own list while
    // layout work runs.
    for (auto& canvas : registry.enabled)
        if (canvas && canvas->isActiveAndEnabled() && canvas->isRootCanvas()) roots->push_back(canvas);
    for (auto& canvas : *roots)
        if (canvas) canvas->UpdateRootRect();
    // Has to follow UpdateRootRect, so that a resized screen or moved camera is already in the
    // rect version being compared.
    if (onlyWhenChanged && !ChangedSinceLastPass(registry, *roots)) return;
    ++registry.layoutPasses;
    for (auto& canvas : *roots)
        if (canvas) LayoutRebuilder::RebuildLayoutsUnder(canvas->rectTransform());
    // Labels come after the layouts of all roots, so their meshes are built for the final rects.
    for (auto& canvas : *roots) {
        if (!canvas) continue;
        labels->clear();
        canvas->gameObject()->Walk(false, [&](const GameObject& go) {
            go.AppendComponents(*labels);
            return true;
        });
        for (RichTextLabel* label : *labels)
            if (label->havePropertiesChanged()) label->ForceMeshUpdate();
    }
}

}  // namespace engine
