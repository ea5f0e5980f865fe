/*
 * Exercises a storage that keeps each value as a JSON file in one folder and runs its operations
 * as queued tasks. Every test gets its own temporary folder, builds a storage with a prefix, and
 * pumps frames through Await until a task completes. Results are checked through the storage and
 * by looking at the files directly. Failed loads are logged and yield a default, while failed
 * saves and refused keys fault their task.
 */
#include "utility-library/Storage/FileStorage.h"

#include <fstream>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/TypeRegistry.h"
#include "engine/json/JsonObjectReader.h"
#include "engine/storage/File.h"
#include "engine/storage/FileWriter.h"
#include "engine/storage/StorageTestSupport.h"
#include "engine/testing/FrameDriver.h"
#include "utility-library/WebRequester/FramePump.h"

namespace FileStorageTests {

// Lives in a named namespace because its full name becomes part of a file name when a value is
// saved without a key.
struct Progress {
    int Level = 0;
    std::string Name;
};
// The order of the fields here is the order in the JSON text the tests compare.
ENGINE_JSON_RECORD(Progress, Level, Name)

}  // namespace FileStorageTests

// Supplies the two names that are joined with a dot, giving FileStorageTests.Progress as the
// default key.
ENGINE_RECORD(FileStorageTests::Progress, "FileStorageTests", "Progress", Level, Name)

namespace OstrelCore::Utils::Storage {
namespace {

using FileStorageTests::Progress;
using Testing::DeliverUntil;

class FileStorageTest : public ::testing::Test {
protected:
    FileStorage Make(const std::string& prefix) {
        return FileStorage(StorageConfig{folder.path().string(), prefix});
    }
    // Steps frames until the task is done, since its completion is delivered through the frame
    // loop. Result raises the task's exception if it faulted, so a failure surfaces in the calling
    // test.
    template <class T>
    T Await(engine::Task<T> task) {
        DeliverUntil(driver, [&] { return task.IsCompleted(); });
        return task.Result();
    }
    void Await(engine::Task<> task) {
        DeliverUntil(driver, [&] { return task.IsCompleted(); });
        // There is no value to return; the call is made so that a faulted task throws here.
        task.Result();
    }
    static Progress At(int level) { return Progress{level, "level " + std::to_string(level)}; }

