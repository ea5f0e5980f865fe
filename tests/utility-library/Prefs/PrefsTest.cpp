/*
 * Exercises key-value stores that are kept as one binary file each, using real files under a
 * temporary data root. Loading decodes the file into a map in memory, changes mark the store
 * dirty, and Save writes the whole map back if it is dirty. Much of the code concerns bad files,
 * where two cases must stay apart: damaged content is moved aside and the store starts empty,
 * while a file that cannot be read is left alone and the store refuses to save. Prefs also has
 * static calls that work on one shared default store.
 */
#include "utility-library/Prefs/Prefs.h"

#include <cstdlib>
#include <filesystem>
#include <optional>

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "engine/core/RuntimeReset.h"
#include "engine/scene/Application.h"
#include "engine/storage/File.h"
#include "engine/storage/FileWriter.h"
#include "engine/storage/StorageTestSupport.h"
#include "engine/testing/LogCapture.h"
#include "utility-library/Prefs/Serialization/BinMsg.h"
#include "utility-library/Prefs/Serialization/HexBytes.h"

namespace OstrelCore::Utils::Prefs {
namespace {

namespace fs = std::filesystem;
using Serialization::DynamicList;
using Serialization::Testing::Ascii;
using Serialization::Testing::Concat;
using Serialization::Testing::Hex;
using Serialization::Testing::ToHex;

const std::string kId = "0f8fad5b-d9cb-469f-a165-70867728950e";

// A fresh data root for every test.
class PrefsTest : public testing::Test {
protected:
    // Each test gets its own folder, so a store saved by one cannot be found by the next. mkdtemp
    // fills in the X characters in place, hence the local array.
    void SetUp() override {
        char pattern[] = "/tmp/prefs-test-XXXXXX";
        root_ = mkdtemp(pattern);
        engine::Application::SetDataRoot(root_.string());
    }
    void TearDown() override {
        engine::RuntimeReset::ResetAll();
        fs::remove_all(root_);
    }
    // The store's identifier becomes part of the file name: "user-prefs" is kept in
    // prefs-user-prefs.txt.
    fs::path UserPrefsFile() const { return fs::path(engine::Application::persistentDataPath()) / "prefs-user-prefs.txt"; }
    static std::vector<std::uint8_t> Bytes(const fs::path& path) { return engine::File::ReadAllBytes(path); }

