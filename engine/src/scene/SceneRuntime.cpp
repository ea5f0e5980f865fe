/*
 * Owns every game object and scene and decides when behaviours receive their callbacks. An object
 * is created into a scene or under a parent; its behaviours are awoken, enabled and queued for
 * Start, and once started they join the update lists. Destruction and unloading are queued and
 * carried out at the end of the frame. Callbacks may create, move or destroy objects at almost any
 * point, so passes work on copies of life records and check each one before use. A deferral
 * counter holds back Awake while a prefab or scene is being built.
 */
#include "SceneRuntime.h"

#include <algorithm>

#include "engine/async/CancellationTokenSource.h"
#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"
#include "engine/scene/BehaviourHooks.h"

namespace engine {
namespace {

// Negative to stay apart from 0, which means no scene in activeScene and buildingScene.
constexpr int kDontDestroyOnLoadHandle = -1;

template <class F>
void ForEachBehaviour(GameObject& go, F&& f) {
    // The records are collected first because a callback may add or destroy components. Those
    // added meanwhile are not visited, and those destroyed are skipped.
    std::vector<std::shared_ptr<ObjectLife>> lives;
    for (auto& c : go.components())
        if (dynamic_cast<Behaviour*>(c.get())) lives.push_back(c->Life());
    for (auto& life : lives)
        if (life->object) f(*static_cast<Behaviour*>(static_cast<Component*>(life->object)));
}

// Returns a copy, since callbacks run for one child may change the parent's own list.
std::vector<GameObject*> ChildrenOf(GameObject& go) {
    std::vector<GameObject*> children;
    for (Transform* t : go.transform()->children()) children.push_back(t->gameObject());
    return children;
}

// Lists a parent before its descendants; DestroyNow relies on this to delete in the reverse order.
void CollectSubtree(GameObject& go, std::vector<GameObject*>& out) {
    out.push_back(&go);
    for (GameObject* child : ChildrenOf(go)) CollectSubtree(*child, out);
}

}  // namespace

SceneRuntime& SceneRuntime::Get() {
    // Never destroyed: see Application::Shutdown.
    static SceneRuntime& runtime = *new SceneRuntime();
    return runtime;
}

// Leaves nextSceneHandle_ as it is, so an ordinary Scene kept from before the reset cannot match a
// new one.
void SceneRuntime::Reset() {
    // Destroy everything as an unload would, so callbacks release what they hold.
    resetting_ = true;
    // Callbacks may create new objects while the old ones go, so the pass repeats, at most 8
    // times. Anything left after that is dropped by the clear below without callbacks.
    for (int guard = 0; guard < 8 && !objects_.empty(); ++guard) {
        std::vector<GameObject*> roots;
        for (auto& scene : scenes)
            for (GameObject* root : scene->roots) roots.push_back(root);
        for (GameObject* root : roots) {
            auto life = root->Life();
            if (life->object) DestroyNow(*root);
        }
        if (roots.empty()) break;
    }
    objects_.clear();
    behaviours_.clear();
    updating_.clear();
    lateUpdating_.clear();
    behavioursRemoved_ = false;
    startQueue_.clear();
    destroyQueue_.clear();
    loads_.clear();
    unloads_.clear();
    deferredCreated_.clear();
    finishedOperations.clear();
    scenes.clear();
    builders.clear();
    activeScene = 0;
    buildingScene = 0;
    deferDepth_ = 0;
    // Raised and not set back to zero, so results cached before the reset are seen to be out of
    // date.
    ++structureVersion;
    iteratingBehaviours_ = false;
    resetting_ = false;
}

// ---- objects ---------------------------------------------------------------

GameObject* SceneRuntime::NewGameObject(std::string name, Transform* parent, std::unique_ptr<Transform> transform) {
    auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
    GameObject* go = owned.get();
    objects_.emplace(go, std::move(owned));
    if (!transform) transform = std::make_unique<Transform>();
    go->transform_ = transform.get();
    transform->gameObject_ = go;
    transform->name = go->name;
    transform->typeSlot_ = TypeSlot(*transform);
    go->components_.push_back(std::move(transform));
    // A child takes its parent's scene; a root goes to the scene being built or else the active
    // one, which may be created on the spot.
    go->sceneHandle_ = parent ? parent->gameObject()->sceneHandle_ : TargetSceneHandle();
    if (parent) {
        go->transform_->parent_ = parent;
        parent->children_.push_back(go->transform_);
    } else if (SceneData* scene = FindScene(go->sceneHandle_)) {
        scene->roots.push_back(go);
    }
    // Remembered so that objects outside the roots passed to EndDeferredWake are woken as well.
    if (deferDepth_ > 0) deferredCreated_.push_back(go);
    ++structureVersion;
    return go;
}

int SceneRuntime::TypeSlot(const Component& component) {
    // The first type seen gets slot 0, the second slot 1, and a known type keeps its number
    // because try_emplace then changes nothing.
    return typeSlots_.try_emplace(std::type_index(typeid(component)), static_cast<int>(typeSlots_.size())).first->second;
}

void SceneRuntime::Attach(GameObject& go, std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->gameObject_ = &go;
    raw->name = go.name;
    // Thrown before the component joins the list, so the object keeps its one Transform and the
    // rejected one is freed.
    if (auto* transform = dynamic_cast<Transform*>(raw)) {
        (void)transform;
        throw InvalidOperationException("A game object has exactly one Transform");
    }
    raw->typeSlot_ = TypeSlot(*raw);
    go.components_.push_back(std::move(component));
    ++structureVersion;
    auto* behaviour = dynamic_cast<Behaviour*>(raw);
    if (!behaviour) return;
    behaviour->creationIndex_ = nextCreationIndex_++;
    behaviours_.push_back(behaviour);
    // Awake has to wait: Wake delivers it when the deferral ends, ActivateTree when the object
    // becomes active.
    if (deferDepth_ > 0 || !go.activeInHierarchy()) return;
    auto life = behaviour->Life();
    // Set before the call, so that activation triggered from inside Awake does not run it twice.
    behaviour->awoken_ = true;
    behaviour->Awake();
    // Awake may have destroyed or disabled the behaviour, or deactivated its object, so all three
    // are checked again.
    if (life->object && behaviour->enabled_ && go.activeInHierarchy()) Enable(*behaviour);
}

// Works down from the object, and inactive branches stay asleep until they are activated.
// Behaviours already awake are skipped, so being called twice for one object does no harm.
void SceneRuntime::Wake(GameObject& go) {
    if (!go.activeInHierarchy()) return;
    auto goLife = go.Life();
    ForEachBehaviour(go, [&](Behaviour& b) {
        if (b.awoken_) return;
        auto life = b.Life();
        b.awoken_ = true;
        b.Awake();
        if (life->object && b.enabled_ && go.activeInHierarchy()) Enable(b);
    });
    if (!goLife->object) return;
    for (GameObject* child : ChildrenOf(go)) {
        auto childLife = child->Life();
        if (childLife->object) Wake(*child);
    }
}

// The live flag pairs OnEnable with OnDisable: a second Enable does nothing until Disable has run.
// Start is queued on the first enabling, and again later if it has not run by then.
void SceneRuntime::Enable(Behaviour& b) {
    if (b.live_) return;
    b.live_ = true;
    b.OnEnable();
    if (!b.started_) QueueStart(b);
}

void SceneRuntime::Disable(Behaviour& b) {
    if (!b.live_) return;
    // Cleared before the callbacks, so a Disable called from within them returns at once.
    b.live_ = false;
    // A reset tears everything down at once: the pointers go with it, and a
    // handler told of its drag's end would find its neighbours destroyed.
    if (!resetting_) BehaviourHooks::GoingOut(b);
    b.OnDisable();
}

// The flag keeps a behaviour from standing in the queue twice when it is switched off and on
// before Start.
void SceneRuntime::QueueStart(Behaviour& b) {
    if (b.startQueued_ || b.started_) return;
    b.startQueued_ = true;
    startQueue_.push_back(b.Life());
}

void SceneRuntime::BeginDeferredWake() { ++deferDepth_; }

void SceneRuntime::EndDeferredWake(const std::vector<GameObject*>& roots) {
    // Only the outermost call wakes anything. A prefab built inside a scene's builder therefore
    // waits until that scene is complete.
    if (--deferDepth_ > 0) return;
    std::vector<std::shared_ptr<ObjectLife>> lives;
    // Roots come first, so a tree wakes from the top down; the created objects follow and catch
    // whatever was not under a root.
    for (GameObject* root : roots) lives.push_back(root->Life());
    for (GameObject* go : deferredCreated_) lives.push_back(go->Life());
    // Emptied before waking, because an Awake may build a prefab and so open a deferral with its
    // own list.
    deferredCreated_.clear();
    for (auto& life : lives)
        if (life->object) Wake(*static_cast<GameObject*>(life->object));
}

void SceneRuntime::SetActive(GameObject& go, bool active) {
    if (go.activeSelf_ == active) return;
    // Callbacks follow the effective state, not the flag. Under an inactive parent the flag
    // changes and nothing else happens until the parent is activated.
    bool wasActive = go.activeInHierarchy();
    go.activeSelf_ = active;
    ++structureVersion;
    bool nowActive = go.activeInHierarchy();
    if (!wasActive && nowActive) ActivateTree(go, false);
    if (wasActive && !nowActive) DeactivateTree(go);
}

// Wakes behaviours on their first activation and enables the others again. Children whose own flag
// is off are left out along with everything below them.
void SceneRuntime::ActivateTree(GameObject& go, bool /*wasActive*/) {
    if (!go.activeInHierarchy() || deferDepth_ > 0) return;
    auto goLife = go.Life();
    ForEachBehaviour(go, [&](Behaviour& b) {
        auto life = b.Life();
        if (!b.awoken_) {
            b.awoken_ = true;
            b.Awake();
        }
        if (life->object && b.enabled_ && go.activeInHierarchy()) Enable(b);
    });
    if (!goLife->object) return;
    for (GameObject* child : ChildrenOf(go)) {
        auto childLife = child->Life();
        if (childLife->object && child->activeSelf_) ActivateTree(*child, false);
    }
}

void SceneRuntime::DeactivateTree(GameObject& go) {
    auto goLife = go.Life();
    ForEachBehaviour(go, [&](Behaviour& b) { Disable(b); });
    if (!goLife->object) return;
    for (GameObject* child : ChildrenOf(go)) {
        auto childLife = child->Life();
        // A child with its flag off was inactive already, so its behaviours have had their
        // OnDisable.
        if (childLife->object && child->activeSelf_) DeactivateTree(*child);
    }
}

void SceneRuntime::SetEnabled(Behaviour& b, bool enabled) {
    if (b.enabled_ == enabled) return;
    b.enabled_ = enabled;
    GameObject* go = b.gameObject();
    // In these cases only the flag is stored; Wake or ActivateTree reads it when the behaviour's
    // turn comes.
    if (!go || !go->activeInHierarchy() || deferDepth_ > 0 || !b.awoken_) return;
    if (enabled) Enable(b);
    else Disable(b);
}

void SceneRuntime::Destroy(Object& object) {
    // A repeated request for an object already waiting is ignored. The queue holds the life
    // record, so an object destroyed earlier by other means is skipped.
    if (object.pendingDestroy_) return;
    object.pendingDestroy_ = true;
    destroyQueue_.push_back(object.Life());
}

void SceneRuntime::DestroyImmediate(Object& object) {
    if (auto* go = dynamic_cast<GameObject*>(&object)) DestroyNow(*go);
    else if (auto* component = dynamic_cast<Component*>(&object)) DestroyComponentNow(*component);
}

// Goes through the whole subtree in stages: OnDisable everywhere, then OnDestroy and cancellation,
// and deletion last. Callbacks in the first two stages can therefore still reach the other objects
// of the tree.
void SceneRuntime::DestroyNow(GameObject& go) {
    if (go.dying_) return;
    std::vector<GameObject*> subtree;
    CollectSubtree(go, subtree);
    // Marked before any callback runs, so a callback that destroys part of this tree again has no
    // effect.
    for (GameObject* g : subtree) g->dying_ = true;
    if (go.activeInHierarchy()) DeactivateTree(go);
    for (GameObject* g : subtree) {
        ForEachBehaviour(*g, [&](Behaviour& b) {
            // A behaviour that was not awoken gets no OnDestroy, but its token is cancelled all
            // the same, because someone may be waiting on it.
            if (b.awoken_) b.OnDestroy();
            if (b.destroySource_) b.destroySource_->Cancel();
        });
    }
    DetachFromParentOrScene(go);
    // Descendants go before their parents: a subtree collected as A, B, C is deleted as C, B, A.
    for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) Delete(**it);
}

