#pragma once
// One game at a time on a data folder. Two games saving into one folder lose
// each other's counts (the last writer wins) and make two device identifiers, so
// a game holds an exclusive lock on "<folder>/pizza-game.lock" while it runs. The
// lock is the kernel's (flock): it goes with the process however the process
// ends, so a killed game leaves nothing stuck, and the file may stay behind.
//
// A folder where the lock file cannot be made (read-only, full, not a folder) is
// one no game can save into either; the game runs on it unlocked, and the stores
// report what they cannot write.
#include <string>

namespace runner {

class DataFolderLock {
public:
    static constexpr const char* FileName = "pizza-game.lock";

    explicit DataFolderLock(const std::string& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    // Another process holds the folder: this one must not use it.
    bool inUse() const { return inUse_; }

private:
    int file_ = -1;
    bool inUse_ = false;
};

}  // namespace runner
