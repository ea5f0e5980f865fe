#include "Eyes.h"

#include "Runtime/Views/CutStage/ViewCutStage.h"
#include "Runtime/Views/DoughStage/PizzaViewWaffleStage.h"
#include "Runtime/Views/DoughStage/PreparationStageBaseView.h"
#include "Runtime/Views/FinalStage/ViewFinalStage.h"
#include "Runtime/Views/MuzzleStage/MuzzleStageView.h"
#include "Runtime/Views/PreparingStage/PreparationStageView.h"
#include "Runtime/Views/SauceStage/SauceStageView.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "hints/Runtime/Views/HintView.h"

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

// --- The hint hand, the stage on show and the pictures under a point ---

Hints::Views::HintView* ShownHintHand() {
    for (auto* hand : Shown<Hints::Views::HintView>()) {
        const auto& material = hand->HintMaterial();
        if (material && material->color().a > 0.5f) return hand;
    }
    return nullptr;
}

std::string ShownStage() {
    using namespace PizzaGame::Views;
    if (!Shown<FinalStage::ViewFinalStage>().empty()) return "final stage";
    if (!Shown<MuzzleStage::MuzzleStageView>().empty()) return "face stage";
    if (!Shown<SauceStage::SauceStageView>().empty()) return "sauce stage";
    if (!Shown<PreparingStage::PreparationStageView>().empty()) return "preparation stage";
    if (!Shown<DoughStage::PreparationStageBaseView>().empty()) return "dough stage";
    if (!Shown<CutStage::ViewCutStage>().empty()) return "cutting stage";
    if (!Shown<DoughStage::PizzaViewWaffleStage>().empty()) return "dough stage";
    return {};
}

namespace {

// An object's name without the copy suffix its template gave it.
std::string PlainName(const GameObject& object) {
    std::string name = object.name;
    for (const char* suffix : {" (Clone)", "(Clone)"}) {
        const std::string tail(suffix);
        if (name.size() > tail.size() && name.compare(name.size() - tail.size(), tail.size(), tail) == 0)
            name.resize(name.size() - tail.size());
    }
    return name;
}

// Drawn: a faded-out canvas group over it hides it.
bool ImageDrawn(const Image& image) {
    if (!image.isActiveAndEnabled() || image.color.a <= 0.0f) return false;
    for (const Transform* t = image.transform(); t; t = t->parent())
        for (CanvasGroup* group : t->gameObject()->GetComponents<CanvasGroup>())
            if (group->alpha <= 0.0f) return false;
    return true;
}

bool ImageHolds(const Image& image, const Vector2& point) {
    auto* rect = dynamic_cast<RectTransform*>(image.transform());
    Canvas* canvas = image.gameObject()->GetComponentInParent<Canvas>();
    if (!rect || !canvas || !ImageDrawn(image)) return false;
    Canvas* root = canvas->rootCanvas();
    const Camera* camera = nullptr;
    if (root && root->renderMode != RenderMode::ScreenSpaceOverlay)
        camera = root->worldCamera ? root->worldCamera.get() : Camera::main();
    auto corners = rect->GetWorldCorners();
    const Vector2 low = RectTransformUtility::WorldToScreenPoint(camera, corners[0]);
    const Vector2 high = RectTransformUtility::WorldToScreenPoint(camera, corners[2]);
    return point.x >= low.x && point.x <= high.x && point.y >= low.y && point.y <= high.y;
}

// A picture is named after the thing it shows: the nearest object, itself or
// above it, that holds more than pictures (an ingredient, a tool, a topping).
std::string ThingOf(const Component& picture) {
    for (const Transform* t = picture.transform(); t; t = t->parent())
        for (MonoBehaviour* part : t->gameObject()->GetComponents<MonoBehaviour>())
            if (!dynamic_cast<Graphic*>(part)) return PlainName(*t->gameObject());
    return PlainName(*picture.gameObject());
}

}  // namespace

std::string PictureAt(const Vector2& point, const Component* except) {
    // The canvases are drawn over the world, each in scene order.
    Image* top = nullptr;
    for (Image* image : Shown<Image>())
        if (ImageHolds(*image, point)) top = image;
    if (top) return ThingOf(*top);
    Camera* camera = Camera::main();
    if (!camera) return {};
    const Vector3 world = camera->ScreenToWorldPoint(Vector3(point.x, point.y, 0.0f));
    const Transform* skipped = except ? except->transform() : nullptr;
    SpriteRenderer* front = nullptr;
    auto order = [](const SpriteRenderer& r) {
        return std::pair(SortingLayer::GetLayerValueFromID(r.sortingLayerID()), r.sortingOrder);
    };
    for (SpriteRenderer* renderer : Shown<SpriteRenderer>()) {
        if (!renderer->isVisible() || !renderer->sprite()) continue;
        if (skipped && renderer->transform()->IsChildOf(skipped)) continue;
        const Bounds bounds = renderer->bounds();
        if (!bounds.Contains(Vector3(world.x, world.y, bounds.center.z))) continue;
        if (!front || order(*renderer) >= order(*front)) front = renderer;
    }
    return front ? ThingOf(*front) : std::string();
}

}  // namespace runner::Eyes
