#include <gtest/gtest.h>

#include <cmath>
#include <limits>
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
using testing::LogCapture;
using testing::TempFolder;

class PlayerPrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Application::Reset();
        Application::SetDataRoot(root_.path());
    }
    void TearDown() override {
        Application::Reset();
        Application::SetDataRoot("");
    }
    // The process ends and a new one starts on the same data root.
    static void Restart() { Application::Reset(); }
    std::filesystem::path PrefsFile() const { return root_ / "persistent/PlayerPrefs.json"; }

    TempFolder root_;
};

TEST_F(PlayerPrefsTest, SavedValuesSurviveARestartAndUnsavedOnesDoNot) {
    const float inf = std::numeric_limits<float>::infinity();
    PlayerPrefs::SetInt("termsOfUseAccepted", 1);
    PlayerPrefs::SetInt("min", std::numeric_limits<int>::min());
    PlayerPrefs::SetFloat("volume", 0.1f);
    PlayerPrefs::SetFloat("far", -inf);
    PlayerPrefs::SetFloat("nan", std::nanf(""));
    PlayerPrefs::SetString("analytics.user_pref", R"({"_session":2,"_appAllVersion":["1.0"]})");
    PlayerPrefs::SetString("имя", "Мия 🍕");
    PlayerPrefs::SetString("empty", "");
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::SetInt("unsaved", 5);
    Restart();

    EXPECT_EQ(PlayerPrefs::GetInt("termsOfUseAccepted"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("min"), std::numeric_limits<int>::min());
    EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.1f);
    EXPECT_EQ(PlayerPrefs::GetFloat("far"), -inf);
    EXPECT_TRUE(std::isnan(PlayerPrefs::GetFloat("nan")));
    EXPECT_EQ(PlayerPrefs::GetString("analytics.user_pref"), R"({"_session":2,"_appAllVersion":["1.0"]})");
    EXPECT_EQ(PlayerPrefs::GetString("имя"), "Мия 🍕");
    EXPECT_TRUE(PlayerPrefs::HasKey("empty"));
    EXPECT_FALSE(PlayerPrefs::HasKey("unsaved"));
}

TEST_F(PlayerPrefsTest, EachKeyHoldsOneTypeAndDeletionsPersist) {
    PlayerPrefs::SetInt("a", 3);
    EXPECT_EQ(PlayerPrefs::GetFloat("a", 7.5f), 7.5f);
    EXPECT_EQ(PlayerPrefs::GetString("a", "none"), "none");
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
    PlayerPrefs::SetString("city", std::string(64 * 1024, 'x'));
    {
        LogCapture logs;
        logs.ExpectErrors();
        FileSizeLimit limit(4096);
        EXPECT_FALSE(PlayerPrefs::Save());
    }
    EXPECT_EQ(TempFolder::List(root_ / "persistent"), std::vector<std::string>{"PlayerPrefs.json"});
    EXPECT_NE(File::ReadAllText(PrefsFile()).find("Rome"), std::string::npos);

    ASSERT_TRUE(PlayerPrefs::Save());  // the disk has room again
    Restart();
    EXPECT_EQ(PlayerPrefs::GetString("city").size(), 64u * 1024u);
}

TEST_F(PlayerPrefsTest, UnwritableFolderIsReportedAndTheGameGoesOn) {
    ASSERT_TRUE(FileWriter::WriteAllText(root_ / "blocked", "a file, not a folder"));
    Restart();
    Application::SetDataRoot((root_ / "blocked").string());
    LogCapture logs;
    logs.ExpectErrors();
    PlayerPrefs::SetInt("coins", 4);
    EXPECT_FALSE(PlayerPrefs::Save());
    EXPECT_TRUE(logs.Contains(LogType::Error, "PlayerPrefs: the preferences were not saved"));
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 4);
}

TEST_F(PlayerPrefsTest, DamagedFileIsReportedMovedAsideAndReplacedBySoundPreferences) {
    const char* damaged[] = {
        "{\"format\":1,\"entries\":{\"coins\":{\"int\":",  // cut off
        "",
        "{\"format\":1,\"entries\":{\"coins\":{\"int\":\"many\"}}}",
        "{\"format\":1,\"entries\":{\"coins\":{\"int\":4294967296}}}",
        "[1,2,3]",
    };
    int round = 0;
    for (const char* text : damaged) {
        SCOPED_TRACE(text);
        ++round;
        ASSERT_TRUE(FileWriter::WriteAllText(PrefsFile(), text));
        Restart();
        LogCapture logs;
        logs.ExpectErrors();
        EXPECT_FALSE(PlayerPrefs::HasKey("coins"));
        EXPECT_TRUE(logs.Contains(LogType::Error, "is damaged"));
        auto aside = PrefsFile();
        aside += round == 1 ? ".damaged" : ".damaged-" + std::to_string(round);
        EXPECT_EQ(File::ReadAllText(aside), text);
        EXPECT_FALSE(File::Exists(PrefsFile()));
    }
    PlayerPrefs::SetInt("coins", 3);
    ASSERT_TRUE(PlayerPrefs::Save());
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 3);
}

TEST_F(PlayerPrefsTest, TextThatIsNotUtf8IsRefusedBecauseItCouldNotBeSaved) {
    EXPECT_THROW(PlayerPrefs::SetString("name", "\xC3\x28"), ArgumentException);
    EXPECT_THROW(PlayerPrefs::SetInt("\xFF", 1), ArgumentException);
    EXPECT_FALSE(PlayerPrefs::HasKey("name"));
}

}  // namespace
}  // namespace engine
