#pragma once
// A source of asset references to load.
#include <vector>

#include "engine/device/AssetReference.h"

namespace Core::Utils::AssetLoader {

class IAssetReferenceGetter {
public:
    virtual ~IAssetReferenceGetter() = default;
    virtual std::vector<engine::AssetReference> GetAssets() = 0;
};

}  // namespace Core::Utils::AssetLoader
