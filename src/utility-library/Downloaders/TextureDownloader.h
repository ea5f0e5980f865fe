#pragma once
// TextureDownloader: fetches a pack of files (typically pictures) from the
// network into local files, strictly one after another, and stores the bytes
// unchanged. A file that already exists is skipped, so a pack can be fetched
// again cheaply after an interruption.
//
// Only a whole, successful download is written, and atomically (a temporary
// file, then a rename): an HTTP error status, a time-out or a broken transfer
// writes nothing, so no error page and no half file is ever taken for a picture
// by a later run. Paths are relative to the download folder (absolute ones must
// lie inside it); a path that leaves the folder, also through a symbolic link
// inside it, is refused.
//
// The operations take no token: a pack runs to its end, also when the
// downloader goes meanwhile. Main thread only.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/async/Task.h"
#include "utility-library/InternetConnection/InternetChecker.h"

namespace OstrelCore::Utils::Downloaders {

class TextureDownloader {
public:
    // Path of the file to write, and the address to fetch it from, in fetch order.
    using Pack = std::vector<std::pair<std::string, std::string>>;

    // Downloads into the persistent-data folder.
    TextureDownloader();
    explicit TextureDownloader(std::filesystem::path downloadFolder);

    // Whole seconds for each transfer; 0 (the default) waits as long as it takes.
    void SetTimeout(int seconds);

    // Fetches every entry in turn; the next starts when the previous one has
    // finished, whatever its outcome.
    engine::Task<> StartLoadPack(Pack pack);
    // Fetches one file: nothing when offline ("error network") or when the file exists.
    engine::Task<> LoadTexture(std::string url, std::string path);
    // Writes the bytes to the path (inside the download folder); no bytes is an error.
    void SaveTexture(std::span<const std::uint8_t> bytes, const std::string& path) const;
    // Writes the message to the console at error level.
    static void SendError(const std::string& message);

    // Where `path` lands in the download folder; nothing when it leaves the folder.
    std::optional<std::filesystem::path> Resolve(const std::string& path) const;

    struct Shared;

private:
    std::shared_ptr<Shared> _shared;
};

}  // namespace OstrelCore::Utils::Downloaders