    fs::path root_;
    engine::testing::LogCapture log_;
};

TEST_F(PrefsTest, AMissingFileOpensAnEmptyCleanStore) {
    Prefs::Data store = Prefs::Load("user-prefs", false);
    EXPECT_FALSE(store.HasKey("device-id"));
    EXPECT_FALSE(store.dirty());
    // The size reported when there was no file to measure; after a load it is the length of the
    // file, 55 in the next test.
    EXPECT_EQ(store.initialSize(), 256);
}

TEST_F(PrefsTest, SavingTheDeviceIdWritesThe55ByteFileAndReadsItBack) {
    Prefs::Data store = Prefs::Load("user-prefs", false);
    store.Set("device-id", kId);
    EXPECT_TRUE(store.dirty());
    EXPECT_TRUE(store.Save());
    EXPECT_FALSE(store.dirty());
    // Pins the format on disk byte for byte, since files saved earlier must stay readable: 8 + 9 +
    // 2 + 36 = 55 bytes.
    EXPECT_EQ(ToHex(Bytes(UserPrefsFile())),
              ToHex(Concat({Hex("00 00 00 00 00 00 C1 29"), Ascii("device-id"), Hex("30 24"), Ascii(kId)})));

    const Prefs::Data again = Prefs::Load("user-prefs", false);
    EXPECT_EQ(again.Get<std::string>("device-id", "other"), kId);
    EXPECT_EQ(again.initialSize(), 55);
}

TEST_F(PrefsTest, SaveOnACleanStoreWritesNothing) {
    Prefs::Data store = Prefs::Load("user-prefs", false);
    store.Set("k", 1);
    store.Save();
    // With the file gone, a write would give itself away by bringing it back.
    fs::remove(UserPrefsFile());
    // True means that nothing is left to save, not that a file was written.
    EXPECT_TRUE(store.Save());
    EXPECT_FALSE(fs::exists(UserPrefsFile()));
}

TEST_F(PrefsTest, DeletingAnAbsentKeyDirtiesOnlyANonEmptyStore) {
    Prefs::Data empty = Prefs::Load("empty", false);
    empty.DeleteKey("nothing");
    // Deleting from an empty store, by key or as a whole, leaves it clean and so causes no write.
    empty.DeleteAll();
    EXPECT_FALSE(empty.dirty());

    Prefs::Data store = Prefs::Load("user-prefs", false);
    store.Set("k", 1);
    store.Save();
    // The key is not looked for first: on a store with content the delete marks it dirty even
    // though nothing was removed, at the cost of one more write.
    store.DeleteKey("absent");
    EXPECT_TRUE(store.dirty());
}

TEST_F(PrefsTest, SetDataChangesNothingBetweenTwoEmptyMaps) {
    Prefs::Data store = Prefs::Load("user-prefs", false);
    store.SetData(DynamicMap{});
    EXPECT_FALSE(store.dirty());
    store.SetData(DynamicMap{{"a", 1}});
    EXPECT_TRUE(store.dirty());
}

TEST_F(PrefsTest, AStoreWithAnEmptyIdentifierNeverTouchesTheDisk) {
    Prefs::Data store = Prefs::Load("", false);
    store.Set("k", 1);
    // Save reports success and clears the dirty flag as usual, so a caller cannot tell from the
    // result that this store lives in memory only.
    EXPECT_TRUE(store.Save());
    EXPECT_FALSE(store.dirty());
    EXPECT_EQ(store.Get<std::int32_t>("k"), 1);
    // The folder may be absent or empty. The exists test comes first because is_empty throws for a
    // missing path.
    EXPECT_FALSE(fs::exists(engine::Application::persistentDataPath()) &&
                 !fs::is_empty(engine::Application::persistentDataPath()));
}

// Whatever does not decode to a map is damage: moved aside whole, reported as a
// warning only, and the store starts empty and is replaced at the next save.
TEST_F(PrefsTest, AFileThatIsNotAStoreIsMovedAsideAndTheStoreStartsEmpty) {
    auto truncated = Serialization::BinMsg::Encode(DynamicMap{{"device-id", kId}});
    // Follows the 55-byte layout above, where the identifier's text starts at byte 19, so the cut
    // falls inside that text.
    truncated.resize(30);
    std::vector<std::uint8_t> random(200);
    // A xorshift generator with a fixed seed gives the same bytes on every run, so a failure can
    // be repeated. The seed must not be zero, or all the bytes would be zero.
    std::uint32_t x = 2463534242u;
    for (auto& byte : random) {
        x ^= x << 13, x ^= x >> 17, x ^= x << 5;
        byte = static_cast<std::uint8_t>(x);
    }
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
    };
    auto trailing = Serialization::BinMsg::Encode(DynamicMap{{"device-id", kId}});
    trailing.push_back(0x00);  // a save would drop it silently
    const Case cases[] = {{"zero-filled", std::vector<std::uint8_t>(4096, 0)},
                          {"a byte after the map", trailing},
                          {"random", random},
                          {"truncated", truncated},
                          {"shorter than a message", {0x01, 0x02, 0x03}},
                          {"a list at the root", Serialization::BinMsg::Encode(DynamicList{1, 2})}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the copy set aside by the previous case; otherwise this one would get a numbered
        // name and the check of ".corrupt" would read the wrong file.
        fs::remove_all(engine::Application::persistentDataPath());
        ASSERT_TRUE(engine::FileWriter::WriteAllBytes(UserPrefsFile(), c.bytes));
        // A capture per case, so that a warning from an earlier case cannot satisfy the checks
        // below.
        engine::testing::LogCapture log;
        Prefs::Data store = Prefs::Load("user-prefs", false);
        EXPECT_TRUE(store.GetData().Empty());
        // Starting empty after damage is not a change, so no file appears until a value is set.
        EXPECT_FALSE(store.dirty());
        EXPECT_TRUE(log.Contains(engine::LogType::Warning, "[Prefs] The store 'user-prefs' is damaged"));
        if (c.bytes == trailing) {
            EXPECT_TRUE(log.Contains(engine::LogType::Warning, "(1 bytes follow the store's content)"));
        }
        // The damaged bytes are kept exactly as they were, which leaves a chance to recover them
        // by hand.
        EXPECT_EQ(Bytes(UserPrefsFile().string() + ".corrupt"), c.bytes);
        EXPECT_FALSE(fs::exists(UserPrefsFile()));

        store.Set("device-id", "new");
        EXPECT_TRUE(store.Save());
        EXPECT_EQ(Prefs::Load("user-prefs", false).Get<std::string>("device-id"), "new");
    }
}

TEST_F(PrefsTest, AFileOverTheLimitIsDamageAndIsNotReadWhole) {
    // Creates the folder and an empty file first, because resize_file can only change a file that
    // exists.
    ASSERT_TRUE(engine::FileWriter::WriteAllText(UserPrefsFile(), ""));
    // One byte over the limit, the smallest size that is refused.
    fs::resize_file(UserPrefsFile(), Prefs::Data::kMaxFileBytes + 1);  // sparse: nothing is written
    engine::testing::LogCapture log;
    Prefs::Data store = Prefs::Load("user-prefs", false);
    EXPECT_TRUE(store.GetData().Empty());
    // Reported as for a missing file; the oversized length is not taken over.
    EXPECT_EQ(store.initialSize(), 256);
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "larger than 16777216 bytes"));
    EXPECT_EQ(fs::file_size(UserPrefsFile().string() + ".corrupt"), Prefs::Data::kMaxFileBytes + 1);
    // The typed read has the same limit.
    fs::rename(UserPrefsFile().string() + ".corrupt", UserPrefsFile());
    // The typed load raises the error to its caller, whereas opening a store logs a warning and
    // moves the file aside.
    EXPECT_THROW(Prefs::Load<DynamicValue>("user-prefs", false), engine::IOException);
}

