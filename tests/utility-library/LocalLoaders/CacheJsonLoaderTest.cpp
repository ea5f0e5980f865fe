/*
 * Round-trips typed records through cache files on a real temporary disk folder. SetUp points the
 * application's data root at a fresh folder, a loader named after a subfolder writes one file per
 * key there, and LoadLocalData decodes the file and hands the value to a callback. Failures take
 * different routes: an absent key means no callback, undecodable bytes and path-like names raise
 * exceptions.
 */
#include "utility-library/LocalLoaders/CacheJsonLoader.h"

#include <cstdlib>
#include <filesystem>
#include <optional>

#include <gtest/gtest.h>

#include "engine/core/RuntimeReset.h"
#include "engine/json/JsonObjectReader.h"
#include "engine/scene/Application.h"
#include "engine/testing/LogCapture.h"

namespace CacheJsonLoaderTestTypes {
struct Score {
    std::string player;
    std::int32_t points = 0;
    std::int64_t total = 0;
    double ratio = 0;
    std::vector<std::string> tags;
    // Compares all five fields, so one equality check after a round trip catches a field that was
    // lost or changed.
    bool operator==(const Score&) const = default;
};
ENGINE_JSON_RECORD(Score, player, points, total, ratio, tags)
}  // namespace CacheJsonLoaderTestTypes

namespace OstrelCore::Utils::LocalLoaders {
namespace {

namespace fs = std::filesystem;
using CacheJsonLoaderTestTypes::Score;

class CacheJsonLoaderTest : public testing::Test {
protected:
    void SetUp() override {
        // mkdtemp overwrites the X characters in place, so this has to be a writable array and not
        // a pointer to a literal.
        char pattern[] = "/tmp/cache-test-XXXXXX";
        root_ = mkdtemp(pattern);
        engine::Application::SetDataRoot(root_.string());
    }
    void TearDown() override {
        engine::RuntimeReset::ResetAll();
        fs::remove_all(root_);
    }
    fs::path Persistent() const { return engine::Application::persistentDataPath(); }

    fs::path root_;
    engine::testing::LogCapture log_;
};

TEST_F(CacheJsonLoaderTest, TheCacheFolderIsMadeByTheFirstSaveNotByTheConstructor) {
    CacheJsonLoader loader("scores");
    EXPECT_TRUE(fs::is_directory(Persistent() / "files"));
    EXPECT_FALSE(fs::exists(Persistent() / "scores"));
    ASSERT_TRUE(loader.SaveDataInCacheFile("best", Score{"ana", 3, 4, 0.5, {}}));
    EXPECT_TRUE(fs::exists(Persistent() / "scores" / "best_data.bor"));
}

TEST_F(CacheJsonLoaderTest, ASavedObjectLoadsBackWithEveryNumberKept) {
    CacheJsonLoader loader("scores");
    // 5000000000 does not fit in 32 bits, and 0.125 is an exact binary fraction, so comparing with
    // == is sound here.
    const Score saved{"b\u00e9a \U0001F355", -7, 5'000'000'000, 0.125, {"x", "y"}};
    ASSERT_TRUE(loader.SaveDataInCacheFile("best", saved));
    std::optional<Score> loaded;
    // The result is read right after this call, so the callback has to run before LoadLocalData
    // returns.
    loader.LoadLocalData<Score>("best", [&](Score s) { loaded = s; });
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(*loaded, saved);  // 5000000000 goes through a 64-bit float, not null
}

TEST_F(CacheJsonLoaderTest, AKeyThatWasNeverSavedCallsNothing) {
    CacheJsonLoader loader("scores");
    bool called = false;
    loader.LoadLocalData<Score>("missing", [&](Score) { called = true; });
    EXPECT_FALSE(called);
}

TEST_F(CacheJsonLoaderTest, AValueThatIsNotAnObjectLoadsAsNull) {
    CacheJsonLoader loader("scores");
    ASSERT_TRUE(loader.SaveDataInCacheFile("list", std::vector<int>{1, 2, 3}));
    // The outer optional tells whether the callback ran, the inner one is the value it received.
    std::optional<std::optional<Score>> loaded;
    loader.LoadLocalData<std::optional<Score>>("list", [&](std::optional<Score> s) { loaded = s; });
    ASSERT_TRUE(loaded.has_value());
    EXPECT_FALSE(loaded->has_value());
}

TEST_F(CacheJsonLoaderTest, ADamagedFileRaisesTheReadersError) {
    CacheJsonLoader loader("scores");
    // Bypasses the save and puts raw bytes at the path the loader itself uses for this key.
    ASSERT_TRUE(engine::FileWriter::WriteAllBytes(loader.GetTemporaryCachePathByPlatform("bad"),
                                                  std::vector<std::uint8_t>{0x00, 0xC1, 0x41}));
    EXPECT_THROW(loader.LoadLocalData<Score>("bad", [](Score) {}), Prefs::Serialization::BorException);
}

TEST_F(CacheJsonLoaderTest, KeysAndFoldersThatWouldLeaveTheCacheAreRefused) {
    CacheJsonLoader loader("scores");
    EXPECT_THROW(loader.SaveDataInCacheFile("../../escape", Score{}), engine::ArgumentException);
    EXPECT_THROW(loader.GetTemporaryCachePathByPlatform("a/b"), engine::ArgumentException);
    // The folder name is checked in the constructor, before a key is ever used.
    EXPECT_THROW(CacheJsonLoader("../up"), engine::ArgumentException);
}

}  // namespace
}  // namespace OstrelCore::Utils::LocalLoaders
