/*
 * Replaces a file as a whole: the bytes go to a temporary file in the target's folder, are synced,
 * and are then renamed over the target, so a reader sees the old content or the new, not a
 * mixture. Failures travel up as a reason text, which the public functions hand to the caller or
 * log. A process that dies midway leaves its temporary file behind; the cleanup finds such files
 * by the process id in their names.
 */
#include "engine/storage/FileWriter.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <csignal>
#include <optional>
#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>

#include "engine/core/Debug.h"

namespace engine {
namespace {

std::atomic<unsigned> temporaryCounter{0};

// A hidden name beside the target that no other writer (thread or process) picks:
// ".<name>.tmp-<pid>-<n>".
std::string TemporaryPrefixFor(const std::filesystem::path& target) {
    return "." + target.filename().string() + ".tmp-";
}

// Process 41 writing "save.dat" first uses ".save.dat.tmp-41-0". The counter separates threads and
// the id separates processes. Staying in the target's folder keeps the later rename within one
// directory.
std::filesystem::path TemporaryPathFor(const std::filesystem::path& target) {
    std::string name = TemporaryPrefixFor(target) + std::to_string(::getpid()) + "-" +
                       std::to_string(temporaryCounter.fetch_add(1));
    return target.parent_path() / name;
}

// The writer's process id when `name` is one of the temporary names of `prefix`.
std::optional<pid_t> WriterOf(std::string_view name, std::string_view prefix) {
    if (!name.starts_with(prefix)) return std::nullopt;
    name.remove_prefix(prefix.size());
    pid_t pid = 0;
    auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), pid);
    // After the prefix, "41-0" yields 41, while "41", "41-" and "-5-1" are refused. The end test
    // must come before *end is read, because a string_view need not have a terminator.
    if (error != std::errc() || pid <= 0 || end == name.data() + name.size() || *end != '-') return std::nullopt;
    std::string_view counter(end + 1, static_cast<std::size_t>(name.data() + name.size() - end - 1));
    if (counter.empty() || !std::all_of(counter.begin(), counter.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    return pid;
}

// Signal 0 sends nothing and only probes. Failure with EPERM means the process exists, so only
// ESRCH counts as ended.
bool ProcessHasEnded(pid_t pid) { return ::kill(pid, 0) != 0 && errno == ESRCH; }

// One write may take only part of the data, so the loop goes on from where it stopped. On failure
// errno is left for the caller.
bool WriteFully(int fd, const std::uint8_t* data, std::size_t size) {
    while (size > 0) {
        ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

// Makes the rename itself durable; a folder that cannot be synced is not an error.
void SyncFolder(const std::filesystem::path& folder) {
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Nothing on success, else why the write failed.
std::optional<std::string> Write(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    if (path.empty() || !path.has_filename()) return "the path names no file";
    auto folder = path.parent_path();
    if (!folder.empty()) {
        std::error_code error;
        std::filesystem::create_directories(folder, error);
        if (error) return "cannot create its folder: " + error.message();
    }

    auto temporary = TemporaryPathFor(path);
    // O_EXCL makes an existing file of this name an error instead of opening it.
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) return std::strerror(errno);
    // A replaced file keeps its permissions (a private file stays private).
    struct stat existing {};
    if (::stat(path.c_str(), &existing) == 0) ::fchmod(fd, existing.st_mode & 07777);
    // The data must reach the disk before the rename; otherwise a crash could leave the target's
    // name on incomplete content.
    bool ok = WriteFully(fd, bytes.data(), bytes.size()) && ::fsync(fd) == 0;
    // Saved at once, because close and unlink below can overwrite errno. A failing close replaces
    // it only if everything before succeeded.
    int savedErrno = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        savedErrno = errno;
    }
    if (ok && ::rename(temporary.c_str(), path.c_str()) != 0) {
        ok = false;
        savedErrno = errno;
    }
    if (!ok) {
        ::unlink(temporary.c_str());
        return std::strerror(savedErrno);
    }
    // The new content is already in place here, so the outcome of this sync does not change the
    // result.
    SyncFolder(folder);
    return std::nullopt;
}

}  // namespace

bool FileWriter::TryWriteAllBytes(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                                  std::string& reason) noexcept {
    try {
        auto failure = Write(path, bytes);
        if (!failure) return true;
        reason = std::move(*failure);
    } catch (...) {  // allocation failures while building names or messages
        // Assigning the message can itself throw, and an exception leaving a noexcept function
        // would end the program.
        try {
            reason = "no memory";
        } catch (...) {
        }
    }
    return false;
}

bool FileWriter::WriteAllBytes(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    std::string reason;
    if (TryWriteAllBytes(path, bytes, reason)) return true;
    // A failure while building or logging the message is swallowed, so the caller still gets
    // false.
    try {
        Debug::LogError("FileWriter: cannot write '" + path.string() + "': " + reason);
    } catch (...) {
    }
    return false;
}

int FileWriter::RemoveLeftovers(const std::filesystem::path& path) {
    try {
        const std::string prefix = TemporaryPrefixFor(path);
        std::error_code error;
        std::filesystem::directory_iterator entries(path.parent_path().empty() ? "." : path.parent_path(), error);
        int removed = 0;
        for (; !error && entries != std::filesystem::directory_iterator(); entries.increment(error)) {
            const std::string name = entries->path().filename().string();
            auto writer = WriterOf(name, prefix);
            // This process's own files are left alone, as another thread may still be writing
            // them. A file whose writer's id now belongs to a running process also stays. Only
            // successful removals are counted.
            if (writer && *writer != ::getpid() && ProcessHasEnded(*writer) && ::unlink(entries->path().c_str()) == 0)
                ++removed;
        }
        return removed;
    } catch (...) {  // allocation failures: the leftovers wait for the next open
        return 0;
    }
}

// Writes the characters as they are, adding neither a byte order mark nor a final newline.
bool FileWriter::WriteAllText(const std::filesystem::path& path, std::string_view text) {
    return WriteAllBytes(path, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

}  // namespace engine
