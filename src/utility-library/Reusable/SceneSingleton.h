#pragma once
// SceneSingleton<T>: base of scene components that must exist once per type T
// (T derives from SceneSingleton<T>).
//  - Instance(): the remembered instance; when none is remembered, the first
//    active T found in the loaded scenes, or else a new scene object
//    "__<short name of T> (Singleton)" with a T added (it wakes inside the call;
//    an abstract T cannot be added: an error is logged and Instance is null);
//    null once the remembered instance has been destroyed (no new one is made).
//  - A T that wakes while none is remembered becomes the instance and its scene
//    object survives scene loads; a later T that wakes loses its component (its
//    scene object stays) and runs no hook.
//  - OnAwakened and OnStarted run at most once per type T for the whole run,
//    from the instance's Awake and Start; OnDestroyed runs whenever the
//    remembered instance is destroyed (IsDestroyed is then set and stays set).
// A component pending destruction (a removed duplicate) does not start.
// Main thread only; the static state of each T is not guarded.
//
// The static state lasts until the engine's runtime reset (a new run), which
// calls SceneSingletonStatics::ResetForTests().
#include <functional>
#include <type_traits>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "utility-library/Extensions/SystemTypeExtension.h"

namespace OstrelCore::Utils::Reusable {

// Tests only: the per-type static state of every SceneSingleton in use.
class SceneSingletonStatics {
public:
    // Forgets every remembered instance and clears every type's flags.
    static void ResetForTests();
    // Called once per type T, at T's first use of its state.
    static void Register(std::function<void()> reset);
};

template <class T>
class SceneSingleton : public engine::MonoBehaviour {
public:
    static T* Instance();
    // The first active T in the loaded scenes, or null.
    static T* FindExistingInstance() { return engine::Object::FindObjectOfType<T>(); }
    static T* CreateNewInstance();

    static bool IsAwakened() { return State().isAwakened; }
    static bool IsStarted() { return State().isStarted; }
    static bool IsDestroyed() { return State().isDestroyed; }

protected:
    // A derived class that overrides these calls the base first.
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    virtual void OnAwakened() {}
    virtual void OnStarted() {}
    virtual void OnDestroyed() {}

private:
    struct Statics {
        bool isAwakened = false;
        bool isStarted = false;
        bool isDestroyed = false;
        engine::Ref<T> instance;  // reads as absent once destroyed
    };
    static Statics& State() {
        static Statics state;
        [[maybe_unused]] static const bool registered = (SceneSingletonStatics::Register([] { state = Statics{}; }), true);
        return state;
    }
};

template <class T>
T* SceneSingleton<T>::Instance() {
    Statics& state = State();
    if (T* remembered = state.instance.get()) return remembered;
    if (state.isDestroyed) return nullptr;
    T* found = FindExistingInstance();
    if (!found) found = CreateNewInstance();
    state.instance = found;
    return found;
}

template <class T>
T* SceneSingleton<T>::CreateNewInstance() {
    if constexpr (std::is_abstract_v<T>) {
        // A base that only derived components implement cannot be added.
        engine::Debug::LogErrorFormat("Cannot add a component of the abstract type {0}",
                                      Extensions::SystemTypeExtension::NameOf<T>());
        return nullptr;
    } else {
        engine::GameObject* object =
            engine::GameObject::Create("__" + Extensions::SystemTypeExtension::NameOf<T>() + " (Singleton)");
        return object->AddComponent<T>();
    }
}

template <class T>
void SceneSingleton<T>::Awake() {
    Statics& state = State();
    T* self = gameObject()->template GetComponent<T>();
    if (!state.instance) {
        state.instance = self;
        engine::Object::DontDestroyOnLoad(gameObject());
    } else if (state.instance.get() != self) {
        engine::Object::Destroy(self);
        return;
    }
    if (!state.isAwakened) {
        OnAwakened();
        state.isAwakened = true;
    }
}

template <class T>
void SceneSingleton<T>::Start() {
    if (IsPendingDestroy()) return;
    Statics& state = State();
    if (!state.isStarted) {
        OnStarted();
        state.isStarted = true;
    }
}

template <class T>
void SceneSingleton<T>::OnDestroy() {
    Statics& state = State();
    if (state.instance.get() != static_cast<T*>(this)) return;
    state.isDestroyed = true;
    OnDestroyed();
}

}  // namespace OstrelCore::Utils::Reusable
