#include "DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace runner {

DataFolderLock::DataFolderLock(const std::string& folder) {
    std::error_code ignored;  // a folder that cannot be made cannot be locked: see the header
    std::filesystem::create_directories(folder, ignored);
    const std::string path = folder + "/" + FileName;
    file_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (file_ < 0) file_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);  // a read-only folder's earlier lock file
    if (file_ < 0) return;
    int locked;
    do {
        locked = ::flock(file_, LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    if (locked == 0) return;
    inUse_ = errno == EWOULDBLOCK;
    ::close(file_);
    file_ = -1;
}

DataFolderLock::~DataFolderLock() {
    if (file_ >= 0) ::close(file_);  // closing the last descriptor releases the lock
}

}  // namespace runner
