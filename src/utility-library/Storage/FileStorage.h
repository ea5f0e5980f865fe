#pragma once
// An IStorage with one file per key: the file "<folder>/<Prefix><key>" (the key
// appended to the prefix's last name; a Prefix ending in a separator makes a
// subfolder; an empty Prefix puts the files directly in the folder, never beside
// it). The content is the value's JSON text as UTF-8, nothing else.
//
// Every read and write goes one at a time, in call order, through one TaskQueue
// and runs on the engine's thread pool, so a load enqueued after a save of the
// same key sees the saved text; the callers resume on the main thread.
//
// Choices made for safety:
//  - A key is a file-name part: an empty key, or one holding a path separator,
//    ".." or a NUL character, is refused (engine::ArgumentException, carried by
//    the operation's task), so no key reaches a file outside the folder.
//  - A write goes to a temporary file beside the target, which is flushed to
//    disk and renamed over it: the file holds its old or its whole new content.
//    Missing folders are created.
//  - A failed save is logged and faults its task (engine::IOException); a
//    failed load (a missing file included) is logged and gives the default T.
// Main thread only (the queued work never touches the storage object).
#include <optional>
#include <string>

#include "utility-library/Storage/IStorage.h"
#include "utility-library/Storage/StorageConfig.h"
#include "utility-library/Threading/TaskQueue.h"

namespace OstrelCore::Utils::Storage {

class FileStorage final : public IStorage {
public:
    explicit FileStorage(const StorageConfig& config);

    using IStorage::IsExistsAsync;
    using IStorage::LoadAsync;
    using IStorage::SaveAsync;

    // The file of the key: the prefix directly followed by the key. Throws
    // engine::ArgumentException for a key that is refused.
    std::string GetFullPath(const std::string& key) const;

    engine::Task<bool> IsExistsAsync(std::string key, engine::CancellationToken token) override;
    engine::Task<> SaveTextAsync(std::string key, std::optional<std::string> json,
                                 engine::CancellationToken token) override;
    engine::Task<std::optional<std::string>> LoadTextAsync(std::string key, engine::CancellationToken token) override;

private:
    std::string _prefix;
    Threading::TaskQueue _taskQueue;
};

}  // namespace OstrelCore::Utils::Storage
