/*
 * Loads run in a free coroutine that shares ownership of the handle map with the service, and
 * disposal releases and empties that same map.
 */
#include "Core/Runtime/Utils/AssetLoader/AssetCacheLoaderService.h"

#include "engine/async/AsyncOperationTask.h"

namespace Core::Utils::AssetLoader {
namespace {

engine::Task<> LoadInto(std::shared_ptr<AssetCacheLoaderService::Handles> handles, std::string key) {
    engine::AssetHandle handle = engine::AssetLoader::LoadAssetAsync(key);
    if (handle.operation()) co_await *handle.operation();
    // Checked after the wait, because another load of the same key may have stored its handle
    // meanwhile.
    if (handles->contains(key)) {
        engine::AssetLoader::Release(handle);
        throw engine::ArgumentException("An item with the same key has already been added. Key: " + key);
    }
    handles->emplace(key, handle);
}

}  // namespace

engine::Task<> AssetCacheLoaderService::LoadContent(engine::AssetReference reference) {
    return LoadInto(_operationsDictionary, reference.RuntimeKey());
}

void AssetCacheLoaderService::DisposeHandles() {
    for (const auto& [key, handle] : *_operationsDictionary) engine::AssetLoader::Release(handle);
    // Emptying the map keeps a second call from releasing the same handles again.
    _operationsDictionary->clear();
}

}  // namespace Core::Utils::AssetLoader
