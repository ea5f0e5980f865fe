/*
 * Checks reading, moving and deleting files against a real temporary folder that each test makes
 * for itself. Reads and moves that fail throw IOException, with the path in the message of a
 * failed read, while deleting a file that is not there is accepted. FileWriter prepares the
 * contents, so its result is asserted before anything is read back.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "StorageTestSupport.h"
#include "engine/core/Exceptions.h"
#include "engine/storage/File.h"
#include "engine/storage/FileWriter.h"

namespace engine {
namespace {

using testing::TempFolder;

// Turns the exception into text so a test can compare the whole message. A read that succeeds
// gives "no error", which then shows up in the failed comparison.
std::string ReadError(const std::filesystem::path& path) {
    try {
        File::ReadAllText(path);
    } catch (const IOException& error) {
        return error.what();
    }
    return "no error";
}

TEST(File, ReadsTextWithoutItsByteOrderMark) {
    TempFolder folder;
    ASSERT_TRUE(FileWriter::WriteAllText(folder / "a.json", "\xEF\xBB\xBF{\"a\":1}"));
    EXPECT_EQ(File::ReadAllText(folder / "a.json"), "{\"a\":1}");
    // The raw bytes keep the mark: 3 bytes for it and 7 for the JSON text.
    EXPECT_EQ(File::ReadAllBytes(folder / "a.json").size(), 10u);
}

TEST(File, FailedReadsThrowNamingTheFile) {
    TempFolder folder;
    auto missing = folder / "missing.json";
    EXPECT_EQ(ReadError(missing), "Could not find file '" + missing.string() + "'.");
    EXPECT_EQ(ReadError(folder.path()), "Could not read file '" + folder.path().string() + "': Is a directory");
    EXPECT_FALSE(File::Exists(missing));
    // A folder at the path does not count as an existing file.
    EXPECT_FALSE(File::Exists(folder.path()));
}

TEST(File, MoveRefusesToReplaceUnlessAskedAndDeleteOfNothingIsFine) {
    TempFolder folder;
    auto from = folder / "from", to = folder / "to";
    ASSERT_TRUE(FileWriter::WriteAllText(from, "from"));
    ASSERT_TRUE(FileWriter::WriteAllText(to, "to"));
    EXPECT_THROW(File::Move(from, to), IOException);
    EXPECT_EQ(File::ReadAllText(to), "to");
    File::Move(from, to, true);
    EXPECT_EQ(File::ReadAllText(to), "from");
    EXPECT_FALSE(File::Exists(from));
    File::Delete(to);
    EXPECT_FALSE(File::Exists(to));
    EXPECT_NO_THROW(File::Delete(to));
    // The earlier move took the source away, so unlike Delete, Move treats a missing file as an
    // error.
    EXPECT_THROW(File::Move(from, to), IOException);
}

TEST(File, MoveCrossesFileSystems) {
    TempFolder disk;
    const std::filesystem::path memory = "/dev/shm";
    struct stat a {}, b {};
    // A plain rename cannot cross file systems, so the test means something just when the two
    // device numbers differ; otherwise it is skipped.
    if (::stat(disk.path().c_str(), &a) != 0 || ::stat(memory.c_str(), &b) != 0 || a.st_dev == b.st_dev)
        GTEST_SKIP() << "needs a second file system at /dev/shm";
    auto from = disk / "pack.bin";
    // The process id keeps parallel runs apart, as this folder is shared. The file is outside the
    // TempFolder and has to be deleted by hand at the end.
    auto to = memory / ("pizza-io-move-" + std::to_string(::getpid()));
    ASSERT_TRUE(FileWriter::WriteAllText(from, "pack"));
    File::Move(from, to);
    EXPECT_FALSE(File::Exists(from));
    EXPECT_EQ(File::ReadAllText(to), "pack");
    File::Delete(to);
}

}  // namespace
}  // namespace engine
