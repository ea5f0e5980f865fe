/*
 * Checks a key, builds its path and hands the blocking file work to the queue in closures that own
 * copies of what they need. The closures hand failures back as text; FinishSave and FinishLoad
 * await that result and do the logging. From there the two differ: a failed save faults its task,
 * while a failed load gives no value. A refused key never gets as far as the queue.
 */
#include "utility-library/Storage/FileStorage.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"
#include "engine/storage/File.h"

namespace OstrelCore::Utils::Storage {
namespace {

namespace fs = std::filesystem;

// What a queued read brings back to the main thread (the worker logs nothing).
struct ReadOutcome {
    std::string text;
    std::string error;  // empty when the text was read
};

// The key is appended to the prefix as plain text, so a separator in it would change the folder,
// and a NUL would cut the path short in the C calls. The ".." test looks anywhere in the key, so
// "a..b" is refused too.
bool IsRefusedKey(const std::string& key) {
    return key.empty() || key.find('/') != std::string::npos || key.find('\\') != std::string::npos ||
           key.find("..") != std::string::npos || key.find('\0') != std::string::npos;
}

std::string ErrnoText() { return std::strerror(errno); }

// Runs on a pool thread. The text goes to a new temporary file beside the
// target, is flushed to disk and renamed over the target. Returns the error, or
// nothing when the file holds the text.
std::string WriteAtomically(const fs::path& target, const std::string& text) {
    std::error_code failure;
    const fs::path folder = target.parent_path();
    if (!folder.empty()) {
        fs::create_directories(folder, failure);
        if (failure) return "cannot create the folder '" + folder.string() + "': " + failure.message();
    }
    // The temporary file sits in the target's own folder because rename replaces a file in one
    // step only within one file system. mkstemp overwrites the six X characters in this string, so
    // afterwards it holds the real name for rename and unlink.
    std::string temporary = (folder / ("." + target.filename().string() + ".tmp-XXXXXX")).string();
    int fd = ::mkstemp(temporary.data());
    if (fd < 0) return "cannot create a temporary file in '" + folder.string() + "': " + ErrnoText();
    std::string error;
    // write may take fewer bytes than it is offered: if it takes 4 of 10, the next round offers
    // the 6 from offset 4. An interrupted call is simply repeated. Empty text skips the loop and
    // leaves an empty file.
    for (std::size_t written = 0; written < text.size() && error.empty();) {
        ssize_t count = ::write(fd, text.data() + written, text.size() - written);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0)
            error = "cannot write: " + ErrnoText();
        else
            written += static_cast<std::size_t>(count);
    }
    // The flush comes before the rename, so that the target's name does not come to stand for data
    // that has not reached the disk.
    if (error.empty() && ::fsync(fd) != 0) error = "cannot flush: " + ErrnoText();
    // The descriptor is closed after a failure as well, but the first error is the one kept.
    if (::close(fd) != 0 && error.empty()) error = "cannot close: " + ErrnoText();
    if (error.empty() && ::rename(temporary.c_str(), target.c_str()) != 0)
        error = "cannot replace the file: " + ErrnoText();
    if (!error.empty()) ::unlink(temporary.c_str());
    return error;
}

// Runs on a pool thread.
std::string DeleteIfExists(const fs::path& target) {
    std::error_code failure;
    if (fs::is_regular_file(target, failure)) fs::remove(target, failure);
    return failure ? "cannot delete: " + failure.message() : std::string();
}

// The parameters are taken by value because the coroutine outlives the call that made it. As a
// free function it needs no storage object when it resumes.
engine::Task<> FinishSave(engine::Task<std::string> pending, std::string path) {
    std::string error = co_await pending;
    if (error.empty()) co_return;
    engine::IOException failure("Could not save '" + path + "': " + error);
    engine::Debug::LogException(failure);
    throw failure;
}

engine::Task<std::optional<std::string>> FinishLoad(engine::Task<ReadOutcome> pending) {
    ReadOutcome outcome = co_await pending;
    if (outcome.error.empty()) co_return std::move(outcome.text);
    engine::Debug::LogException(engine::IOException(outcome.error));
    co_return std::nullopt;
}

}  // namespace

// Joined as paths: with an empty Prefix the result ends in a separator, so the
// key still names a file inside the folder rather than one beside it.
FileStorage::FileStorage(const StorageConfig& config)
    : _prefix((fs::path(config.PersistentDataPath) / config.Prefix).string()) {}

std::string FileStorage::GetFullPath(const std::string& key) const {
    if (IsRefusedKey(key))
        throw engine::ArgumentException("A storage key must be a non-empty file-name part without path "
                                        "separators, \"..\" or NUL characters.");
    return _prefix + key;
}

engine::Task<bool> FileStorage::IsExistsAsync(std::string key, engine::CancellationToken) {
    try {
        // Looks at the disk at once instead of through the queue, so saves still waiting there do
        // not count.
        return engine::Task<bool>::FromResult(engine::File::Exists(GetFullPath(key)));
    } catch (const engine::ArgumentException&) {
        return engine::Task<bool>::FromException(std::current_exception());
    }
}

engine::Task<> FileStorage::SaveTextAsync(std::string key, std::optional<std::string> json,
                                          engine::CancellationToken) {
    std::string path;
    // A refused key comes back as a faulted task, so a caller that awaits meets it in the same
    // place as a write error.
    try {
        path = GetFullPath(key);
    } catch (const engine::ArgumentException&) {
        return engine::Task<>::FromException(std::current_exception());
    }
    // Deleting goes through the same queue as writing, so a save followed by a null save of the
    // same key ends with the deletion.
    auto pending = _taskQueue.Enqueue([path, json = std::move(json)]() -> std::string {
        return json ? WriteAtomically(path, *json) : DeleteIfExists(path);
    });
    return FinishSave(std::move(pending), path);
}

engine::Task<std::optional<std::string>> FileStorage::LoadTextAsync(std::string key, engine::CancellationToken) {
    std::string path;
    try {
        path = GetFullPath(key);
    } catch (const engine::ArgumentException&) {
        return engine::Task<std::optional<std::string>>::FromException(std::current_exception());
    }
    auto pending = _taskQueue.Enqueue([path]() -> ReadOutcome {
        // The exception is turned into data here, which leaves the logging to FinishLoad.
        try {
            return ReadOutcome{engine::File::ReadAllText(path), {}};
        } catch (const std::exception& error) {
            return ReadOutcome{{}, error.what()};
        }
    });
    return FinishLoad(std::move(pending));
}

}  // namespace OstrelCore::Utils::Storage
