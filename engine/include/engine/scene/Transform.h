#pragma once
// Position, rotation and scale of a game object, local to its parent. World values
// are derived through the parent chain on each read. Euler angles are in degrees,
// normalised to [0, 360). Children keep their order (sibling index).
#include <vector>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {

class Transform : public Component {
public:
    ~Transform() override = default;

    // World space.
    Vector3 position() const;
    void SetPosition(const Vector3& position);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& rotation);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(const Vector3& euler) { SetRotation(Quaternion::Euler(euler)); }
    Vector3 lossyScale() const;
    void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);

    // Parent space.
    const Vector3& localPosition() const { return localPosition_; }
    virtual void SetLocalPosition(const Vector3& position) { localPosition_ = position; }
    const Quaternion& localRotation() const { return localRotation_; }
    void SetLocalRotation(const Quaternion& rotation) { localRotation_ = rotation; }
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(const Vector3& euler) { localRotation_ = Quaternion::Euler(euler); }
    const Vector3& localScale() const { return localScale_; }
    virtual void SetLocalScale(const Vector3& scale) { localScale_ = scale; }

    Vector3 right() const { return rotation() * Vector3::right; }
    Vector3 up() const { return rotation() * Vector3::up; }
    Vector3 forward() const { return rotation() * Vector3::forward; }

    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const;
    Vector3 TransformPoint(const Vector3& point) const;
    Vector3 InverseTransformPoint(const Vector3& point) const;
    Vector3 TransformDirection(const Vector3& direction) const;
    Vector3 InverseTransformDirection(const Vector3& direction) const;
    Vector3 TransformVector(const Vector3& vector) const;
    void Translate(const Vector3& translation);  // in world space
    void Rotate(const Vector3& eulerDegrees);     // about the local axes

    // Hierarchy.
    Transform* parent() const { return parent_; }
    // Re-parents (null: to the scene root). With worldPositionStays the world
    // position, rotation and scale are kept; otherwise the local values are.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root() const;
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const Transform* ancestor) const;
    // The first direct child with this name; a path "a/b" walks down.
    Transform* Find(const std::string& path) const;
    void DetachChildren();

private:
    friend class GameObject;
    friend class SceneRuntime;
    Vector3 localPosition_ = Vector3::zero;
    Quaternion localRotation_ = Quaternion::identity;
    Vector3 localScale_ = Vector3::one;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
};

}  // namespace engine
