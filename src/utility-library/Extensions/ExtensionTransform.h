#pragma once
// ExtensionTransform: set one part of a transform's placement. World values go
// through the parent chain; Euler angles are in degrees.
#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace OstrelCore::Utils::Extensions::ExtensionTransform {

void SetPositionX(engine::Transform* xyz, float x);
void SetPositionY(engine::Transform* xyz, float y);
void SetPositionZ(engine::Transform* xyz, float z);
// (x, y, current z).
void SetPositionXY(engine::Transform* xyz, float x, float y);
void SetPositionXY(engine::Transform* xyz, const engine::Vector3& from);
void SetPositionXYZ(engine::Transform* xyz, float x, float y, float z);

void SetLocalPositionX(engine::Transform* xyz, float x);
void SetLocalPositionY(engine::Transform* xyz, float y);
void SetLocalPositionZ(engine::Transform* xyz, float z);
void SetLocalPositionXY(engine::Transform* xyz, float x, float y);
void SetLocalPositionXY(engine::Transform* xyz, const engine::Vector3& value);
void SetLocalPositionXYZ(engine::Transform* xyz, float x, float y, float z);
void SetLocalPositionXYZ(engine::Transform* xyz, const engine::Vector3& from);

// World Euler angles (current x, current y, z); SetRotationZ is the same.
void SetAngleZ(engine::Transform* xyz, float z);
void SetRotationZ(engine::Transform* xyz, float z);
void SetRotationXYZ(engine::Transform* xyz, const engine::Vector3& from);

// The scene object of the last child; engine::ArgumentOutOfRangeException without children.
engine::GameObject* GetLastChildObject(engine::Transform* objectTransform);

// Copies every child of `transform`, in order, under `parent`, keeping each
// child's local placement, and activates the copies when `enable`. The children
// are listed before the first copy is made, so copying a transform's children
// under itself copies each once. A child is copied through the template it was
// made from (engine::NotSupportedException for one that was not).
void AddChildrenOf(engine::Transform* parent, engine::Transform* transform, bool enable);

}  // namespace OstrelCore::Utils::Extensions::ExtensionTransform
