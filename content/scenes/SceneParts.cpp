/*
 * Assembles game objects for the scene files from a few layered builders. The UI ones build on
 * each other: CreateTextButton uses CreateButton and CreateLabel, which rest on CreateImage and
 * CreateStretched. UI objects are created with a RectTransform, which makes the casts here valid,
 * while sprites, plain children and the camera use an ordinary transform and world units. No state
 * is kept between calls.
 */
#include "scenes/SceneParts.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"

namespace Content::SceneParts {

// The size goes into the sprite and not into the object's scale, so children of the object are not
// stretched by it.
engine::SpriteRenderer* AddSprite(engine::GameObject& object, const std::string& sprite, const engine::Vector2& size,
                                  int order, const engine::Color& color) {
    auto* renderer = object.AddComponent<engine::SpriteRenderer>();
    renderer->SetSprite(engine::Sprite::Create(sprite, size));
    renderer->SetColor(color);
    renderer->sortingOrder = order;
    return renderer;
}

engine::GameObject* CreateChild(const std::string& name, engine::Transform* parent,
                                const engine::Vector3& localPosition) {
    engine::GameObject* child = engine::GameObject::Create(name, parent);
    child->transform()->SetLocalPosition(localPosition);
    return child;
}

void MakeOverlayCanvas(engine::GameObject& object, int sortingOrder) {
    auto* canvas = object.AddComponent<engine::Canvas>();
    canvas->renderMode = engine::RenderMode::ScreenSpaceOverlay;
    canvas->sortingOrder = sortingOrder;
    auto* scaler = object.AddComponent<engine::CanvasScaler>();
    scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {ReferenceWidth, ReferenceHeight};
    // 1 matches the height alone. A 1024 × 768 screen is scaled by 768 / 1080 and is 1440 units
    // wide, so centred content has to fit that width there, not 1920.
    scaler->matchWidthOrHeight = 1.0f;
    // Without a raycaster the buttons on this canvas would get no pointer events.
    object.AddComponent<engine::GraphicRaycaster>();
}

engine::GameObject* CreateOverlayCanvas(const std::string& name, int sortingOrder) {
    engine::GameObject* object = engine::GameObject::Create<engine::RectTransform>(name);
    MakeOverlayCanvas(*object, sortingOrder);
    return object;
}

engine::GameObject* CreateStretched(const std::string& name, engine::Transform* parent) {
    engine::GameObject* object = engine::GameObject::Create<engine::RectTransform>(name, parent);
    auto* rect = static_cast<engine::RectTransform*>(object->transform());
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    // With the anchors in opposite corners the size delta is the difference from the parent's
    // size, so zero means an exact fit that follows the parent when it is resized.
    rect->SetSizeDelta({0, 0});
    rect->SetAnchoredPosition({0, 0});
    return object;
}

engine::Image* CreateImage(const std::string& name, engine::Transform* parent, const engine::Vector2& anchor,
                           const engine::Vector2& offset, const engine::Vector2& size, engine::Color color) {
    engine::GameObject* object = engine::GameObject::Create<engine::RectTransform>(name, parent);
    auto* rect = static_cast<engine::RectTransform*>(object->transform());
    rect->SetAnchorMin(anchor);
    rect->SetAnchorMax(anchor);
    // Pivot and anchor are the same relative point, so the offset runs from corner to corner or
    // from centre to centre. Anchor (1, 1) with offset (-10, -10) puts the image's top right
    // corner 10 units inside the parent's.
    rect->SetPivot(anchor);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(offset);
    auto* image = object->AddComponent<engine::Image>();
    // The object's name is also the sprite's name. 100 canvas units make one world unit, so 760 ×
    // 160 becomes 7.6 × 1.6.
    image->sprite = engine::Sprite::Create(name, {size.x / 100.0f, size.y / 100.0f});
    image->color = color;
    return image;
}

engine::Button* CreateButton(const std::string& name, engine::Transform* parent, const engine::Vector2& anchor,
                             const engine::Vector2& offset, const engine::Vector2& size, engine::Color color) {
    engine::Image* image = CreateImage(name, parent, anchor, offset, size, color);
    auto* button = image->gameObject()->AddComponent<engine::Button>();
    // The graphic the button tints to show its state.
    button->targetGraphic = image;
    return button;
}

engine::Text* CreateLabel(const std::string& name, engine::Transform* parent, const std::string& text, int fontSize,
                          engine::Color color) {
    engine::GameObject* object = CreateStretched(name, parent);
    auto* label = object->AddComponent<engine::Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->alignment = engine::TextAnchor::MiddleCenter;
    label->color = color;
    label->raycastTarget = false;
    return label;
}

// Anchored at the parent's centre; a button in a corner needs CreateButton with its own anchor.
engine::Button* CreateTextButton(const std::string& name, engine::Transform* parent, const engine::Vector2& offset,
                                 const engine::Vector2& size, engine::Color color, const std::string& text) {
    engine::Button* button = CreateButton(name, parent, {0.5f, 0.5f}, offset, size, color);
    CreateLabel("Label", button->transform(), text, 40, engine::Color::white);
    return button;
}

engine::Camera* CreateMainCamera(const std::string& name, engine::Transform* parent) {
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    object->tag = engine::Camera::MainCameraTag;
    object->transform()->SetLocalPosition({0, 0, -10});
    auto* camera = object->AddComponent<engine::Camera>();
    camera->orthographic = true;
    // The orthographic size is half the height: 5.4 shows 10.8 world units, and 19.2 across at
    // 16:9.
    camera->orthographicSize = CameraSize;
    return camera;
}

}  // namespace Content::SceneParts
