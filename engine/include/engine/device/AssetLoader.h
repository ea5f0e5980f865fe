#pragma once
// Loading assets by key, with a handle per load and a reference count per key.
//
// A key is a Resources path. Each LoadAssetAsync returns a new handle; the loads
// of one key share one asset, held while at least one of their handles is
// unreleased, and counted by ReferenceCount. Release ends a handle: all copies of
// it read as invalid and give no asset from then on. Releasing a handle again, or
// one that never came from a load, is harmless: a warning and nothing else.
//
// The content is local, so a load finishes inside the call: the handle's
// operation is done when LoadAssetAsync returns, and awaiting it continues at
// once. A key without an asset gives a failed handle (an error log; it holds no
// reference but is released like the others). Main thread only; RuntimeReset
// invalidates every handle.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/async/AsyncOperation.h"
#include "engine/scene/Object.h"

namespace engine {

enum class AsyncOperationStatus { None, Succeeded, Failed };

// The operation of one load (awaitable through the task layer).
class AssetLoadOperation : public AsyncOperation {
public:
    AsyncOperationStatus Status() const { return status_; }
    // Why the load failed; empty when it did not.
    const std::string& OperationException() const { return error_; }

private:
    friend class AssetLoader;
    friend class AssetHandle;
    AsyncOperationStatus status_ = AsyncOperationStatus::None;
    std::string error_;
    std::shared_ptr<Object> result_;
};

class AssetHandle {
public:
    AssetHandle() = default;  // from no load; never valid

    // Made by a load and not released yet.
    bool IsValid() const;
    bool isDone() const { return operation_ && operation_->isDone(); }
    AsyncOperationStatus Status() const { return operation_ ? operation_->Status() : AsyncOperationStatus::None; }
    const std::string& key() const { return key_; }
    // The loaded asset; null when the load failed or the handle was released.
    std::shared_ptr<Object> Result() const;
    // The asset when it is a T, else null.
    template <class T>
    std::shared_ptr<T> Result() const {
        return std::dynamic_pointer_cast<T>(Result());
    }
    // Null for a default handle.
    const std::shared_ptr<AssetLoadOperation>& operation() const { return operation_; }

private:
    friend class AssetLoader;
    std::uint64_t id_ = 0;
    std::string key_;
    std::shared_ptr<AssetLoadOperation> operation_;
};

class AssetLoader {
public:
    static AssetHandle LoadAssetAsync(const std::string& key);
    static void Release(const AssetHandle& handle);
    // Unreleased handles of successful loads of `key`.
    static int ReferenceCount(const std::string& key);
};

}  // namespace engine
