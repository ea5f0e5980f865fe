/*
 * Stores a position, rotation and scale relative to the parent and works out world values on
 * request by walking up parent_. Nothing is cached here, so a changed local value shows in the
 * whole subtree at the next read, and each read costs more the deeper the transform sits. World
 * setters go the other way and turn their argument into the parent's space before storing it. A
 * change of parent goes through SceneRuntime, while sibling order is edited here, directly in the
 * parent's child list or the scene's root list.
 */
#include "engine/scene/Transform.h"

#include <algorithm>

#include "SceneRuntime.h"
#include "engine/core/Exceptions.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {
// No local scale can undo a parent axis scaled to 0, so that axis gets 0 instead of infinity or
// NaN.
float SafeDivide(float a, float b) { return b == 0.0f ? 0.0f : a / b; }
}  // namespace

Matrix4x4 Transform::localToWorldMatrix() const {
    Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
    return parent_ ? parent_->localToWorldMatrix() * local : local;
}

Matrix4x4 Transform::worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }

Vector3 Transform::position() const {
    return parent_ ? parent_->localToWorldMatrix().MultiplyPoint3x4(localPosition_) : localPosition_;
}

void Transform::SetPosition(const Vector3& position) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

Quaternion Transform::rotation() const { return parent_ ? parent_->rotation() * localRotation_ : localRotation_; }

void Transform::SetRotation(const Quaternion& rotation) {
    localRotation_ = parent_ ? Quaternion::Inverse(parent_->rotation()) * rotation : rotation;
}

void Transform::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

// Multiplies the scales axis by axis and ignores rotation, so under a rotated, unevenly scaled
// chain it only approximates the scale in the world matrix.
Vector3 Transform::lossyScale() const {
    if (!parent_) return localScale_;
    return Vector3::Scale(parent_->lossyScale(), localScale_);
}

Vector3 Transform::TransformPoint(const Vector3& point) const {
    return localToWorldMatrix().MultiplyPoint3x4(point);
}

Vector3 Transform::InverseTransformPoint(const Vector3& point) const {
    return worldToLocalMatrix().MultiplyPoint3x4(point);
}

Vector3 Transform::TransformDirection(const Vector3& direction) const { return rotation() * direction; }

Vector3 Transform::InverseTransformDirection(const Vector3& direction) const {
    return Quaternion::Inverse(rotation()) * direction;
}

Vector3 Transform::TransformVector(const Vector3& vector) const {
    return localToWorldMatrix().MultiplyVector(vector);
}

void Transform::Translate(const Vector3& translation) { SetPosition(position() + translation); }

// Multiplying on the right turns about the transform's own axes, not those of the parent.
void Transform::Rotate(const Vector3& eulerDegrees) {
    localRotation_ = localRotation_ * Quaternion::Euler(eulerDegrees);
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    // The world pose has to be read before Reparent, because it is derived from the old chain of
    // parents.
    Vector3 worldPosition = position();
    Quaternion worldRotation = rotation();
    Vector3 worldScale = lossyScale();
    SceneRuntime::Get().Reparent(*this, parent);
    // If Reparent left the old parent in place, the local values still fit it and must not be
    // touched.
    if (parent_ != parent || !worldPositionStays) return;
    if (!parent_) {
        localPosition_ = worldPosition;
        localRotation_ = worldRotation;
        localScale_ = worldScale;
        return;
    }
    // Solves the world formulas for the local values: world scale 6 under a parent scale of 2
    // gives local scale 3.
    Vector3 parentScale = parent_->lossyScale();
    localScale_ = Vector3(SafeDivide(worldScale.x, parentScale.x), SafeDivide(worldScale.y, parentScale.y),
                          SafeDivide(worldScale.z, parentScale.z));
    localRotation_ = Quaternion::Inverse(parent_->rotation()) * worldRotation;
    localPosition_ = parent_->InverseTransformPoint(worldPosition);
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent_) t = t->parent_;
    return const_cast<Transform*>(t);
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) throw ArgumentOutOfRangeException("Transform child out of bounds");
    return children_[static_cast<std::size_t>(index)];
}

namespace {
// Finds the list that holds the transform. With a parent, asTransforms is set and the result is
// null; for a root it is the reverse. Both are null when the scene is not found. The const_cast
// lets MoveTo reorder the parent's own list.
std::vector<GameObject*>* SiblingsOf(const Transform& t, std::vector<Transform*>** asTransforms) {
    if (t.parent()) {
        *asTransforms = const_cast<std::vector<Transform*>*>(&t.parent()->children());
        return nullptr;
    }
    *asTransforms = nullptr;
    SceneData* scene = SceneRuntime::Get().FindScene(t.gameObject()->scene().handle());
    return scene ? &scene->roots : nullptr;
}
}  // namespace

int Transform::GetSiblingIndex() const {
    std::vector<Transform*>* transforms = nullptr;
    std::vector<GameObject*>* roots = SiblingsOf(*this, &transforms);
    if (transforms) {
        auto it = std::find(transforms->begin(), transforms->end(), this);
        return static_cast<int>(it - transforms->begin());
    }
    if (roots) {
        auto it = std::find(roots->begin(), roots->end(), gameObject());
        return static_cast<int>(it - roots->begin());
    }
    return 0;
}

// The index counts positions after the item has been taken out: moving A to 2 in A, B, C leaves B,
// C and then gives B, C, A. Out-of-range values are clamped, and an item not in the list changes
// nothing, not even structureVersion.
template <class T>
static void MoveTo(std::vector<T*>& list, T* item, int index) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it == list.end()) return;
    ++SceneRuntime::Get().structureVersion;
    list.erase(it);
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, item);
}

void Transform::SetSiblingIndex(int index) {
    std::vector<Transform*>* transforms = nullptr;
    std::vector<GameObject*>* roots = SiblingsOf(*this, &transforms);
    if (transforms) MoveTo(*transforms, this, index);
    else if (roots) MoveTo(*roots, gameObject(), index);
}

// Relies on the clamp in MoveTo to turn the huge index into the end of the list.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

// A transform counts as its own child here; a null ancestor gives false.
bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == ancestor) return true;
    return false;
}

// Follows one child name per part: "a/b" looks for "a" among the direct children, then for "b"
// below it. The first child with a matching name is taken without going back to try a namesake,
// and a missing part ends the search with null.
Transform* Transform::Find(const std::string& path) const {
    const Transform* current = this;
    std::size_t start = 0;
    while (current && start <= path.size()) {
        std::size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        const Transform* next = nullptr;
        for (Transform* child : current->children_)
            if (child->gameObject()->name == part) {
                next = child;
                break;
            }
        current = next;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return const_cast<Transform*>(current);
}

void Transform::DetachChildren() {
    // Walks a copy, since each SetParent may change children_ during the loop.
    auto children = children_;
    for (Transform* child : children) child->SetParent(nullptr, true);
}

}  // namespace engine