void SceneRuntime::DestroyComponentNow(Component& component) {
    if (dynamic_cast<Transform*>(&component)) {
        Debug::LogError("Destroying the Transform of a game object is not allowed; destroy the game object");
        return;
    }
    GameObject* go = component.gameObject();
    if (auto* b = dynamic_cast<Behaviour*>(&component)) {
        Disable(*b);
        if (b->awoken_) b->OnDestroy();
        if (b->destroySource_) b->destroySource_->Cancel();
        RemoveBehaviour(*b);
    }
    auto& list = go->components_;
    auto it = std::find_if(list.begin(), list.end(), [&](auto& c) { return c.get() == &component; });
    if (it == list.end()) return;
    // Ownership moves to a local, so the component is freed at the end of the function, when the
    // list no longer contains it.
    std::unique_ptr<Component> owned = std::move(*it);
    list.erase(it);
    ++structureVersion;
    // Done before the component's destructors begin, so no holder of the record reaches a
    // half-destroyed object.
    owned->Life()->lastName = owned->name;
    owned->Life()->object = nullptr;
}

void SceneRuntime::Delete(GameObject& go) {
    for (auto& c : go.components_) {
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) RemoveBehaviour(*b);
        c->Life()->lastName = c->name;
        c->Life()->object = nullptr;
    }
    go.Life()->lastName = go.name;
    go.Life()->object = nullptr;
    // The object may have been created within a deferral that is still open, and the waking at its
    // end must not touch freed memory.
    std::erase(deferredCreated_, &go);
    // This frees the object; the reference must not be used afterwards.
    objects_.erase(&go);
    ++structureVersion;
}

