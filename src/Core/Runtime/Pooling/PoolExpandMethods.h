#pragma once
#include <cstdint>

#include "engine/core/TypeRegistry.h"

namespace Core::Pooling {

// How a pool grows when a spawn finds no inactive item.
enum class PoolExpandMethods : std::int32_t {
    OneAtATime = 0,
    Double = 1,
    // A fixed-size pool: growing or resizing it raises PoolExceededFixedSizeException.
    Disabled = 2,
};

}  // namespace Core::Pooling

ENGINE_ENUM(Core::Pooling::PoolExpandMethods, "Core.Pooling", "PoolExpandMethods", OneAtATime, Double, Disabled)
