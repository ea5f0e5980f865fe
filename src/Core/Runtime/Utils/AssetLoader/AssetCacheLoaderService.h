#pragma once
// Keeps loaded assets by their runtime key until DisposeHandles releases them.
//  - LoadContent loads a reference's asset and keeps its handle. A key that is
//    already kept raises engine::ArgumentException after the load, and the new
//    handle is released first, so no load is left holding its asset.
//  - GetAsset of a key never loaded raises engine::KeyNotFoundException; an asset
//    that is not a T raises engine::InvalidCastException. A failed load (the
//    loader logs it) is kept like the others and gives null.
// The loads finish inside the call (the content is local). The kept handles do
// not depend on the service object, so a load may finish after it has gone.
// Main thread only.
#include <map>
#include <memory>
#include <string>

#include "engine/async/Task.h"
#include "engine/core/Exceptions.h"
#include "engine/device/AssetLoader.h"
#include "engine/device/AssetReference.h"

namespace Core::Utils::AssetLoader {

class AssetCacheLoaderService {
public:
    using Handles = std::map<std::string, engine::AssetHandle>;

    AssetCacheLoaderService() : _operationsDictionary(std::make_shared<Handles>()) {}

    engine::Task<> LoadContent(engine::AssetReference reference);

    template <class T>
    std::shared_ptr<T> GetAsset(const std::string& key) const {
        auto found = _operationsDictionary->find(key);
        if (found == _operationsDictionary->end())
            throw engine::KeyNotFoundException("The given key '" + key + "' was not present in the dictionary.");
        std::shared_ptr<engine::Object> asset = found->second.Result();
        if (!asset) return nullptr;
        auto typed = std::dynamic_pointer_cast<T>(asset);
        if (!typed) throw engine::InvalidCastException("The asset '" + key + "' is not of the requested type.");
        return typed;
    }

    // Releases every kept handle through the loader and forgets them.
    void DisposeHandles();

    // Keys currently kept.
    int Count() const { return static_cast<int>(_operationsDictionary->size()); }

private:
    std::shared_ptr<Handles> _operationsDictionary;
};

}  // namespace Core::Utils::AssetLoader