// Leaves the object in no list at all, so a caller that keeps it must attach it to a parent or a
// scene again.
void SceneRuntime::DetachFromParentOrScene(GameObject& go) {
    ++structureVersion;
    Transform* t = go.transform_;
    if (t->parent_) {
        std::erase(t->parent_->children_, t);
        t->parent_ = nullptr;
    } else if (SceneData* scene = FindScene(go.sceneHandle_)) {
        std::erase(scene->roots, &go);
    }
}

void SceneRuntime::Reparent(Transform& child, Transform* parent) {
    if (parent == child.parent_) return;
    // Walks up from the new parent. Meeting the child on the way means it would end up below
    // itself, and the loops that follow parents would not end.
    for (Transform* p = parent; p; p = p->parent_) {
        if (p == &child) {
            Debug::LogError("Cannot make a transform a child of itself or of its descendants");
            return;
        }
    }
    GameObject& go = *child.gameObject();
    bool wasActive = go.activeInHierarchy();
    DetachFromParentOrScene(go);
    child.parent_ = parent;
    ++structureVersion;
    if (parent) {
        parent->children_.push_back(&child);
        // The whole subtree follows the parent into its scene, whereas an object that loses its
        // parent becomes a root of the scene it is in.
        MoveToScene(go, parent->gameObject()->sceneHandle_);
    } else if (SceneData* scene = FindScene(go.sceneHandle_)) {
        scene->roots.push_back(&go);
    }
    bool nowActive = go.activeInHierarchy();
    if (!wasActive && nowActive) ActivateTree(go, false);
    if (wasActive && !nowActive) DeactivateTree(go);
}

