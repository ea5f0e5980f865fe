#pragma once
// How a SimpleTimer repeats: once, or forever until stopped.
#include <cstdint>

#include "engine/core/TypeRegistry.h"

namespace Hints {

enum class TimerMode : std::int32_t { Single = 0, Auto = 1 };

}  // namespace Hints

ENGINE_ENUM(Hints::TimerMode, "Hints", "TimerMode", Single, Auto);
