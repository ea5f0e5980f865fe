#pragma once
// The scene layer's state: scenes, the objects they own, the behaviours in
// creation order and the queues of the frame (starts, destroys, unloads).
// Private to engine/src/scene.
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/async/AsyncOperation.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/SceneManager.h"

namespace engine {

struct SceneData {
    int handle = 0;
    std::string name;
    bool loaded = false;
    std::vector<GameObject*> roots;
};

struct PendingLoad {
    std::string name;
    LoadSceneMode mode;
    std::shared_ptr<AsyncOperation> operation;
};

struct PendingUnload {
    int handle;
    std::shared_ptr<AsyncOperation> operation;
};

class SceneRuntime {
public:
    static SceneRuntime& Get();
    void Reset();

    // Objects.
    // `transform` null: a plain Transform.
    GameObject* NewGameObject(std::string name, Transform* parent, std::unique_ptr<Transform> transform = nullptr);
    void Attach(GameObject& go, std::unique_ptr<Component> component);
    void SetActive(GameObject& go, bool active);
    void SetEnabled(Behaviour& behaviour, bool enabled);
    void Destroy(Object& object);
    void DestroyImmediate(Object& object);
    void DontDestroyOnLoad(GameObject& go);
    void Reparent(Transform& child, Transform* parent);
    void MoveToScene(GameObject& go, int handle);
    void SetSourcePrefab(GameObject& go, std::shared_ptr<const PrefabData> data) { go.sourcePrefab_ = std::move(data); }

    // Wake deferral: while deferred, new components wait; the outermost end wakes
    // everything created meanwhile, in hierarchy order.
    void BeginDeferredWake();
    void EndDeferredWake(const std::vector<GameObject*>& roots);
    bool WakeDeferred() const { return deferDepth_ > 0; }

    // Frame phases.
    void DeliverLoads();
    void RunStarts();
    void RunUpdates();
    void RunLateUpdates();
    void ProcessDestroys();
    void ProcessUnloads();
    void BroadcastFocus(bool focused);
    void BroadcastPause(bool paused);

    // Scenes.
    SceneData* FindScene(int handle);
    SceneData* FindScene(const std::string& name);
    Scene BuildScene(const std::string& name, LoadSceneMode mode);
    void QueueLoad(PendingLoad load) { loads_.push_back(std::move(load)); }
    void QueueUnload(PendingUnload unload) { unloads_.push_back(std::move(unload)); }
    int TargetSceneHandle();

    std::vector<std::unique_ptr<SceneData>> scenes;  // in load order
    int activeScene = 0;
    int buildingScene = 0;
    std::unordered_map<std::string, SceneManager::Builder> builders;
    std::vector<std::shared_ptr<AsyncOperation>> finishedOperations;
    std::uint64_t structureVersion = 0;  // SceneManager::structureVersion

private:
    void Wake(GameObject& go);
    void Enable(Behaviour& b);
    void Disable(Behaviour& b);
    void QueueStart(Behaviour& b);
    void ActivateTree(GameObject& go, bool wasActive);
    void DeactivateTree(GameObject& go);
    void DestroyNow(GameObject& go);
    void DestroyComponentNow(Component& component);
    void Delete(GameObject& go);
    void DetachFromParentOrScene(GameObject& go);
    void CompactBehaviours();
    void RemoveBehaviour(Behaviour& b);
    void AddStarted(Behaviour& b);
    template <class F> void UpdateStarted(std::vector<Behaviour*>& list, F&& step);
    template <class F> void BroadcastLive(F&& f);

    // The slot of the component's concrete type (GameObject::As); kept across resets.
    int TypeSlot(const Component& component);

    std::unordered_map<GameObject*, std::unique_ptr<GameObject>> objects_;
    std::unordered_map<std::type_index, int> typeSlots_;
    std::vector<Behaviour*> behaviours_;  // creation order; null for removed
    // The started ones that Update (LateUpdate) visits, creation order, null for
    // removed (a behaviour starts only in RunStarts, never during them). One
    // whose step turns out to be the empty default leaves its list.
    std::vector<Behaviour*> updating_;
    std::vector<Behaviour*> lateUpdating_;
    std::uint64_t nextCreationIndex_ = 0;
    bool behavioursRemoved_ = false;
    std::vector<std::shared_ptr<ObjectLife>> startQueue_;
    std::vector<std::shared_ptr<ObjectLife>> destroyQueue_;
    std::deque<PendingLoad> loads_;
    std::vector<PendingUnload> unloads_;
    std::vector<GameObject*> deferredCreated_;
    int deferDepth_ = 0;
    bool resetting_ = false;  // within Reset: behaviours going out are not reported
    int nextSceneHandle_ = 1;
    bool iteratingBehaviours_ = false;
};

}  // namespace engine
