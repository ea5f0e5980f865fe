#pragma once
// Helpers for tests that touch the disk: a private temporary folder, a file size
// limit that makes writes fail part-way, the way a full disk does, and a process
// without free file handles.
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

namespace engine::testing {

class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "pizza-io-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data()) ? pattern : std::string();
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

    // Names of everything in `folder`, sorted.
    static std::vector<std::string> List(const std::filesystem::path& folder) {
        std::vector<std::string> names;
        for (auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    std::filesystem::path path_;
};

// While it lives, a write past `bytes` into any file fails with EFBIG.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previous_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
    void (*previous_)(int) = nullptr;
};

// While it lives, opening any file fails with EMFILE (no file handle is free).
class NoFreeFileHandles {
public:
    NoFreeFileHandles() {
        ::getrlimit(RLIMIT_NOFILE, &saved_);
        const int lowestFree = ::dup(0);
        ::close(lowestFree);
        rlimit limit = saved_;
        limit.rlim_cur = static_cast<rlim_t>(lowestFree);
        ::setrlimit(RLIMIT_NOFILE, &limit);
    }
    ~NoFreeFileHandles() { ::setrlimit(RLIMIT_NOFILE, &saved_); }
    NoFreeFileHandles(const NoFreeFileHandles&) = delete;
    NoFreeFileHandles& operator=(const NoFreeFileHandles&) = delete;

private:
    rlimit saved_{};
};

// The name FileWriter gives its temporary file for `target`, as a write by
// process `pid` that was killed half-way leaves it.
inline std::filesystem::path LeftoverOfKilledWrite(const std::filesystem::path& target, long pid) {
    return target.parent_path() / ("." + target.filename().string() + ".tmp-" + std::to_string(pid) + "-0");
}
// Above any pid the kernel hands out, so no process has it.
constexpr long kEndedProcess = 2000000000;

}  // namespace engine::testing
