#pragma once
// Components: Component (attached to one game object), Behaviour (can be enabled
// and receives the lifecycle callbacks) and MonoBehaviour (the base of the game's
// scene scripts).
//
// Lifecycle (the order the game relies on):
//  - Awake when the component first becomes active (at once in AddComponent on an
//    active object, or when its object is first activated; a scene or template
//    being built creates all of its components first and then wakes them in
//    hierarchy order, depth first, object first);
//  - OnEnable right after Awake and on every re-activation or re-enable;
//  - Start once, before the first Update, in the start phase of the next frame
//    (also for components added during a frame);
//  - OnDisable / OnDestroy as the object is deactivated or destroyed; OnDestroy
//    only if Awake ran; the destroy token is cancelled after OnDestroy.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Object.h"

namespace engine {

class GameObject;
class Transform;
class CancellationToken;
class CancellationTokenSource;

class Component : public Object {
public:
    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    const std::string& tag() const;
    bool CompareTag(const std::string& tag) const;

    template <class T> T* GetComponent() const;
    template <class T> std::vector<T*> GetComponents() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent() const;
    template <class T> bool TryGetComponent(T*& component) const {
        component = GetComponent<T>();
        return component != nullptr;
    }

private:
    friend class GameObject;
    friend class SceneRuntime;
    GameObject* gameObject_ = nullptr;
    int typeSlot_ = -1;  // a small number per concrete type, given when attached
};

class Behaviour : public Component {
public:
    ~Behaviour() override;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled and on an object that is active in the hierarchy.
    bool isActiveAndEnabled() const;

    // A token cancelled when this component is destroyed (after its OnDestroy).
    CancellationToken GetCancellationTokenOnDestroy();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The defaults do nothing and say so: the runtime stops calling them.
    virtual void Update() { ownUpdate_ = false; }
    virtual void LateUpdate() { ownLateUpdate_ = false; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}

private:
    friend class SceneRuntime;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool live_ = false;  // OnEnable has run and OnDisable has not
    bool ownUpdate_ = true;
    bool ownLateUpdate_ = true;
    std::uint64_t creationIndex_ = 0;  // orders the runtime's behaviour lists
    CancellationTokenSource* destroySource_ = nullptr;
};

class MonoBehaviour : public Behaviour {};

}  // namespace engine

// The bodies of the lookup templates above.
#include "engine/scene/GameObject.h"
