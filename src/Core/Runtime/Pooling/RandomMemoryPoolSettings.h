#pragma once
#include <memory>

#include "Core/Runtime/Pooling/MemoryPoolSettings.h"
#include "Core/Runtime/Utils/IndexGenerators/IIndexGenerator.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace Core::Pooling {

// Settings of a pool of scene components made from several templates.
class RandomMemoryPoolSettings : public MemoryPoolSettings {
public:
    using MemoryPoolSettings::MemoryPoolSettings;

    // Where the template factory creates the items; empty: at the scene root.
    engine::Ref<engine::Transform> Parent;
    // Chooses the template of each new item.
    std::shared_ptr<::Core::Utils::IndexGenerators::IIndexGenerator> RandomIndexGetter;
};

}  // namespace Core::Pooling
