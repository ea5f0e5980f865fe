#pragma once
// Whole-file writes that never leave a torn file behind. The bytes go to a new
// temporary file in the target's folder, which is flushed to disk and then
// renamed over the target, so the target holds either its old content or the
// whole new content, whatever happens in between (a full disk, a crash). Missing
// folders are created. A failure is written to the engine console at error level
// and reported by returning false; these functions never throw, so callers that
// must not fail on disk errors (caches, downloads, preferences) need no guard.
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace engine {

class FileWriter {
public:
    static bool WriteAllBytes(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
    // The same without logging: on failure `reason` says why (for callers that
    // report a failure their own way, once).
    static bool TryWriteAllBytes(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                                 std::string& reason) noexcept;
    // Writes the text's bytes as they are (UTF-8, no byte-order mark).
    static bool WriteAllText(const std::filesystem::path& path, std::string_view text);
    // Deletes the temporary files that writes of `path` left behind when their
    // process was killed half-way (those of processes still running are left
    // alone). The number deleted; never throws.
    static int RemoveLeftovers(const std::filesystem::path& path);
};

}  // namespace engine
