/*
 * Creates copies of templates. Each form of Instantiate ends in Build, which makes the root, runs
 * the template's build function and the current hooks, and only then lets the new behaviours wake.
 * Forms that need a pose wrap the template in a temporary one whose build function also sets it,
 * then record the real template as the source.
 */
#include "engine/scene/Prefab.h"

#include "SceneRuntime.h"
#include "engine/core/Exceptions.h"

namespace engine {
namespace {
// A stack of the hooks now in force on this thread. It holds pointers only, so each hook must live
// as long as its WithHook call.
thread_local std::vector<const InstantiateHooks::Hook*> hooks;

GameObject* Build(const std::shared_ptr<const PrefabData>& data, Transform* parent) {
    if (!data) throw ArgumentNullException("The template to instantiate is empty");
    auto& runtime = SceneRuntime::Get();
    // Holds back Awake until the whole copy is built, so a behaviour finds its siblings and
    // children in place.
    runtime.BeginDeferredWake();
    GameObject* root = nullptr;
    try {
        root = runtime.NewGameObject(data->name + "(Clone)", parent,
                                     data->makeTransform ? data->makeTransform() : nullptr);
        runtime.SetSourcePrefab(*root, data);
        data->build(*root);
        // Outer hooks run before inner ones, after the build and before any Awake.
        for (auto* hook : hooks) (*hook)(*root);
    } catch (...) {
        // The deferral must be closed on failure too, or its depth would stay above zero and later
        // objects would not wake. The root is null if creating it was what failed.
        runtime.EndDeferredWake(root ? std::vector<GameObject*>{root} : std::vector<GameObject*>{});
        throw;
    }
    runtime.EndDeferredWake({root});
    return root;
}
}  // namespace

const std::string& Prefab::name() const {
    static const std::string empty;
    return data_ ? data_->name : empty;
}

GameObject* Instantiate(const Prefab& prefab, Transform* parent, bool worldPositionStays) {
    if (!worldPositionStays || !parent) return Build(prefab.data(), parent);
    // Built without a parent and attached afterwards, so Awake normally runs before the copy has
    // its parent.
    GameObject* go = Build(prefab.data(), nullptr);
    go->transform()->SetParent(parent, true);
    return go;
}

GameObject* Instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation, Transform* parent) {
    // Place the copy before it wakes, so Awake sees its final pose.
    auto data = prefab.data();
    if (!data) throw ArgumentNullException("The template to instantiate is empty");
    // The wrapper captures the template by shared pointer, which keeps it alive for as long as the
    // wrapper exists.
    auto placed = std::make_shared<PrefabData>(PrefabData{data->name,
                                                          [data, position, rotation](GameObject& root) {
                                                              data->build(root);
                                                              root.transform()->SetPosition(position);
                                                              root.transform()->SetRotation(rotation);
                                                          },
                                                          data->makeTransform});
    GameObject* go = Build(placed, parent);
    // Build recorded the wrapper as the source. Without this line, a clone of the copy would go
    // through the fixed pose again.
    SceneRuntime::Get().SetSourcePrefab(*go, data);
    return go;
}

// Runs the original's template again instead of copying its components, so changes made to them
// since are not carried over; only the local pose, the scale and the name are.
GameObject* Instantiate(const GameObject& original, Transform* parent, bool worldPositionStays) {
    if (!original.sourcePrefab())
        throw NotSupportedException("Only objects built from a template can be cloned: '" + original.name + "'");
    auto data = original.sourcePrefab();
    const Transform* from = original.transform();
    Vector3 position = from->localPosition();
    Quaternion rotation = from->localRotation();
    Vector3 scale = from->localScale();
    std::string name = original.name + "(Clone)";
    auto clone = std::make_shared<PrefabData>(PrefabData{data->name,
                                                         [=](GameObject& root) {
                                                             data->build(root);
                                                             root.transform()->SetLocalPosition(position);
                                                             root.transform()->SetLocalRotation(rotation);
                                                             root.transform()->SetLocalScale(scale);
                                                         },
                                                         data->makeTransform});
    GameObject* go = Build(clone, worldPositionStays ? nullptr : parent);
    if (worldPositionStays && parent) go->transform()->SetParent(parent, true);
    // Replaces the name Build derived from the template: cloning "Crate(Clone)" gives
    // "Crate(Clone)(Clone)", although Awake has already seen "Crate(Clone)".
    go->name = name;
    SceneRuntime::Get().SetSourcePrefab(*go, data);
    return go;
}

// The hook applies only to copies built inside the body, and it is removed when the body throws as
// well.
void InstantiateHooks::WithHook(const Hook& hook, const std::function<void()>& body) {
    hooks.push_back(&hook);
    try {
        body();
    } catch (...) {
        hooks.pop_back();
        throw;
    }
    hooks.pop_back();
}

}  // namespace engine
