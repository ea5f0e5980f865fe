#pragma once
// Bodies of MemoryPoolBase.
#include <algorithm>
#include <exception>
#include <string>
#include <typeinfo>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"
#include "utility-library/Extensions/SystemTypeExtension.h"

namespace Core::Pooling {

template <class TContract>
void MemoryPoolBase<TContract>::Construct(std::shared_ptr<Factory> factory,
                                          std::shared_ptr<MemoryPoolSettings> settings) {
    settings_ = std::move(settings);
    factory_ = std::move(factory);
    inactiveItems_.clear();
    inactiveItems_.reserve(static_cast<std::size_t>(std::max(0, Settings().InitialSize)));
}

template <class TContract>
void MemoryPoolBase<TContract>::Initialize() {
    const int initialSize = Settings().InitialSize;
    for (int i = 0; i < initialSize; ++i) inactiveItems_.push_back(AllocNew());
}

template <class TContract>
void MemoryPoolBase<TContract>::Resize(int desiredPoolSize) {
    if (desiredPoolSize == NumInactive()) return;
    // A fixed-size pool refuses every change of size, a negative one included.
    if (Settings().ExpandMethod == PoolExpandMethods::Disabled)
        throw PoolExceededFixedSizeException(
            engine::Debug::Format("Pool factory '{0}' attempted resize but pool set to fixed size of '{1}'!",
                                  PoolName(), NumInactive()));
    if (desiredPoolSize < 0)
        throw engine::ArgumentOutOfRangeException(engine::Debug::Format(
            "A pool cannot hold a negative number of items: {0}. (Parameter 'desiredPoolSize')", desiredPoolSize));
    while (NumInactive() > desiredPoolSize) {
        Item item = std::move(inactiveItems_.back());
        inactiveItems_.pop_back();
        OnDestroyed(item);
    }
    while (NumInactive() < desiredPoolSize) inactiveItems_.push_back(AllocNew());
}

template <class TContract>
void MemoryPoolBase<TContract>::Despawn(Item item) {
    if (!item) throw engine::ArgumentNullException("Value cannot be null. (Parameter 'item')");
    --numActive_;
    inactiveItems_.push_back(item);
    OnDespawned(item);
    if (NumInactive() > Settings().MaxSize) Resize(Settings().MaxSize);
}

template <class TContract>
void MemoryPoolBase<TContract>::Despawn(const PoolObject& object) {
    if (object.IsEmpty()) throw engine::ArgumentNullException("Value cannot be null. (Parameter 'obj')");
    Despawn(object.template As<TContract>());
}

template <class TContract>
auto MemoryPoolBase<TContract>::GetInternal() -> Item {
    if (inactiveItems_.empty()) ExpandPool();
    Item item = std::move(inactiveItems_.back());
    inactiveItems_.pop_back();
    ++numActive_;
    OnSpawned(item);
    return item;
}

template <class TContract>
auto MemoryPoolBase<TContract>::AllocNew() -> Item {
    try {
        if (!factory_) throw engine::NullReferenceException("The pool has no factory.");
        Item item = factory_->Create();
        if (!item) throw engine::NullReferenceException("The factory created no item.");
        OnCreated(item);
        return item;
    } catch (...) {
        std::throw_with_nested(engine::Exception(
            engine::Debug::Format("Error during construction of type '{0}' via {1}.Create method!",
                                  OstrelCore::Utils::Extensions::SystemTypeExtension::NameOf<TContract>(),
                                  PoolName())));
    }
}

template <class TContract>
void MemoryPoolBase<TContract>::ExpandPool() {
    switch (Settings().ExpandMethod) {
        case PoolExpandMethods::OneAtATime:
            ExpandBy(1);
            return;
        case PoolExpandMethods::Double:
            ExpandBy(NumTotal() == 0 ? 1 : NumTotal());
            return;
        case PoolExpandMethods::Disabled:
            throw PoolExceededFixedSizeException(engine::Debug::Format(
                "Pool factory '{0}' exceeded its fixed size of '{1}'!", PoolName(), NumInactive()));
    }
    throw engine::ArgumentException("PoolExpandMethods");
}

template <class TContract>
const MemoryPoolSettings& MemoryPoolBase<TContract>::Settings() const {
    if (!settings_) throw engine::InvalidOperationException("The pool is used before Construct gave it its settings.");
    return *settings_;
}

template <class TContract>
std::string MemoryPoolBase<TContract>::PoolName() const {
    return OstrelCore::Utils::Extensions::SystemTypeExtension::Name(typeid(*this));
}

}  // namespace Core::Pooling
