#pragma once
// A reference to an asset of the asset loader, as editor data holds one: it names
// the asset by its runtime key (the key AssetLoader::LoadAssetAsync takes).
// Header-only; an empty reference has an empty key.
#include <string>
#include <utility>

namespace engine {

class AssetReference {
public:
    AssetReference() = default;
    explicit AssetReference(std::string runtimeKey) : runtimeKey_(std::move(runtimeKey)) {}

    const std::string& RuntimeKey() const { return runtimeKey_; }
    bool RuntimeKeyIsValid() const { return !runtimeKey_.empty(); }

private:
    std::string runtimeKey_;
};

}  // namespace engine
