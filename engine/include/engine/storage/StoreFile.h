#pragma once
// Opening the file of a small persistent store (the preferences files) so that
// nothing in it is ever lost. Open tells apart:
//  - no file: the store starts empty;
//  - damage: a file larger than the store's limit (not read at all) or one that
//    `decode` refuses. It is moved aside to "<file><aside>", or "<file><aside>-2",
//    "-3", ... (the first free name, so an earlier copy is never overwritten),
//    reported once as a warning, and the store starts empty;
//  - a file that is there but cannot be read now (permissions, I/O, no memory or
//    file handles left, a folder or another kind of file in its place): not
//    damage. It is left where it is, reported as an error, and the store must not
//    write over it in this run (`keepUntouched`). So is a damaged file that could
//    not be moved aside.
// Before reading, what writes killed half-way left beside the file is removed
// (FileWriter::RemoveLeftovers).
// Write saves the whole store atomically (FileWriter), unless the file must stay
// untouched (opening reported that). A file that cannot be written (a read-only
// or full folder, a data root that is a file or under one) is reported once as
// an error, not at every save: the store keeps its changes in memory and the game
// plays on; a write that succeeds again ends the failure, so a later one is
// reported again. Nothing here throws on a disk error.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class StoreFile {
public:
    struct Opened {
        std::optional<std::size_t> bytesRead;     // the file's size when it was read whole
        std::optional<std::string> keepUntouched;  // why the store must not write its file in this run
        bool failureReported = false;               // the current write failure was reported
    };
    // `subject` starts the log lines ("PlayerPrefs: the preferences file");
    // `decode` takes the bytes into the store, or throws when they are not a store.
    static Opened Open(const std::filesystem::path& path, std::size_t maxBytes, std::string_view aside,
                       const std::string& subject, const std::function<void(const std::vector<std::uint8_t>&)>& decode);
    // Keeps the file as it is now under the first free "<file><aside>[-n]" name
    // while the store goes on using it: for a file that lost only some entries.
    // The name given; IOException when none could be made.
    static std::filesystem::path KeepCopyAside(const std::filesystem::path& path, std::string_view aside);
    // False when the file was not written (see above); `file` is what Open gave.
    static bool Write(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                      const std::string& subject, Opened& file);
};

}  // namespace engine