void SceneRuntime::MoveToScene(GameObject& go, int handle) {
    std::vector<GameObject*> subtree;
    CollectSubtree(go, subtree);
    for (GameObject* g : subtree) g->sceneHandle_ = handle;
    ++structureVersion;
}

void SceneRuntime::DontDestroyOnLoad(GameObject& go) {
    // Only whole trees can be kept, so the request applies to the topmost ancestor even when a
    // child was named.
    GameObject& root = *go.transform()->root()->gameObject();
    SceneData* ddol = FindScene(kDontDestroyOnLoadHandle);
    if (!ddol) {
        auto scene = std::make_unique<SceneData>();
        scene->handle = kDontDestroyOnLoadHandle;
        scene->name = "DontDestroyOnLoad";
        scene->loaded = true;
        ddol = scene.get();
        scenes.push_back(std::move(scene));
        ++structureVersion;
    }
    if (root.sceneHandle_ == kDontDestroyOnLoadHandle) return;
    DetachFromParentOrScene(root);
    MoveToScene(root, kDontDestroyOnLoadHandle);
    ddol->roots.push_back(&root);
}

// ---- frame phases ----------------------------------------------------------

void SceneRuntime::DeliverLoads() {
    // Taken out first, so an operation that completes while these are being finished waits for the
    // next frame.
    auto finished = std::move(finishedOperations);
    finishedOperations.clear();
    for (auto& operation : finished) operation->Finish();
    if (loads_.empty()) return;  // an empty deque allocates
    std::deque<PendingLoad> batch;
    // A load requested by a scene being built here lands in the emptied queue and is delivered on
    // the next frame.
    batch.swap(loads_);
    for (auto& load : batch) {
        BuildScene(load.name, load.mode);
        load.operation->Finish();
    }
}

