/*
 * Gives each object a unique instance id and a shared life record that outlives it. Others hold
 * the record instead of the object and find a null pointer in it once the object is gone.
 * Destruction requests are forwarded to SceneRuntime and ignore null.
 */
#include "engine/scene/Object.h"

#include <atomic>

#include "SceneRuntime.h"
#include "engine/scene/Ref.h"

namespace engine {
namespace {
std::atomic<int> nextInstanceId{1};
}

Object::Object() : instanceId_(nextInstanceId++), life_(std::make_shared<ObjectLife>()) { life_->object = this; }

Object::~Object() {
    // Kept so that an error about the destroyed object can still name it.
    life_->lastName = name;
    life_->object = nullptr;
}

void Object::Destroy(Object* object) {
    if (object) SceneRuntime::Get().Destroy(*object);
}

void Object::DestroyImmediate(Object* object) {
    if (object) SceneRuntime::Get().DestroyImmediate(*object);
}

void Object::DontDestroyOnLoad(Object* object) {
    if (!object) return;
    // A component stands for its game object here; other kinds of object are ignored.
    if (auto* go = dynamic_cast<GameObject*>(object)) SceneRuntime::Get().DontDestroyOnLoad(*go);
    else if (auto* component = dynamic_cast<Component*>(object))
        SceneRuntime::Get().DontDestroyOnLoad(*component->gameObject());
}

void ThrowMissingReference(const std::string& objectName) {
    if (objectName.empty())
        throw MissingReferenceException("The object has been destroyed but you are still trying to access it.");
    throw MissingReferenceException("The object '" + objectName +
                                    "' has been destroyed but you are still trying to access it.");
}

}  // namespace engine
