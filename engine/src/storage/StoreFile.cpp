/*
 * Opens and writes a store's file while taking care that content which could not be used is not
 * overwritten. Open passes the bytes to the caller's decode; when that throws or the file is too
 * large, the file is renamed out of the way and the store starts empty. A file that cannot be read
 * stays in place and is marked in Opened. Write needs the Opened from that call: it refuses a
 * marked file and uses it to report a run of failures once.
 */
#include "engine/storage/StoreFile.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <new>
#include <system_error>

#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"
#include "engine/storage/File.h"
#include "engine/storage/FileWriter.h"

namespace engine {
namespace {

// Renames without ever replacing an existing file.
bool RenameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    // Only these two errors lead to the fallback. For others errno is left as it is, because
    // MoveAside reads it to tell a taken name from a real failure.
    if (errno != EINVAL && errno != ENOSYS) return false;
    // A file system without the flag: a hard link fails on an existing name too.
    if (::link(from.c_str(), to.c_str()) != 0) return false;
    ::unlink(from.c_str());
    return true;
}

// Puts the file under "<file><aside>", or "<file><aside>-2", "-3", ...: the
// first name that `place` does not find taken (it gives false for a taken name
// and throws IOException for any other failure).
template <class Place>
std::filesystem::path UnderFirstFreeName(const std::filesystem::path& path, std::string_view aside, Place place) {
    for (int n = 1; n < INT_MAX; ++n) {
        std::filesystem::path target = path;
        // Appends to the file name rather than adding a folder level: "a.json" with ".damaged"
        // gives "a.json.damaged", then "a.json.damaged-2".
        target += std::string(aside) + (n == 1 ? "" : "-" + std::to_string(n));
        if (place(target)) return target;
    }
    throw IOException("no free name");
}

std::filesystem::path MoveAside(const std::filesystem::path& path, std::string_view aside) {
    return UnderFirstFreeName(path, aside, [&](const std::filesystem::path& target) {
        if (RenameNoReplace(path, target)) return true;
        // Only a taken name moves on to the next number; another error would repeat for each name,
        // so it ends the search.
        if (errno != EEXIST) throw IOException(std::strerror(errno));
        return false;
    });
}

// A second name for the file as it is now: a later atomic write of the file
// replaces its name, not its content, so the old bytes stay under the new name.
std::filesystem::path LinkAside(const std::filesystem::path& path, std::string_view aside) {
    return UnderFirstFreeName(path, aside, [&](const std::filesystem::path& target) {
        if (::link(path.c_str(), target.c_str()) == 0) return true;
        if (errno == EEXIST) return false;
        std::error_code error;  // a file system without hard links
        // Without an overwrite option copy_file fails on an existing target, so the check below
        // can tell a taken name from a real failure.
        if (std::filesystem::copy_file(path, target, error)) return true;
        if (std::filesystem::exists(target)) return false;
        throw IOException(error.message());
    });
}

std::string ReadProblem(const std::filesystem::path& path, int error) {
    if (error == EISDIR) return "'" + path.string() + "' is a folder, not a file";
    if (error == EINVAL) return "'" + path.string() + "' is not a regular file";
    return "'" + path.string() + "': " + std::strerror(error);
}

}  // namespace

StoreFile::Opened StoreFile::Open(const std::filesystem::path& path, std::size_t maxBytes, std::string_view aside,
                                  const std::string& subject,
                                  const std::function<void(const std::vector<std::uint8_t>&)>& decode) {
    Opened opened;
    // For trouble that says nothing about the content. Setting keepUntouched is what makes Write
    // refuse later.
    auto keep = [&](const std::string& problem) {
        opened.keepUntouched = problem;
        Debug::LogError(subject + " could not be read (" + problem +
                        "); it is left as it is and is not written in this run.");
    };
    std::string damage;
    try {
        FileWriter::RemoveLeftovers(path);
        std::vector<std::uint8_t> bytes;
        const int error = File::TryReadAllBytes(path, bytes, maxBytes);
        // No file yet is an ordinary first start: nothing is logged and the file is not marked, so
        // Write may create it.
        if (error == ENOENT || error == ENOTDIR) return opened;
        if (error == EFBIG) {
            damage = "larger than " + std::to_string(maxBytes) + " bytes";
        } else if (error != 0) {
            keep(ReadProblem(path, error));
            return opened;
        } else {
            opened.bytesRead = bytes.size();
            decode(bytes);
            return opened;
        }
    } catch (const std::bad_alloc&) {
        // Lack of memory does not prove damage, so the file is not moved. This handler has to
        // stand before the one for std::exception, the base of bad_alloc.
        keep("not enough memory");
        return opened;
    } catch (const std::exception& refused) {
        // What decode throws ends up here and its message becomes the reason in the log.
        damage = refused.what();
    }
    try {
        const auto target = MoveAside(path, aside);
        Debug::LogWarning(subject + " is damaged (" + damage + "); it was moved to '" + target.string() +
                          "' and the store starts empty.");
    } catch (const std::exception& moveError) {
        // The damaged file still has its own name, so the mark keeps a later Write from replacing
        // it.
        opened.keepUntouched = "damaged and not moved aside";
        Debug::LogError(subject + " is damaged (" + damage + ") and could not be moved aside (" + moveError.what() +
                        "); it is left as it is and is not written in this run.");
    }
    return opened;
}

// The original keeps its name too, unlike in Open, which moves it away.
std::filesystem::path StoreFile::KeepCopyAside(const std::filesystem::path& path, std::string_view aside) {
    return LinkAside(path, aside);
}

bool StoreFile::Write(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                      const std::string& subject, Opened& file) {
    if (file.keepUntouched) return false;  // opening said so
    std::string reason;
    if (FileWriter::TryWriteAllBytes(path, bytes, reason)) {
        // A success re-arms the report, so a new run of failures is logged again, once.
        file.failureReported = false;
        return true;
    }
    if (!file.failureReported)
        Debug::LogError(subject + " could not be written (" + reason +
                        "); the changes are kept in memory and the game plays on without saving them.");
    file.failureReported = true;
    return false;
}

}  // namespace engine