void SceneRuntime::RunStarts() {
    // Components added by a Start are started in a further round of the same frame. The limit
    // stops an endless chain after the round numbered 1001, and whatever is queued then stays for
    // the next frame.
    for (int round = 0; !startQueue_.empty(); ++round) {
        auto lives = std::move(startQueue_);
        startQueue_.clear();
        for (auto& life : lives) {
            auto* b = static_cast<Behaviour*>(static_cast<Component*>(life->object));
            if (!b) continue;
            b->startQueued_ = false;
            // A behaviour disabled before its turn is dropped. Its queued flag is already cleared,
            // so enabling it again puts it back in the queue.
            if (b->started_ || !b->live_) continue;
            b->started_ = true;
            // Placed in the update lists before Start runs, so if Start destroys the behaviour,
            // its entries are found and cleared.
            AddStarted(*b);
            b->Start();
        }
        if (round > 1000) {
            Debug::LogError("Start calls keep adding components; stopping this frame's start phase");
            break;
        }
    }
}

void SceneRuntime::RunUpdates() {
    UpdateStarted(updating_, [](Behaviour& b) {
        b.Update();
        return b.ownUpdate_;
    });
}

void SceneRuntime::RunLateUpdates() {
    UpdateStarted(lateUpdating_, [](Behaviour& b) {
        b.LateUpdate();
        return b.ownLateUpdate_;
    });
    // The holes are closed only after the last pass, when no loop depends on positions in the
    // lists.
    CompactBehaviours();
}

// Calls `step` on every live behaviour of the list in creation order; one that
// ran the empty default (step returns false) is dropped from the list. Behaviours
// added during the pass are left for the next one.
template <class F>
void SceneRuntime::UpdateStarted(std::vector<Behaviour*>& list, F&& step) {
    iteratingBehaviours_ = true;
    // Fixing the count at the start leaves out anything appended during the pass.
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* b = list[i];
        if (!b || !b->live_) continue;
        const bool own = step(*b);
        // Destroyed by its own step: RemoveBehaviour has nulled the entry already.
        if (!own && list[i] == b) {
            list[i] = nullptr;
            behavioursRemoved_ = true;
        }
    }
    iteratingBehaviours_ = false;
}

