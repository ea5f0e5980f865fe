#pragma once
#include "engine/core/Random.h"
#include "engine/math/Vector2Int.h"

namespace Core::Utils::Extensions::Vector2IntExtension {

// An integer from x to y, both included, from the engine's shared generator.
inline int Random(engine::Vector2Int vector2Int) { return engine::Random::Range(vector2Int.x, vector2Int.y + 1); }

}  // namespace Core::Utils::Extensions::Vector2IntExtension
