/*
 * Checks that a write either replaces the whole file or leaves the old one as it was, and that
 * failure comes back as false plus one logged error instead of an exception. Each test lists the
 * folder or reads the target afterwards, so a leftover temporary file or a half-written target is
 * noticed. Expected errors are announced to a LogCapture before the write that causes them.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "StorageTestSupport.h"
#include "engine/storage/File.h"
#include "engine/storage/FileWriter.h"
#include "engine/testing/LogCapture.h"

namespace engine {
namespace {

using testing::FileSizeLimit;
using testing::LogCapture;
using testing::TempFolder;

TEST(FileWriter, WritesTheWholeFileIntoNewFoldersAndReplacesOldContent) {
    TempFolder folder;
    auto target = folder / "cache/textures/pack.bin";
    // 0 and 255 would be lost or changed if the bytes were handled as text.
    std::vector<std::uint8_t> first{0, 1, 2, 255};
    ASSERT_TRUE(FileWriter::WriteAllBytes(target, first));
    EXPECT_EQ(File::ReadAllBytes(target), first);
    ASSERT_TRUE(FileWriter::WriteAllText(target, "second"));
    EXPECT_EQ(File::ReadAllText(target), "second");
    // The missing folders were created, and two writes left nothing but the target beside it.
    EXPECT_EQ(TempFolder::List(target.parent_path()), std::vector<std::string>{"pack.bin"});
}

TEST(FileWriter, WriteThatFailsPartWayLeavesTheOldFileWholeAndNoTemporaryFile) {
    TempFolder folder;
    auto target = folder / "prefs.json";
    ASSERT_TRUE(FileWriter::WriteAllText(target, "old"));
    LogCapture logs;
    logs.ExpectErrors();
    // Declared outside the block, so the result outlives the size limit and the checks below run
    // without that limit.
    bool written;
    {
        FileSizeLimit limit(4096);  // the disk fills up during the write
        // 65536 bytes against a limit of 4096, so the write starts and then fails.
        written = FileWriter::WriteAllText(target, std::string(64 * 1024, 'n'));
    }
    EXPECT_FALSE(written);
    EXPECT_TRUE(logs.Contains(LogType::Error, "FileWriter: cannot write '" + target.string() + "'"));
    EXPECT_EQ(File::ReadAllText(target), "old");
    EXPECT_EQ(TempFolder::List(folder.path()), std::vector<std::string>{"prefs.json"});
}

TEST(FileWriter, TargetsThatCannotBeWrittenAreReportedNotThrown) {
    TempFolder folder;
    ASSERT_TRUE(FileWriter::WriteAllText(folder / "plain-file", "x"));
    std::filesystem::create_directory(folder / "a-folder");
    const std::filesystem::path targets[] = {
        folder / "plain-file/inside.json",  // its folder cannot be created
        folder / "a-folder",                // a folder is in the way
        "",
    };
    for (const auto& target : targets) {
        SCOPED_TRACE(target);
        // A new capture in each round, so the count of one error belongs to this target alone.
        LogCapture logs;
        logs.ExpectErrors();
        EXPECT_FALSE(FileWriter::WriteAllText(target, "data"));
        EXPECT_EQ(logs.Count(LogType::Error), 1);
    }
    // Neither the failed writes nor their preparation left anything behind in either folder.
    EXPECT_EQ(TempFolder::List(folder.path()), (std::vector<std::string>{"a-folder", "plain-file"}));
    EXPECT_TRUE(TempFolder::List(folder / "a-folder").empty());
}

TEST(FileWriter, ReplacedFileKeepsItsPermissions) {
    TempFolder folder;
    auto target = folder / "device-id";
    ASSERT_TRUE(FileWriter::WriteAllText(target, "old"));
    ::chmod(target.c_str(), 0600);
    // Putting a new file in the place of the old one would give it default permissions, so the
    // mode has to be carried over.
    ASSERT_TRUE(FileWriter::WriteAllText(target, "new"));
    struct stat info {};
    ASSERT_EQ(::stat(target.c_str(), &info), 0);
    // The mask drops the file type bits, which st_mode also holds.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

}  // namespace
}  // namespace engine
