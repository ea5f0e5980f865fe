#pragma once
// A weak handle to a scene object: reads as null once the object is destroyed
// (after the end of the frame in which Destroy was called), and dereferencing a
// dead handle throws MissingReferenceException. It never dangles. T may also
// be an interface that components implement (see LifeOf).
#include <memory>
#include <string>
#include <type_traits>

#include "engine/core/Exceptions.h"
#include "engine/scene/Object.h"

namespace engine {

// Raises MissingReferenceException naming the destroyed object (empty name: a
// handle that was never set).
[[noreturn]] void ThrowMissingReference(const std::string& objectName);

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : object_(object) {
        if (object) life_ = LifeOf(object);
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}

    // The object, or null once destroyed.
    T* get() const { return life_ && life_->object ? object_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }

    T* operator->() const { return &operator*(); }
    T& operator*() const {
        T* object = get();
        if (!object) ThrowMissingReference(life_ ? life_->lastName : std::string());
        return *object;
    }

    // True when this handle was set to an object that has since been destroyed.
    bool IsDestroyed() const { return life_ && !life_->object; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

private:
    // An interface (a T that is not an Object) is implemented by a component:
    // the handle follows that component's life, and reads as null for an
    // implementation that is no scene object.
    static std::shared_ptr<ObjectLife> LifeOf(T* object) {
        if constexpr (std::is_base_of_v<Object, T>) {
            return static_cast<const Object*>(object)->Life();
        } else {
            const Object* scene = dynamic_cast<const Object*>(object);
            return scene ? scene->Life() : nullptr;
        }
    }

    T* object_ = nullptr;
    std::shared_ptr<ObjectLife> life_;
};

// Casts a handle to a derived type; null when the object is not one.
template <class To, class From>
Ref<To> RefCast(const Ref<From>& from) {
    return Ref<To>(dynamic_cast<To*>(from.get()));
}

}  // namespace engine
