#pragma once
// Base of everything that lives in a scene (game objects and their components).
//
// Ownership: scenes own their game objects, game objects own their components.
// Nothing else holds a scene object by pointer beyond the current call; stored
// references are Ref<T>, which read as null once the object is destroyed.
// Destroy is deferred to the end of the frame: until then the object is alive
// and usable; DestroyImmediate removes it at once (pools and tests).
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Object;

// Shared between an object and every handle to it; `object` turns null when the
// object is really gone.
struct ObjectLife {
    Object* object = nullptr;
    std::string lastName;  // the object's name when it died, for error messages
};

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    int GetInstanceID() const { return instanceId_; }
    std::string name;

    // Marks the object for destruction at the end of this frame (a game object with
    // its children and components; a component alone). Destroying twice is harmless.
    static void Destroy(Object* object);
    // Removes the object now, running its disable and destroy callbacks.
    static void DestroyImmediate(Object* object);
    // Keeps a root game object (or a component's root object) across scene loads.
    static void DontDestroyOnLoad(Object* object);

    // The first / every component of type T in the loaded scenes (scenes in load
    // order, roots in order, depth first).
    template <class T> static T* FindObjectOfType(bool includeInactive = false);
    template <class T> static std::vector<T*> FindObjectsOfType(bool includeInactive = false);

    // True from Destroy until the object is gone.
    bool IsPendingDestroy() const { return pendingDestroy_; }

    const std::shared_ptr<ObjectLife>& Life() const { return life_; }

protected:
    friend class SceneRuntime;
    bool pendingDestroy_ = false;

private:
    int instanceId_;
    std::shared_ptr<ObjectLife> life_;
};

}  // namespace engine

// The bodies of the lookup templates above (through GameObject.h).
#include "engine/scene/Component.h"