TEST_F(PrefsTest, TwoDamagedFilesInARowKeepBothCopies) {
    // Different fill bytes, so the two copies can be told apart afterwards.
    const std::vector<std::uint8_t> first(16, 0), second(16, 0xFF);
    for (const auto& bytes : {first, second}) {
        ASSERT_TRUE(engine::FileWriter::WriteAllBytes(UserPrefsFile(), bytes));
        Prefs::Data store = Prefs::Load("user-prefs", false);
        store.Set("device-id", kId);
        // Puts a sound file back at the path, which the second round then overwrites with new
        // damage.
        ASSERT_TRUE(store.Save());
    }
    EXPECT_EQ(Bytes(UserPrefsFile().string() + ".corrupt"), first);
    // A name already taken gets a number, so the earlier copy is not replaced.
    EXPECT_EQ(Bytes(UserPrefsFile().string() + ".corrupt-2"), second);
}

// A sound file that cannot be read now is not damage: it stays where it is, and
// the store never writes over it, so the device identifier in it survives.
TEST_F(PrefsTest, AFileThatCannotBeReadIsLeftAloneAndNeverOverwritten) {
    const auto saved = Serialization::BinMsg::Encode(DynamicMap{{"device-id", kId}});
    log_.ExpectErrors();
    // The text has two uses: it selects how the file is made unreadable and is also what the error
    // log must contain.
    for (const std::string reason : {"Too many open files", "is a folder, not a file", "is not a regular file"}) {
        SCOPED_TRACE(reason);
        fs::remove_all(engine::Application::persistentDataPath());
        fs::create_directories(engine::Application::persistentDataPath());
        // Opening a FIFO for reading normally blocks until a writer appears, so in the third case
        // the store has to notice the file type or the test would hang.
        if (reason == "is a folder, not a file") fs::create_directories(UserPrefsFile());
        else if (reason == "is not a regular file") ASSERT_EQ(mkfifo(UserPrefsFile().c_str(), 0600), 0);
        else ASSERT_TRUE(engine::FileWriter::WriteAllBytes(UserPrefsFile(), saved));
        // Declared outside the block so that the store outlives the shortage of file handles and
        // is then tested under normal conditions.
        std::optional<Prefs::Data> store;
        {
            // Holds the handles only while the store opens; the listing and reading further down
            // need free ones again.
            std::optional<engine::testing::NoFreeFileHandles> noHandles;
            if (reason == "Too many open files") noHandles.emplace();
            store.emplace("user-prefs", false);
        }
        EXPECT_TRUE(log_.Contains(engine::LogType::Error, reason));
        EXPECT_TRUE(log_.Contains(engine::LogType::Error, "[Prefs] The store 'user-prefs' could not be read"));
        const int reported = log_.Count(engine::LogType::Error);
        store->Set("device-id", "new");
        // The cause of the failed read is gone by now in the first case, but the store still
        // refuses: it never saw the old content and would replace it with a single key.
        EXPECT_FALSE(store->Save());
        EXPECT_TRUE(store->dirty());
        EXPECT_EQ(log_.Count(engine::LogType::Error), reported) << "the opening said it is not written";
        // The original name alone: no copy was set aside and no temporary file was left.
        EXPECT_EQ(engine::testing::TempFolder::List(engine::Application::persistentDataPath()),
                  std::vector<std::string>{"prefs-user-prefs.txt"});
        // The other two cases put a folder or a FIFO at this path, which have no bytes to compare.
        if (reason == "Too many open files") {
            EXPECT_EQ(Bytes(UserPrefsFile()), saved);
        }
    }
}

