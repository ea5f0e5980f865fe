#pragma once
#include "engine/scene/Component.h"
#include "engine/core/TypeRegistry.h"

namespace Hints::Examples::Pooling {

// The item of the pooling example's pools; a component with no members of its own.
class PlayerView : public engine::MonoBehaviour {};

}  // namespace Hints::Examples::Pooling

ENGINE_TYPE(Hints::Examples::Pooling::PlayerView, "Hints.Examples.Pooling", "PlayerView")
