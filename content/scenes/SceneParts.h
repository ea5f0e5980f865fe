#pragma once
// Small builders the scene files share: overlay canvases scaled from the
// 1920 × 1080 reference screen, screen-corner buttons, sprites and child
// objects of the stage templates, and the 16:9 world camera.
// Canvas units: with the reference screen one unit is one pixel; other screens
// keep the height at 1080 units.
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Content::SceneParts {

inline constexpr float ReferenceWidth = 1920.0f;
inline constexpr float ReferenceHeight = 1080.0f;
// Half the world height the cameras show: 1 world unit is 100 reference pixels.
inline constexpr float CameraSize = 5.4f;

// The colours of the dialogs (the parents' area, the rating popups).
namespace Palette {
inline const engine::Color Backdrop{0.0f, 0.0f, 0.0f, 0.6f};
inline const engine::Color Panel{0.98f, 0.95f, 0.88f};
inline const engine::Color Ink{0.20f, 0.16f, 0.12f};
inline const engine::Color ButtonBlue{0.35f, 0.55f, 0.85f};
inline const engine::Color CloseRed{0.90f, 0.35f, 0.30f};
inline const engine::Color AcceptGreen{0.40f, 0.75f, 0.35f};
}  // namespace Palette

// Fills a game object made with a RectTransform as a root overlay canvas that
// takes pointers (sorting order: higher is in front and hit first).
void MakeOverlayCanvas(engine::GameObject& object, int sortingOrder);
// A new root overlay canvas object.
engine::GameObject* CreateOverlayCanvas(const std::string& name, int sortingOrder);
// A child rectangle that fills its parent.
engine::GameObject* CreateStretched(const std::string& name, engine::Transform* parent);
// A child image of `size` canvas units anchored at `anchor` of its parent (its
// pivot there too), `offset` from it.
engine::Image* CreateImage(const std::string& name, engine::Transform* parent, const engine::Vector2& anchor,
                           const engine::Vector2& offset, const engine::Vector2& size, engine::Color color);
// The same with a button on it.
engine::Button* CreateButton(const std::string& name, engine::Transform* parent, const engine::Vector2& anchor,
                             const engine::Vector2& offset, const engine::Vector2& size, engine::Color color);
// A sprite of `size` world units named `sprite` on `object`, drawn at `order`.
engine::SpriteRenderer* AddSprite(engine::GameObject& object, const std::string& sprite, const engine::Vector2& size,
                                  int order, const engine::Color& color = engine::Color::white);
// A child object at `localPosition` of `parent`.
engine::GameObject* CreateChild(const std::string& name, engine::Transform* parent,
                                const engine::Vector3& localPosition);
// A centred label filling its parent that lets pointers through.
engine::Text* CreateLabel(const std::string& name, engine::Transform* parent, const std::string& text, int fontSize,
                          engine::Color color);
// A centred button of `size` at `offset` with a white label of that text.
engine::Button* CreateTextButton(const std::string& name, engine::Transform* parent, const engine::Vector2& offset,
                                 const engine::Vector2& size, engine::Color color, const std::string& text);
// An orthographic camera tagged "MainCamera" at (0, 0, -10) that shows the 16:9 world.
engine::Camera* CreateMainCamera(const std::string& name, engine::Transform* parent);

}  // namespace Content::SceneParts
