/*
 * Checks that preferences survive a restart and that trouble with the disk or the file costs as
 * little as possible. Values are set in memory and reach the file through Save. Restart drops the
 * state in memory, and the first access after it reads the file again, so that access is where
 * damage is reported; each LogCapture must therefore exist before it. Damaged content gives a
 * warning and is kept in a copy beside the file, while a file that cannot be read gives an error
 * and is left alone.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "StorageTestSupport.h"
#include "engine/core/Exceptions.h"
#include "engine/scene/Application.h"
#include "engine/storage/File.h"
#include "engine/storage/FileWriter.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/testing/LogCapture.h"

namespace engine {
namespace {

using testing::FileSizeLimit;
using testing::kEndedProcess;
using testing::LeftoverOfKilledWrite;
using testing::NoFreeFileHandles;
using testing::LogCapture;
using testing::TempFolder;

// Gives each test its own data root. Application holds the state for the whole process, so it is
// reset on both sides of a test to keep values from leaking into the next one.
class PlayerPrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Application::Reset();
        Application::SetDataRoot(root_.path());
    }
    void TearDown() override {
        // Runs while root_ still exists, since the fixture's members are destroyed after TearDown.
        Application::Reset();
        Application::SetDataRoot("");
    }
    // The process ends and a new one starts on the same data root.
    static void Restart() { Application::Reset(); }
    // Built from root_ and not asked of PlayerPrefs, so it also checks where the file is put. It
    // does not follow a test that sets another data root.
    std::filesystem::path PrefsFile() const { return root_ / "persistent/PlayerPrefs.json"; }

    TempFolder root_;
};

TEST_F(PlayerPrefsTest, SavedValuesSurviveARestartAndUnsavedOnesDoNot) {
    const float inf = std::numeric_limits<float>::infinity();
    PlayerPrefs::SetInt("termsOfUseAccepted", 1);
    PlayerPrefs::SetInt("min", std::numeric_limits<int>::min());
    PlayerPrefs::SetFloat("volume", 0.1f);
    // JSON has no number for infinity or NaN, so these two values need a form of their own in the
    // file.
    PlayerPrefs::SetFloat("far", -inf);
    PlayerPrefs::SetFloat("nan", std::nanf(""));
    // The value is itself JSON, so its quotes must be escaped on saving and come back unchanged.
    PlayerPrefs::SetString("analytics.user_pref", R"({"_session":2,"_appAllVersion":["1.0"]})");
    PlayerPrefs::SetString("имя", "Мия 🍕");
    PlayerPrefs::SetString("empty", "");
    ASSERT_TRUE(PlayerPrefs::Save());
    // Set after the Save, so it exists in memory alone and must be gone after the restart.
    PlayerPrefs::SetInt("unsaved", 5);
    Restart();

    EXPECT_EQ(PlayerPrefs::GetInt("termsOfUseAccepted"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("min"), std::numeric_limits<int>::min());
    // Compared exactly: the float must come back as the same value, not one rounded by its text
    // form.
    EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.1f);
    EXPECT_EQ(PlayerPrefs::GetFloat("far"), -inf);
    // NaN is not equal even to itself, so an equality check would fail here.
    EXPECT_TRUE(std::isnan(PlayerPrefs::GetFloat("nan")));
    EXPECT_EQ(PlayerPrefs::GetString("analytics.user_pref"), R"({"_session":2,"_appAllVersion":["1.0"]})");
    EXPECT_EQ(PlayerPrefs::GetString("имя"), "Мия 🍕");
    EXPECT_TRUE(PlayerPrefs::HasKey("empty"));
    EXPECT_FALSE(PlayerPrefs::HasKey("unsaved"));
}

TEST_F(PlayerPrefsTest, EachKeyHoldsOneTypeAndDeletionsPersist) {
    PlayerPrefs::SetInt("a", 3);
    // "a" holds an int, so a read as another type gives the caller's default instead of a
    // converted 3.
    EXPECT_EQ(PlayerPrefs::GetFloat("a", 7.5f), 7.5f);
    EXPECT_EQ(PlayerPrefs::GetString("a", "none"), "none");
    // Setting another type replaces the int, which is why GetInt falls back to -1 next.
    PlayerPrefs::SetString("a", "text");
    EXPECT_EQ(PlayerPrefs::GetInt("a", -1), -1);
    PlayerPrefs::SetInt("b", 1);
    PlayerPrefs::SetInt("c", 2);
    PlayerPrefs::DeleteKey("b");
    ASSERT_TRUE(PlayerPrefs::Save());
    Restart();
    EXPECT_EQ(PlayerPrefs::GetString("a"), "text");
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
    EXPECT_EQ(PlayerPrefs::GetInt("c"), 2);
    PlayerPrefs::DeleteAll();
    ASSERT_TRUE(PlayerPrefs::Save());
    Restart();
    EXPECT_FALSE(PlayerPrefs::HasKey("c"));
}

TEST_F(PlayerPrefsTest, SaveThatFailsPartWayKeepsTheOldFileAndTheChangesForALaterSave) {
    PlayerPrefs::SetString("city", "Rome");
    ASSERT_TRUE(PlayerPrefs::Save());
    // 65536 characters will not fit under the 4096-byte limit set below, so the save breaks off
    // part way.
    PlayerPrefs::SetString("city", std::string(64 * 1024, 'x'));
    {
        LogCapture logs;
        logs.ExpectErrors();
        FileSizeLimit limit(4096);
        EXPECT_FALSE(PlayerPrefs::Save());
    }
    EXPECT_EQ(TempFolder::List(root_ / "persistent"), std::vector<std::string>{"PlayerPrefs.json"});
    // Looks at the file's text directly, because GetString would answer from memory with the new
    // value.
    EXPECT_NE(File::ReadAllText(PrefsFile()).find("Rome"), std::string::npos);

    // Nothing is set in between, so this save writes the long value just if the failed one kept
    // the change as unsaved.
    ASSERT_TRUE(PlayerPrefs::Save());  // the disk has room again
    Restart();
    EXPECT_EQ(PlayerPrefs::GetString("city").size(), 64u * 1024u);
}

TEST_F(PlayerPrefsTest, UnwritableFolderIsReportedAndTheGameGoesOn) {
    // A plain file stands where the data root should be, so no folder can be created beneath it.
    ASSERT_TRUE(FileWriter::WriteAllText(root_ / "blocked", "a file, not a folder"));
    Restart();
    Application::SetDataRoot((root_ / "blocked").string());
    LogCapture logs;
    logs.ExpectErrors();
    PlayerPrefs::SetInt("coins", 4);
    EXPECT_FALSE(PlayerPrefs::Save());
    // Compares the full list, so a second error, for example from the writer below, would fail the
    // test too.
    EXPECT_EQ(logs.Messages(LogType::Error),
              std::vector<std::string>{"PlayerPrefs: '" + PlayerPrefs::FilePath().string() +
                                       "' could not be written (cannot create its folder: Not a directory); the "
                                       "changes are kept in memory and the game plays on without saving them."});
    PlayerPrefs::SetInt("coins", 5);  // every service saves at every change: one report, not one per save
    EXPECT_FALSE(PlayerPrefs::Save());
    EXPECT_EQ(logs.Count(LogType::Error), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 5);
}

TEST_F(PlayerPrefsTest, DamagedFileIsAWarningMovedAsideUnderAFreshNameAndReplacedBySoundPreferences) {
    using namespace std::string_literals;
    // Text that is cut off, empty, of the wrong shape, or followed by more bytes. The s suffix
    // keeps what comes after the embedded NUL; a plain literal would end there and become a sound
    // file.
    const std::string damaged[] = {
        "{\"format\":1,\"entries\":{\"coins\":{\"int\":",  // cut off
        "",
        "{\"format\":1,\"entries\":[]}",
        "[1,2,3]",
        "{\"format\":1,\"entries\":{\"coins\":{\"int\":1}}}\0garbage"s,  // bytes after the document
        std::string(64, '\0'),
    };
    // Earlier copies are kept, also past a hundred of them.
    for (int n = 1; n <= 101; ++n) {
        auto old = PrefsFile();
        // The first copy has no number and the second is -2, so the 101 copies run from ".damaged"
        // to ".damaged-101".
        old += n == 1 ? ".damaged" : ".damaged-" + std::to_string(n);
        ASSERT_TRUE(FileWriter::WriteAllText(old, "copy " + std::to_string(n)));
    }
    int round = 101;
    for (const std::string& text : damaged) {
        SCOPED_TRACE(text);
        // The first damaged text must therefore go to ".damaged-102" and the sixth to
        // ".damaged-107", each past the names already taken.
        ++round;
        ASSERT_TRUE(FileWriter::WriteAllText(PrefsFile(), text));
        Restart();
        LogCapture logs;
        // This first access after the restart opens the file, finds the damage and moves the file
        // aside.
        EXPECT_FALSE(PlayerPrefs::HasKey("coins"));
        EXPECT_TRUE(logs.Contains(LogType::Warning, "is damaged"));
        auto aside = PrefsFile();
        aside += ".damaged-" + std::to_string(round);
        EXPECT_EQ(File::ReadAllText(aside), text);
        // Moved, not copied: nothing is left at the old path until the next save.
        EXPECT_FALSE(File::Exists(PrefsFile()));
    }
    auto first = PrefsFile();
    first += ".damaged";
    EXPECT_EQ(File::ReadAllText(first), "copy 1");
    PlayerPrefs::SetInt("coins", 3);
    ASSERT_TRUE(PlayerPrefs::Save());
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 3);
}

// A bad entry costs that entry: the others are kept, the file as it was is kept
// beside it once, and the next save writes it without the entry.
TEST_F(PlayerPrefsTest, AnEntryOfTheWrongKindOrOutOfRangeIsDroppedAndEveryOtherIsKept) {
    // Seven bad entries around two good ones: a has an unknown kind, b text for a number, f two
    // kinds and g no object at all. c is 2^64-1 and d is 2^32, which cut to 32 bits would pass as
    // -1 and 0. e is far above the largest float, about 3.4e38.
    const std::string text = R"({"format":1,"entries":{"a":{"bool":true},"b":{"int":"many"},)"
                             R"("c":{"int":18446744073709551615},"coins":{"int":7},"d":{"int":4294967296},)"
                             R"("e":{"float":1e300},"f":{"int":1,"float":2},"g":3,"name":{"string":"Mia"}}})";
    ASSERT_TRUE(FileWriter::WriteAllText(PrefsFile(), text));
    Restart();
    LogCapture logs;
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 7);
    EXPECT_EQ(PlayerPrefs::GetString("name"), "Mia");
    const auto warnings = logs.Messages(LogType::Warning);
    // One warning for each bad entry, in the order a to g, so index 2 is c and index 4 is e;
    // "coins" and "name" add none.
    ASSERT_EQ(warnings.size(), 7u);
    EXPECT_EQ(warnings[0], "PlayerPrefs: '" + PrefsFile().string() +
                               "': the entry 'a' is damaged (an unknown kind or value); it was dropped and every other "
                               "entry is kept; the file as it was is kept at '" + PrefsFile().string() + ".damaged'.");
    EXPECT_NE(warnings[2].find("the entry 'c' is damaged (not a 32-bit whole number)"), std::string::npos);
    EXPECT_NE(warnings[4].find("the entry 'e' is damaged (a float entry holds 1e+300, out of the range"),
              std::string::npos);
    for (const char* key : {"a", "b", "c", "d", "e", "f", "g"}) EXPECT_FALSE(PlayerPrefs::HasKey(key)) << key;

    ASSERT_TRUE(PlayerPrefs::Save());
    Restart();
    // The copy is the file exactly as it was, bad entries included, and the later save does not
    // touch it.
    EXPECT_EQ(File::ReadAllText(PrefsFile().string() + ".damaged"), text);
    EXPECT_EQ(File::ReadAllText(PrefsFile()), R"({"format":1,"entries":{"coins":{"int":7},"name":{"string":"Mia"}}})");
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 7);
    // Seven dropped entries share one copy; there is no ".damaged-2".
    EXPECT_EQ(TempFolder::List(root_ / "persistent"),
              (std::vector<std::string>{"PlayerPrefs.json", "PlayerPrefs.json.damaged"}));
}

// What a reader of a value finds damaged is dropped the same way.
TEST_F(PlayerPrefsTest, AValueItsReaderFindsDamagedIsDroppedWithTheSameRule) {
    // A sound string entry as far as the file goes; just the code that parses the value can tell
    // that it is bad, and it reports that through DropDamaged.
    PlayerPrefs::SetString("analytics.user_pref", "not json");
    PlayerPrefs::SetInt("coins", 2);
    ASSERT_TRUE(PlayerPrefs::Save());
    Restart();
    LogCapture logs;
    PlayerPrefs::DropDamaged("analytics.user_pref", "not JSON");
    EXPECT_TRUE(logs.Contains(LogType::Warning, "PlayerPrefs: '" + PrefsFile().string() +
                                                    "': the entry 'analytics.user_pref' is damaged (not JSON)"));
    EXPECT_FALSE(PlayerPrefs::HasKey("analytics.user_pref"));
    ASSERT_TRUE(PlayerPrefs::Save());
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 2);
    EXPECT_FALSE(PlayerPrefs::HasKey("analytics.user_pref"));
    // Dropping the entry also put the file aside as it was, so the bad value can still be looked
    // up after the save.
    EXPECT_NE(File::ReadAllText(PrefsFile().string() + ".damaged").find("not json"), std::string::npos);
}

TEST_F(PlayerPrefsTest, AFileOverTheLimitIsDamageAndIsNotReadWhole) {
    ASSERT_TRUE(FileWriter::WriteAllText(PrefsFile(), "{}"));
    // One byte over the limit, the smallest size that must be turned away.
    std::filesystem::resize_file(PrefsFile(), PlayerPrefs::MaxFileBytes + 1);  // sparse: nothing is written
    Restart();
    LogCapture logs;
    EXPECT_FALSE(PlayerPrefs::HasKey("coins"));
    EXPECT_TRUE(logs.Contains(LogType::Warning, "larger than 16777216 bytes"));
    auto aside = PrefsFile();
    aside += ".damaged";
    // The full size shows that the file was moved aside whole, not cut to the limit.
    EXPECT_EQ(std::filesystem::file_size(aside), PlayerPrefs::MaxFileBytes + 1);
}

// A file that is there but cannot be read now is not damage: it stays where it
// is, and the preferences of this run are not written over it.
TEST_F(PlayerPrefsTest, AFileThatCannotBeReadIsLeftAsItIsAndNotOverwritten) {
    const std::string saved = "{\"entries\":{\"coins\":{\"int\":9}},\"format\":1}";
    struct Case {
        const char* name;
        const char* reason;
    };
    // The folder case comes first: the last round leaves a readable file with 9 coins, which the
    // check after the loop relies on.
    for (const Case& c :
         {Case{"a folder", "is a folder, not a file"}, Case{"no free file handle", "Too many open files"}}) {
        SCOPED_TRACE(c.name);
        const bool folder = std::string(c.name) == "a folder";
        // Clears what the round before left at this path, be it a folder or a file.
        std::filesystem::remove_all(PrefsFile());
        if (folder) std::filesystem::create_directories(PrefsFile());
        else ASSERT_TRUE(FileWriter::WriteAllText(PrefsFile(), saved));
        Restart();
        LogCapture logs;
        logs.ExpectErrors();
        {
            // Made in the second case alone, and gone at the end of the block, so the handles are
            // free again before the test saves and reads files itself.
            std::optional<NoFreeFileHandles> noHandles;
            if (!folder) noHandles.emplace();
            EXPECT_FALSE(PlayerPrefs::HasKey("coins"));
        }
        EXPECT_TRUE(logs.Contains(LogType::Error, c.reason));
        EXPECT_TRUE(logs.Contains(LogType::Error, "is left as it is"));
        // The baseline for the next step: the refused Save returns false but must not report
        // again.
        const int reported = logs.Count(LogType::Error);
        PlayerPrefs::SetInt("coins", 1);
        EXPECT_FALSE(PlayerPrefs::Save());
        EXPECT_EQ(logs.Count(LogType::Error), reported) << "the opening said it is not written";
        if (folder) {
            EXPECT_TRUE(std::filesystem::is_directory(PrefsFile()));
        } else {
            EXPECT_EQ(File::ReadAllText(PrefsFile()), saved);
        }
        EXPECT_EQ(TempFolder::List(root_ / "persistent"), std::vector<std::string>{"PlayerPrefs.json"});
    }
    Restart();
    // 9 comes from the untouched file; the 1 set during the loop was not written.
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 9);  // readable again: nothing was lost
}

TEST_F(PlayerPrefsTest, LeftoversOfAKilledSaveAreRemovedWhenTheFileIsRead) {
    PlayerPrefs::SetInt("coins", 2);
    ASSERT_TRUE(PlayerPrefs::Save());
    // Leftovers are told apart by the process they belong to: one that has ended, and this test's
    // parent, which is still running.
    const auto killed = LeftoverOfKilledWrite(PrefsFile(), kEndedProcess);
    const auto running = LeftoverOfKilledWrite(PrefsFile(), ::getppid());  // a write still under way
    ASSERT_TRUE(FileWriter::WriteAllText(killed, "{\"format\":1,\"ent"));
    ASSERT_TRUE(FileWriter::WriteAllText(running, "{"));
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 2);
    EXPECT_FALSE(std::filesystem::exists(killed));
    // The file of the running process must stay, since removing it would break a write in
    // progress.
    EXPECT_TRUE(std::filesystem::exists(running));
}

TEST_F(PlayerPrefsTest, TextThatIsNotUtf8IsRefusedBecauseItCouldNotBeSaved) {
    // 0xC3 opens a two-byte character, but 0x28 is not a valid second byte.
    EXPECT_THROW(PlayerPrefs::SetString("name", "\xC3\x28"), ArgumentException);
    // Keys are held to the same rule as values; 0xFF occurs nowhere in UTF-8.
    EXPECT_THROW(PlayerPrefs::SetInt("\xFF", 1), ArgumentException);
    // The refused call left no entry behind.
    EXPECT_FALSE(PlayerPrefs::HasKey("name"));
}

}  // namespace
}  // namespace engine