    engine::testing::FrameDriver driver;
    engine::testing::TempFolder folder;
};

TEST_F(FileStorageTest, AValueIsAFileNamedByThePrefixFollowedByTheKeyHoldingItsJson) {
    auto storage = Make("P");
    // Nothing is put between prefix and key, so P and K give PK.
    EXPECT_EQ(storage.GetFullPath("K"), (folder / "PK").string());
    Await(storage.SaveAsync("K", At(3), {}));
    EXPECT_EQ(engine::File::ReadAllText(folder / "PK"), R"({"Level":3,"Name":"level 3"})");
    EXPECT_TRUE(Await(storage.IsExistsAsync("K", {})));
    EXPECT_EQ(Await(storage.LoadAsync<Progress>("K", {})).Level, 3);
}

TEST_F(FileStorageTest, AnEmptyPrefixKeepsTheFilesInsideTheFolderNotBesideIt) {
    auto storage = Make("");
    EXPECT_EQ(storage.GetFullPath("K"), (folder / "K").string());
    Await(storage.SaveAsync("K", At(1), {}));
    EXPECT_TRUE(engine::File::Exists(folder / "K"));
    // Appending the key to the folder's path without a separator would create a sibling: for a
    // folder `tmp/x` that is `tmp/xK`.
    EXPECT_FALSE(engine::File::Exists(folder.path().string() + "K"));
}

TEST_F(FileStorageTest, WithoutAKeyTheTypesFullNameIsTheFileNamesTail) {
    auto storage = Make("save-");
    Await(storage.SaveAsync(At(7), {}));
    // The hyphen belongs to the prefix given above; the storage adds none.
    EXPECT_TRUE(engine::File::Exists(folder / "save-FileStorageTests.Progress"));
    EXPECT_TRUE(Await(storage.IsExistsAsync<Progress>({})));
    EXPECT_EQ(Await(storage.LoadAsync<Progress>({})).Name, "level 7");
}

TEST_F(FileStorageTest, OperationsRunInCallOrderSoALoadAfterTwoSavesSeesTheSecond) {
    auto storage = Make("P");
    auto first = storage.SaveAsync("K", At(1), {});
    auto second = storage.SaveAsync("K", At(2), {});
    auto load = storage.LoadAsync<Progress>("K", {});
    // Only the load is waited for. That both saves are complete by then, and the level is 2, shows
    // that the three ran one after another.
    EXPECT_EQ(Await(load).Level, 2);
    EXPECT_TRUE(first.IsCompletedSuccessfully());
    EXPECT_TRUE(second.IsCompletedSuccessfully());
    EXPECT_EQ(engine::File::ReadAllText(folder / "PK"), R"({"Level":2,"Name":"level 2"})");
}

TEST_F(FileStorageTest, ANullValueDeletesTheFile) {
    auto storage = Make("P");
    Await(storage.SaveAsync("K", std::make_shared<Progress>(At(1)), {}));
    // The static type is still a pointer to Progress, but there is no object to write, so an
    // existing file is removed instead of being filled with a JSON null.
    Await(storage.SaveAsync("K", std::shared_ptr<Progress>(), {}));
    EXPECT_FALSE(engine::File::Exists(folder / "PK"));
    EXPECT_FALSE(Await(storage.IsExistsAsync("K", {})));
}

TEST_F(FileStorageTest, AMissingOrUnreadableFileIsLoggedAndLoadsAsTheDefault) {
    driver.logs().ExpectErrors();
    auto storage = Make("P");
    EXPECT_EQ(Await(storage.LoadAsync<std::shared_ptr<Progress>>("missing", {})), nullptr);
    EXPECT_EQ(Await(storage.LoadAsync<int>("missing", {})), 0);
    engine::FileWriter::WriteAllText(folder / "Pbroken", "{\"Level\":");
    EXPECT_EQ(Await(storage.LoadAsync<int>("broken", {})), 0);
    // One for each failed load: two missing files and one with JSON cut off in the middle. None of
    // them throws to the caller.
    EXPECT_EQ(driver.logs().Count(engine::LogType::Exception), 3);
    EXPECT_TRUE(driver.logs().Contains("Could not find file"));
}

TEST_F(FileStorageTest, KeysThatCouldLeaveTheFolderAreRefused) {
    auto storage = Make("P");
    // The last key is built with an explicit length, because a string literal read as a C string
    // would end at the zero byte and arrive as plain "a".
    for (const std::string& key : {std::string(), std::string("../escape"), std::string("a/b"),
                                   std::string("a\\b"), std::string(".."), std::string("a\0b", 3)}) {
        auto save = storage.SaveAsync(key, At(1), {});
        auto load = storage.LoadAsync<Progress>(key, {});
        auto exists = storage.IsExistsAsync(key, {});
        // No frame has been stepped since the calls, so the refusal comes at once and not from the
        // queued file work.
        EXPECT_TRUE(save.IsFaulted());
        EXPECT_TRUE(load.IsFaulted());
        EXPECT_TRUE(exists.IsFaulted());
        EXPECT_THROW(save.Result(), engine::ArgumentException);
        EXPECT_THROW(load.Result(), engine::ArgumentException);
        EXPECT_THROW(exists.Result(), engine::ArgumentException);
    }
    EXPECT_TRUE(engine::testing::TempFolder::List(folder.path()).empty());
    // "../escape" would have landed in the parent folder, which the listing above does not cover.
    EXPECT_FALSE(engine::File::Exists(folder.path().parent_path() / "escape"));
}

TEST_F(FileStorageTest, AFailedWriteFaultsTheSaveKeepsTheOldContentAndTheQueueGoesOn) {
    driver.logs().ExpectErrors();
    auto storage = Make("P");
    Await(storage.SaveAsync("K", At(1), {}));
    const std::string old = engine::File::ReadAllText(folder / "PK");
    // A directory now occupies the very path that the key "folder" maps to, so no file can take
    // its place.
    std::filesystem::create_directory(folder / "Pfolder");
    engine::Task<> blocked;
    engine::Task<> tooBig;
    {
        // The JSON of one Progress is 28 characters long, so a limit of 8 stops the write partway.
        engine::testing::FileSizeLimit limit(8);
        blocked = storage.SaveAsync("folder", At(2), {});
        tooBig = storage.SaveAsync("K", At(3), {});
        // Pumped inside the scope so that the writes happen while the limit holds. The oversized
        // save was queued last, so its completion means the blocked one is finished too.
        DeliverUntil(driver, [&] { return tooBig.IsCompleted(); });
    }
    EXPECT_TRUE(blocked.IsFaulted());
    EXPECT_TRUE(tooBig.IsFaulted());
    EXPECT_THROW(tooBig.Result(), engine::IOException);
    EXPECT_EQ(engine::File::ReadAllText(folder / "PK"), old) << "the file holds its old content";
    EXPECT_EQ(driver.logs().Count(engine::LogType::Exception), 2);
    // Shows that two faulted operations do not hold up those queued later.
    Await(storage.SaveAsync("K", At(4), {}));
    EXPECT_EQ(Await(storage.LoadAsync<Progress>("K", {})).Level, 4);
    for (const auto& name : engine::testing::TempFolder::List(folder.path()))
        EXPECT_EQ(name.find(".tmp-"), std::string::npos) << "no temporary file is left: " << name;
}

}  // namespace
}  // namespace OstrelCore::Utils::Storage
