#include "Eyes.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace runner::Eyes {

using namespace engine;

std::optional<Vector2> ScreenPoint(const Component& component) {
    GameObject* go = component.gameObject();
    if (!go || !go->activeInHierarchy()) return std::nullopt;
    if (auto* rect = dynamic_cast<RectTransform*>(component.transform())) {
        Canvas* canvas = go->GetComponentInParent<Canvas>();
        if (!canvas) return std::nullopt;
        auto corners = rect->GetWorldCorners();
        Vector3 centre = (corners[0] + corners[2]) * 0.5f;
        Canvas* root = canvas->rootCanvas();
        const Camera* camera = nullptr;
        if (root && root->renderMode != RenderMode::ScreenSpaceOverlay)
            camera = root->worldCamera ? root->worldCamera.get() : Camera::main();
        return RectTransformUtility::WorldToScreenPoint(camera, centre);
    }
    Camera* camera = Camera::main();
    if (!camera) return std::nullopt;
    Vector3 screen = camera->WorldToScreenPoint(component.transform()->position());
    return Vector2(screen.x, screen.y);
}

bool OnScreen(const Vector2& point, float margin) {
    return point.x >= margin && point.y >= margin && point.x <= static_cast<float>(Screen::width()) - margin &&
           point.y <= static_cast<float>(Screen::height()) - margin;
}

bool CanPress(const Button* button) {
    if (!button || !button->isActiveAndEnabled() || !button->IsInteractable()) return false;
    auto point = ScreenPoint(*button);
    return point && OnScreen(*point, 1.0f);
}

}  // namespace runner::Eyes
