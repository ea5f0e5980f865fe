#pragma once
// PoolObject: an item of some pool with its static type erased, for the untyped
// despawn of IMemoryPool<> (a block that releases items of many pools keeps
// them this way). It holds the item as its handle did: a std::shared_ptr shares
// the object, an engine::Ref watches the scene object. As<T>() gives the item
// back as T or as any public base of its own type; the conversion to a base is
// found by throwing the typed pointer and catching it as the base (the only
// standard way to convert an erased pointer to a base named later), so the
// exact type, the common case, costs no throw.
#include <memory>
#include <typeindex>
#include <typeinfo>
#include <utility>

#include "Core/Runtime/Factories/IFactory.h"
#include "engine/core/Exceptions.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

namespace Core::Pooling {

class PoolObject {
public:
    // The empty reference.
    PoolObject() = default;
    template <class T>
    explicit PoolObject(std::shared_ptr<T> object);
    template <class T>
    explicit PoolObject(const engine::Ref<T>& object);

    // True for the empty reference and for a scene object that has been destroyed.
    bool IsEmpty() const;
    // The type the object was given as.
    std::type_index Type() const { return type_; }

    // The object as T: empty when IsEmpty(); engine::InvalidCastException when
    // the object is neither a T nor derived from T.
    template <class T>
    Factories::Handle<T> As() const;

private:
    template <class T>
    [[noreturn]] static void Throw(void* address) {
        throw static_cast<T*>(address);
    }
    template <class T>
    T* Address() const;

    std::shared_ptr<void> owner_;               // a plain object's owner
    std::shared_ptr<engine::ObjectLife> life_;  // a scene object's liveness
    void* address_ = nullptr;
    void (*throw_)(void*) = nullptr;
    std::type_index type_ = typeid(void);
};

template <class T>
PoolObject::PoolObject(std::shared_ptr<T> object) : type_(typeid(T)) {
    static_assert(!std::is_base_of_v<engine::Object, T>, "a scene object is held by engine::Ref");
    if (!object) return;
    address_ = const_cast<void*>(static_cast<const void*>(object.get()));
    owner_ = std::move(object);
    throw_ = &Throw<T>;
}

template <class T>
PoolObject::PoolObject(const engine::Ref<T>& object) : type_(typeid(T)) {
    T* live = object.get();
    if (!live) return;
    address_ = static_cast<void*>(live);
    life_ = static_cast<const engine::Object*>(live)->Life();
    throw_ = &Throw<T>;
}

inline bool PoolObject::IsEmpty() const {
    if (address_ == nullptr) return true;
    return life_ && life_->object == nullptr;
}

template <class T>
T* PoolObject::Address() const {
    if (type_ == typeid(T)) return static_cast<T*>(address_);
    try {
        throw_(address_);
    } catch (T* converted) {
        return converted;
    } catch (...) {
    }
    throw engine::InvalidCastException("Unable to cast an item of the pool to the pool's item type.");
}

template <class T>
Factories::Handle<T> PoolObject::As() const {
    if (IsEmpty()) return {};
    if constexpr (std::is_base_of_v<engine::Object, T>) {
        if (!life_) throw engine::InvalidCastException("Unable to cast a plain object to a scene object.");
        return engine::Ref<T>(Address<T>());
    } else {
        if (!owner_) throw engine::InvalidCastException("Unable to cast a scene object to a plain object.");
        return std::shared_ptr<T>(owner_, Address<T>());
    }
}

}  // namespace Core::Pooling
