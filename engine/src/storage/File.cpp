/*
 * Reads, deletes and moves whole files through POSIX calls and std::filesystem. The reading
 * functions build on one another: the text form strips a leading mark from the bytes, the byte
 * form turns an error number into an IOException, and the lowest one reports errors by return
 * value.
 */
#include "engine/storage/File.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "engine/core/Exceptions.h"

namespace engine {
namespace {

[[noreturn]] void ThrowReadError(const std::filesystem::path& path, int error) {
    if (error == ENOENT || error == ENOTDIR) throw IOException("Could not find file '" + path.string() + "'.");
    if (error == EINVAL) throw IOException("Could not read file '" + path.string() + "': not a regular file");
    throw IOException("Could not read file '" + path.string() + "': " + std::strerror(error));
}

}  // namespace

// Directories give false, and so does a path whose status cannot be read, because the error code
// overload does not throw.
bool File::Exists(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

std::vector<std::uint8_t> File::ReadAllBytes(const std::filesystem::path& path) {
    std::vector<std::uint8_t> bytes;
    if (int error = TryReadAllBytes(path, bytes); error != 0) ThrowReadError(path, error);
    return bytes;
}

// Returns 0 or an errno value, and leaves bytes empty on failure. A file of exactly maxBytes is
// accepted.
int File::TryReadAllBytes(const std::filesystem::path& path, std::vector<std::uint8_t>& bytes, std::size_t maxBytes) {
    bytes.clear();
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);  // a pipe must not block the read
    if (fd < 0) return errno;
    // Closes the descriptor on every return below; the errno value being returned is copied before
    // the destructor runs.
    struct FdCloser {
        int fd;
        ~FdCloser() { ::close(fd); }
    } closer{fd};
    struct stat info {};
    if (::fstat(fd, &info) != 0) return errno;
    if (S_ISDIR(info.st_mode)) return EISDIR;
    if (!S_ISREG(info.st_mode)) return EINVAL;
    if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) return EFBIG;
    // The size is only a hint for the allocation; the loop reads until end of file, whatever the
    // size was.
    bytes.reserve(static_cast<std::size_t>(info.st_size));
    std::uint8_t buffer[64 * 1024];
    while (true) {
        ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count < 0) {
            if (errno == EINTR) continue;
            int error = errno;
            bytes.clear();
            return error;
        }
        if (count == 0) return 0;
        // bytes never exceeds maxBytes, so the subtraction cannot wrap. With a limit of 100 and 90
        // bytes held, 10 more are accepted and 20 give EFBIG.
        if (static_cast<std::size_t>(count) > maxBytes - bytes.size()) {  // grew while being read
            bytes.clear();
            return EFBIG;
        }
        bytes.insert(bytes.end(), buffer, buffer + count);
    }
}

std::string File::ReadAllText(const std::filesystem::path& path) {
    auto bytes = ReadAllBytes(path);
    std::size_t start = 0;
    // Skips a UTF-8 byte order mark so that it does not end up in the text.
    if (bytes.size() >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF) start = 3;
    return std::string(bytes.begin() + static_cast<std::ptrdiff_t>(start), bytes.end());
}

void File::Delete(const std::filesystem::path& path) {
    // A file that is already gone counts as deleted.
    if (::unlink(path.c_str()) != 0 && errno != ENOENT)
        throw IOException("Could not delete file '" + path.string() + "': " + std::strerror(errno));
}

void File::Move(const std::filesystem::path& from, const std::filesystem::path& to, bool overwrite) {
    auto fail = [&](const std::string& reason) {
        throw IOException("Could not move '" + from.string() + "' to '" + to.string() + "': " + reason);
    };
    // Only a regular file passes this check, so a directory cannot be moved this way.
    if (!Exists(from)) fail("the source file does not exist");
    std::error_code error;
    if (!overwrite && std::filesystem::exists(to, error)) fail("the destination exists");
    if (::rename(from.c_str(), to.c_str()) == 0) return;
    // rename cannot cross file systems and reports EXDEV; any other error is final.
    if (errno != EXDEV) fail(std::strerror(errno));
    // Another file system: copy, then remove the source.
    auto options = overwrite ? std::filesystem::copy_options::overwrite_existing : std::filesystem::copy_options::none;
    if (!std::filesystem::copy_file(from, to, options, error)) fail(error.message());
    // The source goes only after a complete copy. If removing it fails, both files exist and the
    // caller gets an exception.
    std::filesystem::remove(from, error);
    if (error) fail(error.message());
}

}  // namespace engine