void SceneRuntime::CompactBehaviours() {
    if (!behavioursRemoved_) return;
    behavioursRemoved_ = false;
    std::erase(behaviours_, nullptr);
    std::erase(updating_, nullptr);
    std::erase(lateUpdating_, nullptr);
}

// Nulls rather than erases: a pass over the lists may be under way.
void SceneRuntime::RemoveBehaviour(Behaviour& b) {
    behavioursRemoved_ = true;
    std::replace(behaviours_.begin(), behaviours_.end(), &b, static_cast<Behaviour*>(nullptr));
    // Only started behaviours are in the two update lists, so the others are spared the search.
    if (b.started_)
        for (auto* list : {&updating_, &lateUpdating_})
            std::replace(list->begin(), list->end(), &b, static_cast<Behaviour*>(nullptr));
}

// In creation order, as the Update passes have always run.
void SceneRuntime::AddStarted(Behaviour& b) {
    CompactBehaviours();  // the search needs a list without holes
    for (auto* list : {&updating_, &lateUpdating_}) {
        // Finds the first entry created later: with indices 2, 5 and 9 in the list, 7 goes in
        // front of 9. A behaviour that starts late thus still updates in creation order.
        auto at = std::upper_bound(list->begin(), list->end(), b.creationIndex_,
                                   [](std::uint64_t index, const Behaviour* other) { return index < other->creationIndex_; });
        list->insert(at, &b);
    }
}

void SceneRuntime::ProcessDestroys() {
    // OnDestroy may queue further objects, which go in the next round. After 100 rounds the rest
    // waits for the next frame.
    for (int round = 0; !destroyQueue_.empty() && round < 100; ++round) {
        auto lives = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (auto& life : lives)
            if (life->object) DestroyImmediate(*life->object);
    }
}

void SceneRuntime::ProcessUnloads() {
    auto batch = std::move(unloads_);
    unloads_.clear();
    for (auto& unload : batch) {
        SceneData* scene = FindScene(unload.handle);
        // The scene may already be gone, for example when its unload was requested twice; the
        // operation is completed either way.
        if (scene) {
            // A copy is needed, because destroying a root removes it from the scene's own list.
            auto roots = scene->roots;
            // Everything goes out before anything is destroyed, so what a behaviour
            // going out sets off (the end of a drag it received) finds its scene whole.
            std::vector<std::shared_ptr<ObjectLife>> lives;
            for (GameObject* root : roots) lives.push_back(root->Life());
            for (auto& life : lives) {
                auto* root = static_cast<GameObject*>(life->object);
                if (root && root->activeInHierarchy()) DeactivateTree(*root);
            }
            for (auto& life : lives)
                if (life->object) DestroyNow(*static_cast<GameObject*>(life->object));
            // Kept by value, since the scene's data is freed by the erase while the handle is
            // still needed after it.
            int handle = scene->handle;
            // Listeners still read the scene's name; it is no longer loaded.
            scene->loaded = false;
            SceneManager::sceneUnloaded.Invoke(Scene(handle));
            std::erase_if(scenes, [&](auto& s) { return s->handle == handle; });
            ++structureVersion;
            if (activeScene == handle) {
                // The first remaining ordinary scene becomes active. If there is none the value
                // stays 0, and the next root created without a parent brings about a new scene.
                activeScene = 0;
                for (auto& s : scenes)
                    if (s->handle != kDontDestroyOnLoadHandle) {
                        activeScene = s->handle;
                        break;
                    }
            }
        }
        // Not finished here: DeliverLoads does so on the next frame, after the objects are gone.
        finishedOperations.push_back(unload.operation);
    }
}

