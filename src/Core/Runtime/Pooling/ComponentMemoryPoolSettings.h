#pragma once
#include "Core/Runtime/Pooling/MemoryPoolSettings.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace Core::Pooling {

// Settings of a pool of scene components made from one template.
class ComponentMemoryPoolSettings : public MemoryPoolSettings {
public:
    using MemoryPoolSettings::MemoryPoolSettings;

    // Where the template factory creates the items; empty: at the scene root.
    engine::Ref<engine::Transform> Parent;
};

}  // namespace Core::Pooling