TEST_F(PrefsTest, LeftoversOfAKilledWriteAreRemovedWhenTheStoreOpens) {
    Prefs::Data store = Prefs::Load("user-prefs", false);
    store.Set("device-id", kId);
    ASSERT_TRUE(store.Save());
    // Only builds the name that an interrupted write would have left; the file itself is made
    // below. The process in the name has ended, so no running writer can still own it.
    const auto killed = engine::testing::LeftoverOfKilledWrite(UserPrefsFile(), engine::testing::kEndedProcess);
    const auto otherStore = engine::testing::LeftoverOfKilledWrite(UserPrefsFile().parent_path() / "prefs-other.txt",
                                                                   engine::testing::kEndedProcess);
    ASSERT_TRUE(engine::FileWriter::WriteAllText(killed, "half"));
    ASSERT_TRUE(engine::FileWriter::WriteAllText(otherStore, "half"));
    // Opening the store does the clean-up and still reads the sound file beside the leftover.
    EXPECT_EQ(Prefs::Load("user-prefs", false).Get<std::string>("device-id"), kId);
    EXPECT_FALSE(fs::exists(killed));
    EXPECT_TRUE(fs::exists(otherStore));  // removed when its own store opens
}

TEST_F(PrefsTest, AFailedWriteKeepsTheStoreDirty) {
    // A file where the store's folder should be: the folder cannot be made.
    ASSERT_TRUE(engine::FileWriter::WriteAllText(engine::Application::persistentDataPath(), "a file"));
    log_.ExpectErrors();
    Prefs::Data store("user-prefs", false);
    store.Set("k", 1);
    EXPECT_FALSE(store.Save());
    // The change stays pending, so a later Save tries again instead of taking it for written.
    EXPECT_TRUE(store.dirty());
}

TEST_F(PrefsTest, IdentifiersThatWouldLeaveTheFolderAreRefused) {
    // Backslashes are refused along with slashes, and so is the bare parent name. GetPath checks
    // as well as Load, so a path cannot be obtained by going around the store.
    for (const char* id : {"../escape", "a/b", "a\\b", ".."}) {
        EXPECT_THROW(Prefs::Load(id, false), engine::ArgumentException) << id;
        EXPECT_THROW(Prefs::GetPath(id, false), engine::ArgumentException) << id;
    }
}

TEST_F(PrefsTest, PathsAndTemporaryStores) {
    EXPECT_EQ(Prefs::GetPath("user-prefs", false), engine::Application::persistentDataPath() + "/prefs-user-prefs.txt");
    // An empty identifier drops the dash too, giving prefs.txt. The second argument selects the
    // temporary folder.
    EXPECT_EQ(Prefs::GetPath("", true), engine::Application::temporaryCachePath() + "/prefs.txt");
    Prefs::Data store("session", true);
    store.Set("k", 1);
    store.Save();
    EXPECT_TRUE(fs::exists(Prefs::GetPath("session", true)));
    Prefs::Remove("session", true);
    EXPECT_FALSE(fs::exists(Prefs::GetPath("session", true)));
}

TEST_F(PrefsTest, TypedReadsOfTheWrongTypeRaiseOrGiveTheDefault) {
    Prefs::Data store("user-prefs", false);
    store.Set("n", 5);
    // Without a default a wrong type raises; with one, as in the next line, the default is
    // returned and the mismatch goes unreported.
    EXPECT_THROW(store.Get<std::string>("n"), engine::InvalidCastException);
    EXPECT_EQ(store.Get<std::string>("n", "fallback"), "fallback");
    // An absent key is not an error: it gives the type's zero value even when no default is
    // passed.
    EXPECT_EQ(store.Get<std::int32_t>("absent"), 0);

    // The typed calls treat the file as a single value, so its root may be a plain number, which
    // opening it as a store would count as damage.
    ASSERT_TRUE(Prefs::Save("whole", DynamicValue(42), false));
    EXPECT_EQ(Prefs::Load<std::int32_t>("whole", false), 42);
    EXPECT_EQ(Prefs::Load<std::int32_t>("none", false), 0);
    EXPECT_THROW(Prefs::Load<std::string>("whole", false), engine::InvalidCastException);
}

TEST_F(PrefsTest, TheDefaultStoreIsOpenedOnceAndSavedOnDemand) {
    // The static calls share one store, kept under the identifier "defaults".
    Prefs::Set("volume", 0.5f);
    EXPECT_TRUE(Prefs::HasKey("volume"));
    EXPECT_TRUE(Prefs::Save());
    // Loads the file separately, which proves that the value reached the disk and not just the
    // shared store's memory. 0.5 is exact in binary, so == is sound.
    EXPECT_EQ(Prefs::Load("defaults", false).Get<float>("volume"), 0.5f);

    // The shared store is still open and clean, so a plain Save would not bring the file back.
    fs::remove(Prefs::GetPath("defaults", false));
    EXPECT_TRUE(Prefs::Save(true));  // forced: written although clean
    EXPECT_TRUE(fs::exists(Prefs::GetPath("defaults", false)));
}

}  // namespace
}  // namespace OstrelCore::Utils::Prefs
