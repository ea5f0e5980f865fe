/*
 * Supplies the creation step of a pool without a factory: the base calls Alloc when a spawn finds
 * no returned item or a resize must add some.
 */
#pragma once
#include <memory>
#include <type_traits>

#include "Core/Runtime/Pooling/Static/StaticMemoryPoolBaseBase.h"
#include "engine/scene/Object.h"

namespace Core::Pooling::Static {

// A static pool whose items are plain objects made with their parameterless constructor.
template <class TValue>
class StaticMemoryPoolBase : public StaticMemoryPoolBaseBase<TValue> {
    static_assert(std::is_default_constructible_v<TValue>, "the items are made with their parameterless constructor");
    // Alloc yields a std::shared_ptr, while scene objects are held by engine::Ref.
    static_assert(!std::is_base_of_v<engine::Object, TValue>, "scene objects are not made by a static pool");

public:
    using typename StaticMemoryPoolBaseBase<TValue>::Item;
    using typename StaticMemoryPoolBaseBase<TValue>::DespawnMethod;

protected:
    explicit StaticMemoryPoolBase(DespawnMethod onDespawnedMethod)
        : StaticMemoryPoolBaseBase<TValue>(std::move(onDespawnedMethod)) {}
    // make_shared value-initialises, so an int item starts at 0.
    Item Alloc() override { return std::make_shared<TValue>(); }
};

}  // namespace Core::Pooling::Static