// Calls `f` on every live behaviour; those that stop being live meanwhile are skipped.
template <class F>
void SceneRuntime::BroadcastLive(F&& f) {
    std::vector<std::shared_ptr<ObjectLife>> lives;
    // The list can contain nulls left by RemoveBehaviour until the next compaction.
    for (Behaviour* b : behaviours_)
        if (b && b->live_) lives.push_back(b->Life());
    for (auto& life : lives)
        if (auto* b = static_cast<Behaviour*>(static_cast<Component*>(life->object)); b && b->live_) f(*b);
}

void SceneRuntime::BroadcastFocus(bool focused) {
    BroadcastLive([focused](Behaviour& b) { b.OnApplicationFocus(focused); });
}

void SceneRuntime::BroadcastPause(bool paused) {
    BroadcastLive([paused](Behaviour& b) { b.OnApplicationPause(paused); });
}

// ---- scenes ----------------------------------------------------------------

SceneData* SceneRuntime::FindScene(int handle) {
    for (auto& s : scenes)
        if (s->handle == handle) return s.get();
    return nullptr;
}

SceneData* SceneRuntime::FindScene(const std::string& name) {
    // Names need not be unique, since a scene can be loaded additively more than once; the
    // earliest one in the list is returned.
    for (auto& s : scenes)
        if (s->name == name) return s.get();
    return nullptr;
}

int SceneRuntime::TargetSceneHandle() {
    // While a builder runs, new roots belong to its scene even if another scene is active.
    if (buildingScene != 0) return buildingScene;
    if (activeScene == 0) {
        auto scene = std::make_unique<SceneData>();
        scene->handle = nextSceneHandle_++;
        scene->name = "Untitled";
        scene->loaded = true;
        activeScene = scene->handle;
        scenes.push_back(std::move(scene));
        ++structureVersion;
    }
    return activeScene;
}

Scene SceneRuntime::BuildScene(const std::string& name, LoadSceneMode mode) {
    auto builder = builders.find(name);
    if (builder == builders.end()) throw ArgumentException("Scene '" + name + "' is not registered");
    if (mode == LoadSceneMode::Single) {
        // The handles are gathered first, because unloading removes entries from the list being
        // read. The DontDestroyOnLoad scene is kept.
        std::vector<int> others;
        for (auto& s : scenes)
            if (s->handle != kDontDestroyOnLoadHandle) others.push_back(s->handle);
        for (int handle : others) unloads_.push_back(PendingUnload{handle, std::make_shared<AsyncOperation>()});
        // Unloads at once instead of at the end of the frame, so the old scenes are gone before
        // the new one is built.
        ProcessUnloads();
        finishedOperations.clear();
    }
    auto data = std::make_unique<SceneData>();
    data->handle = nextSceneHandle_++;
    data->name = name;
    data->loaded = true;
    int handle = data->handle;
    scenes.push_back(std::move(data));
    ++structureVersion;
    if (mode == LoadSceneMode::Single || activeScene == 0) activeScene = handle;

    // Saved and put back, because a builder may itself load another scene.
    int previousBuilding = buildingScene;
    buildingScene = handle;
    BeginDeferredWake();
    try {
        // Runs a copy, so that a builder which registers its own name again does not replace the
        // function being executed.
        auto build = builder->second;
        build(Scene(handle));
    } catch (...) {
        // A failed build still restores the building scene and closes the deferral. The scene
        // stays in the list, and what was built so far wakes before the exception goes on.
        buildingScene = previousBuilding;
        SceneData* scene = FindScene(handle);
        EndDeferredWake(scene ? scene->roots : std::vector<GameObject*>{});
        throw;
    }
    buildingScene = previousBuilding;
    // Looked up again by handle, because a single-mode load inside the builder could have unloaded
    // this scene.
    SceneData* scene = FindScene(handle);
    EndDeferredWake(scene ? scene->roots : std::vector<GameObject*>{});
    // Listeners run after the scene's behaviours have woken, unless an outer deferral is still
    // open, and before their Start.
    SceneManager::sceneLoaded.Invoke(Scene(handle), mode);
    return Scene(handle);
}

}  // namespace engine
