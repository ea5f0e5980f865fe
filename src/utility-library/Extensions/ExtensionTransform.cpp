/*
 * Changes part of a transform's position or rotation by reading the whole vector, altering a copy
 * and writing it back. World and local position setters each go through their own helper, while
 * setters given a full triple write it without reading first. The remaining functions reach the
 * last child and copy children under another parent.
 */
#include "utility-library/Extensions/ExtensionTransform.h"

#include <vector>

#include "engine/scene/Prefab.h"

namespace OstrelCore::Utils::Extensions::ExtensionTransform {
namespace {

// The change works on a copy and is written once, so setting x and y together never places the
// transform at a half-changed point. Under a rotated parent, a new world x can alter several local
// components.
template <class Change>
void ChangePosition(engine::Transform* xyz, Change change) {
    engine::Vector3 position = xyz->position();
    change(position);
    xyz->SetPosition(position);
}

// Same steps in the parent's space: setting y to 5 on local (1, 2, 3) writes (1, 5, 3).
template <class Change>
void ChangeLocalPosition(engine::Transform* xyz, Change change) {
    engine::Vector3 position = xyz->localPosition();
    change(position);
    xyz->SetLocalPosition(position);
}

}  // namespace

void SetPositionX(engine::Transform* xyz, float x) {
    ChangePosition(xyz, [&](engine::Vector3& p) { p.x = x; });
}
void SetPositionY(engine::Transform* xyz, float y) {
    ChangePosition(xyz, [&](engine::Vector3& p) { p.y = y; });
}
void SetPositionZ(engine::Transform* xyz, float z) {
    ChangePosition(xyz, [&](engine::Vector3& p) { p.z = z; });
}
void SetPositionXY(engine::Transform* xyz, float x, float y) {
    ChangePosition(xyz, [&](engine::Vector3& p) {
        p.x = x;
        p.y = y;
    });
}
// Only x and y are taken from the vector; its z is ignored and the transform keeps its own.
void SetPositionXY(engine::Transform* xyz, const engine::Vector3& from) { SetPositionXY(xyz, from.x, from.y); }
void SetPositionXYZ(engine::Transform* xyz, float x, float y, float z) { xyz->SetPosition({x, y, z}); }

void SetLocalPositionX(engine::Transform* xyz, float x) {
    ChangeLocalPosition(xyz, [&](engine::Vector3& p) { p.x = x; });
}
void SetLocalPositionY(engine::Transform* xyz, float y) {
    ChangeLocalPosition(xyz, [&](engine::Vector3& p) { p.y = y; });
}
void SetLocalPositionZ(engine::Transform* xyz, float z) {
    ChangeLocalPosition(xyz, [&](engine::Vector3& p) { p.z = z; });
}
void SetLocalPositionXY(engine::Transform* xyz, float x, float y) {
    ChangeLocalPosition(xyz, [&](engine::Vector3& p) {
        p.x = x;
        p.y = y;
    });
}
void SetLocalPositionXY(engine::Transform* xyz, const engine::Vector3& value) {
    SetLocalPositionXY(xyz, value.x, value.y);
}
void SetLocalPositionXYZ(engine::Transform* xyz, float x, float y, float z) { xyz->SetLocalPosition({x, y, z}); }
void SetLocalPositionXYZ(engine::Transform* xyz, const engine::Vector3& from) { xyz->SetLocalPosition(from); }

// Starts from the world angles, so rotation inherited from parents is included: (10, 20, 30) with
// z 90 is written as (10, 20, 90).
void SetAngleZ(engine::Transform* xyz, float z) {
    engine::Vector3 angles = xyz->eulerAngles();
    angles.z = z;
    xyz->SetEulerAngles(angles);
}
void SetRotationZ(engine::Transform* xyz, float z) { SetAngleZ(xyz, z); }
void SetRotationXYZ(engine::Transform* xyz, const engine::Vector3& from) { xyz->SetEulerAngles(from); }

engine::GameObject* GetLastChildObject(engine::Transform* objectTransform) {
    // With three children the index is 2; with none it is -1, which GetChild refuses before
    // gameObject() is reached.
    return objectTransform->GetChild(objectTransform->childCount() - 1)->gameObject();
}

void AddChildrenOf(engine::Transform* parent, engine::Transform* transform, bool enable) {
    const std::vector<engine::Transform*> children = transform->children();
    for (engine::Transform* child : children) {
        engine::GameObject* copy = engine::Instantiate(*child->gameObject(), parent, false);
        // A false flag does not deactivate anything: the copy keeps the active state it was
        // created with.
        if (enable) copy->SetActive(true);
    }
}

}  // namespace OstrelCore::Utils::Extensions::ExtensionTransform
