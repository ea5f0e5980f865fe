#pragma once
// How a held tool follows its finger: the grab offset taken when the drag
// begins, and each frame's step toward the finger plus that offset, by
// clamp01(dragSpeed × frame time) of the way, at z -1 (in front of the table).
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"

namespace PizzaGame::Utils::FingerFollow {

inline engine::Vector2 GrabOffset(const engine::Camera& camera, const engine::Vector2& screen,
                                  const engine::Vector3& position) {
    const engine::Vector3 finger = camera.ScreenToWorldPoint(engine::Vector3(screen.x, screen.y, 0.0f));
    return {position.x - finger.x, position.y - finger.y};
}

inline engine::Vector3 Step(const engine::Camera& camera, const engine::Vector2& screen, const engine::Vector2& offset,
                            const engine::Vector3& position, float dragSpeed) {
    const engine::Vector3 finger = camera.ScreenToWorldPoint(engine::Vector3(screen.x, screen.y, 0.0f));
    const float t = engine::Mathf::Clamp01(dragSpeed * engine::Time::deltaTime);
    return {position.x + (finger.x + offset.x - position.x) * t, position.y + (finger.y + offset.y - position.y) * t,
            -1.0f};
}

}  // namespace PizzaGame::Utils::FingerFollow
