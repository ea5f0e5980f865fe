#include "utility-library/Prefs/Prefs.h"

#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include "engine/core/RuntimeReset.h"
#include "engine/scene/Application.h"
#include "engine/storage/File.h"
#include "engine/storage/FileWriter.h"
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
    void SetUp() override {
        char pattern[] = "/tmp/prefs-test-XXXXXX";
        root_ = mkdtemp(pattern);
        engine::Application::SetDataRoot(root_.string());
    }
    void TearDown() override {
        engine::RuntimeReset::ResetAll();
        fs::remove_all(root_);
    }
    fs::path UserPrefsFile() const { return fs::path(engine::Application::persistentDataPath()) / "prefs-user-prefs.txt"; }
    static std::vector<std::uint8_t> Bytes(const fs::path& path) { return engine::File::ReadAllBytes(path); }

    fs::path root_;
    engine::testing::LogCapture log_;
};

TEST_F(PrefsTest, AMissingFileOpensAnEmptyCleanStore) {
    Prefs::Data store = Prefs::Load("user-prefs", false);
    EXPECT_FALSE(store.HasKey("device-id"));
    EXPECT_FALSE(store.dirty());
    EXPECT_EQ(store.initialSize(), 256);
}

TEST_F(PrefsTest, SavingTheDeviceIdWritesThe55ByteFileAndReadsItBack) {
    Prefs::Data store = Prefs::Load("user-prefs", false);
    store.Set("device-id", kId);
    EXPECT_TRUE(store.dirty());
    EXPECT_TRUE(store.Save());
    EXPECT_FALSE(store.dirty());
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
    fs::remove(UserPrefsFile());
    EXPECT_TRUE(store.Save());
    EXPECT_FALSE(fs::exists(UserPrefsFile()));
}

TEST_F(PrefsTest, DeletingAnAbsentKeyDirtiesOnlyANonEmptyStore) {
    Prefs::Data empty = Prefs::Load("empty", false);
    empty.DeleteKey("nothing");
    empty.DeleteAll();
    EXPECT_FALSE(empty.dirty());

    Prefs::Data store = Prefs::Load("user-prefs", false);
    store.Set("k", 1);
    store.Save();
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
    EXPECT_TRUE(store.Save());
    EXPECT_FALSE(store.dirty());
    EXPECT_EQ(store.Get<std::int32_t>("k"), 1);
    EXPECT_FALSE(fs::exists(engine::Application::persistentDataPath()) &&
                 !fs::is_empty(engine::Application::persistentDataPath()));
}

TEST_F(PrefsTest, AFileWhoseRootIsNotAMapOpensEmptyAndIsReplacedOnSave) {
    ASSERT_TRUE(engine::FileWriter::WriteAllBytes(UserPrefsFile(), Serialization::BinMsg::Encode(DynamicList{1, 2})));
    Prefs::Data store = Prefs::Load("user-prefs", false);
    EXPECT_TRUE(store.GetData().Empty());
    EXPECT_FALSE(store.dirty());
    store.Set("k", 1);
    store.Save();
    EXPECT_EQ(Serialization::BinMsg::Decode(Bytes(UserPrefsFile())), DynamicValue(DynamicMap{{"k", 1}}));
}

TEST_F(PrefsTest, ADamagedFileIsLoggedMovedAsideAndReplacedByAnEmptyStore) {
    auto bytes = Serialization::BinMsg::Encode(DynamicMap{{"device-id", kId}});
    bytes.resize(30);  // truncated
    ASSERT_TRUE(engine::FileWriter::WriteAllBytes(UserPrefsFile(), bytes));
    log_.ExpectErrors();

    Prefs::Data store = Prefs::Load("user-prefs", false);
    EXPECT_FALSE(store.HasKey("device-id"));
    EXPECT_TRUE(log_.Contains(engine::LogType::Error, "[Prefs] The store 'user-prefs' could not be read"));
    EXPECT_FALSE(fs::exists(UserPrefsFile()));
    EXPECT_EQ(Bytes(UserPrefsFile().string() + ".corrupt"), bytes);

    store.Set("device-id", "new");
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(Prefs::Load("user-prefs", false).Get<std::string>("device-id"), "new");
}

TEST_F(PrefsTest, AFailedWriteKeepsTheStoreDirty) {
    fs::create_directories(UserPrefsFile());  // a folder where the file should be: the rename fails
    log_.ExpectErrors();
    Prefs::Data store("user-prefs", false);
    store.Set("k", 1);
    EXPECT_FALSE(store.Save());
    EXPECT_TRUE(store.dirty());
}

TEST_F(PrefsTest, IdentifiersThatWouldLeaveTheFolderAreRefused) {
    for (const char* id : {"../escape", "a/b", "a\\b", ".."}) {
        EXPECT_THROW(Prefs::Load(id, false), engine::ArgumentException) << id;
        EXPECT_THROW(Prefs::GetPath(id, false), engine::ArgumentException) << id;
    }
}

TEST_F(PrefsTest, PathsAndTemporaryStores) {
    EXPECT_EQ(Prefs::GetPath("user-prefs", false), engine::Application::persistentDataPath() + "/prefs-user-prefs.txt");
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
    EXPECT_THROW(store.Get<std::string>("n"), engine::InvalidCastException);
    EXPECT_EQ(store.Get<std::string>("n", "fallback"), "fallback");
    EXPECT_EQ(store.Get<std::int32_t>("absent"), 0);

    ASSERT_TRUE(Prefs::Save("whole", DynamicValue(42), false));
    EXPECT_EQ(Prefs::Load<std::int32_t>("whole", false), 42);
    EXPECT_EQ(Prefs::Load<std::int32_t>("none", false), 0);
    EXPECT_THROW(Prefs::Load<std::string>("whole", false), engine::InvalidCastException);
}

TEST_F(PrefsTest, TheDefaultStoreIsOpenedOnceAndSavedOnDemand) {
    Prefs::Set("volume", 0.5f);
    EXPECT_TRUE(Prefs::HasKey("volume"));
    EXPECT_TRUE(Prefs::Save());
    EXPECT_EQ(Prefs::Load("defaults", false).Get<float>("volume"), 0.5f);

    fs::remove(Prefs::GetPath("defaults", false));
    EXPECT_TRUE(Prefs::Save(true));  // forced: written although clean
    EXPECT_TRUE(fs::exists(Prefs::GetPath("defaults", false)));
}

}  // namespace
}  // namespace OstrelCore::Utils::Prefs
