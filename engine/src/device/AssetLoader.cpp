/*
 * Hands out counted handles to assets, keyed by their Resources path. LoadAssetAsync finishes its
 * operation before it returns and gives a live handle even for a failed load. Release takes the
 * handle out of the live set and returns its reference if the load had succeeded. At zero
 * references the entry leaves this map, but Resources may still hold the asset.
 */
#include "engine/device/AssetLoader.h"

#include <map>
#include <set>

#include "engine/core/Debug.h"
#include "engine/core/RuntimeReset.h"
#include "engine/device/Resources.h"

namespace engine {
namespace {

struct Loaded {
    std::shared_ptr<Object> asset;
    int references = 0;
};

struct State {
    std::map<std::string, Loaded> assets;
    std::set<std::uint64_t> live;  // ids of unreleased handles
    std::uint64_t nextId = 1;      // never reset, so a handle from before a reset stays invalid
};

State& Current() {
    static State& state = RuntimeReset::Keep<State>([](State& s) {
        s.assets.clear();
        s.live.clear();
    });
    return state;
}

}  // namespace

bool AssetHandle::IsValid() const { return id_ != 0 && Current().live.contains(id_); }

// An id in the live set came from LoadAssetAsync, so operation_ is set whenever it is read here.
std::shared_ptr<Object> AssetHandle::Result() const { return IsValid() ? operation_->result_ : nullptr; }

AssetHandle AssetLoader::LoadAssetAsync(const std::string& key) {
    State& s = Current();
    AssetHandle handle;
    handle.id_ = s.nextId++;
    handle.key_ = key;
    handle.operation_ = std::make_shared<AssetLoadOperation>();
    s.live.insert(handle.id_);

    auto& op = *handle.operation_;
    auto found = s.assets.find(key);
    // While a key is referenced its asset comes from this map, so a new registration in Resources
    // is not seen until the last handle is released.
    std::shared_ptr<Object> asset = found != s.assets.end() ? found->second.asset : Resources::Load(key);
    if (asset) {
        Loaded& loaded = s.assets[key];
        loaded.asset = asset;
        // Two loads of one key give 2 references; the first Release leaves 1, the second removes
        // the entry.
        ++loaded.references;
        op.result_ = std::move(asset);
        op.status_ = AsyncOperationStatus::Succeeded;
    } else {
        op.status_ = AsyncOperationStatus::Failed;
        op.error_ = "No asset for the key '" + key + "'";
        Debug::LogError("[AssetLoader] " + op.error_);
    }
    // Called last, so that the result, status and error are in place when the operation counts as
    // finished.
    op.Finish();
    return handle;
}

void AssetLoader::Release(const AssetHandle& handle) {
    State& s = Current();
    // The erase is test and removal in one. Copies of a handle share the id, so releasing one
    // makes the others invalid too.
    if (handle.id_ == 0 || s.live.erase(handle.id_) == 0) {
        Debug::LogWarningFormat("[AssetLoader] the handle of '{0}' is not valid: it was released already or never "
                                "loaded",
                                handle.key_);
        return;
    }
    // A failed load took no reference, so there is none to give back.
    if (handle.operation_->status_ != AsyncOperationStatus::Succeeded) return;
    auto it = s.assets.find(handle.key_);
    if (it != s.assets.end() && --it->second.references == 0) s.assets.erase(it);
}

int AssetLoader::ReferenceCount(const std::string& key) {
    auto& assets = Current().assets;
    auto it = assets.find(key);
    return it == assets.end() ? 0 : it->second.references;
}

}  // namespace engine
