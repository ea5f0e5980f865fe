#pragma once
// Reading and managing single files. Reads throw IOException with a message that
// names the file and the reason ("Could not find file '...'."), as the game's
// loaders expect to log a failed read as an exception; ask Exists first where a
// missing file is normal. Writing goes through FileWriter, which never throws.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

class File {
public:
    // True for an existing regular file (or a link to one); false for folders.
    static bool Exists(const std::filesystem::path& path);
    static std::vector<std::uint8_t> ReadAllBytes(const std::filesystem::path& path);
    // The same without throwing: 0 with the bytes in `bytes`, or the errno of the
    // failure (ENOENT or ENOTDIR when there is no such file, EISDIR for a folder,
    // EINVAL for a file that is not a regular one, EFBIG when it holds more than
    // `maxBytes`: such a file is not read at all). std::bad_alloc still throws.
    static int TryReadAllBytes(const std::filesystem::path& path, std::vector<std::uint8_t>& bytes,
                               std::size_t maxBytes = SIZE_MAX);
    // The file's bytes as UTF-8 text; a leading UTF-8 byte-order mark is dropped.
    static std::string ReadAllText(const std::filesystem::path& path);
    // Deleting a file that does not exist does nothing.
    static void Delete(const std::filesystem::path& path);
    // Moves or renames a file, also across file systems. Without `overwrite` an
    // existing destination is an error.
    static void Move(const std::filesystem::path& from, const std::filesystem::path& to, bool overwrite = false);
};

}  // namespace engine
