#include "utility-library/LocalLoaders/LoadTextureFromCache.h"

#include <chrono>
#include <cstdlib>
#include <thread>
#include <filesystem>
#include <optional>

#include <gtest/gtest.h>

#include "engine/storage/FileWriter.h"
#include "engine/testing/FrameDriver.h"
#include "utility-library/Prefs/Serialization/HexBytes.h"

namespace OstrelCore::Utils::LocalLoaders {
namespace {

namespace fs = std::filesystem;

// A 2 x 1 picture: a red and a green pixel.
const char* kPng =
    "89 50 4E 47 0D 0A 1A 0A 00 00 00 0D 49 48 44 52 00 00 00 02 00 00 00 01 08 06 00 00 00 F4 22 7F 8A 00 00 00 0E "
    "49 44 41 54 78 9C 63 F8 CF C0 F0 1F 04 01 10 F8 03 FD 4E 95 C1 6F 00 00 00 00 49 45 4E 44 AE 42 60 82";

class LoadTextureFromCacheTest : public testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/texture-test-XXXXXX";
        root_ = mkdtemp(pattern);
    }
    void TearDown() override { fs::remove_all(root_); }

    // Runs the load to its end on the frame loop. The file is read on the
    // request thread, so frames are stepped until it is delivered or 10 s pass.
    std::shared_ptr<engine::Texture2D> Load(const std::string& path) {
        std::optional<std::shared_ptr<engine::Texture2D>> result;
        // No captures: a coroutine lambda's captures die with the closure, its parameters do not.
        auto load = [](std::string file, std::optional<std::shared_ptr<engine::Texture2D>>* out) -> engine::Task<> {
            *out = co_await LoadTextureFromCache::GetTextureByPath(std::move(file));
        };
        auto task = load(path, &result);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!result && std::chrono::steady_clock::now() < deadline) {
            driver_.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_TRUE(result.has_value()) << "the load did not finish";
        return result.value_or(nullptr);
    }

    engine::testing::FrameDriver driver_;
    fs::path root_;
};

TEST_F(LoadTextureFromCacheTest, APictureFileLoadsAsATexture) {
    const fs::path file = root_ / "pic #1 ?50%.png";  // characters that mean something in a URL
    ASSERT_TRUE(engine::FileWriter::WriteAllBytes(file, Prefs::Serialization::Testing::Hex(kPng)));
    const auto texture = Load(file.string());
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->width(), 2);
    EXPECT_EQ(texture->height(), 1);
    EXPECT_EQ(texture->pixels()[0], 255);  // red
    EXPECT_EQ(texture->pixels()[5], 255);  // green
}

TEST_F(LoadTextureFromCacheTest, AnEmptyPathWarnsOnceAndGivesNull) {
    EXPECT_EQ(Load(""), nullptr);
    EXPECT_EQ(driver_.logs().Messages(engine::LogType::Warning), std::vector<std::string>{"empty load path"});
}

TEST_F(LoadTextureFromCacheTest, AMissingFileLogsAnErrorAndGivesNull) {
    driver_.logs().ExpectErrors();
    EXPECT_EQ(Load((root_ / "none.png").string()), nullptr);
    EXPECT_EQ(driver_.logs().Count(engine::LogType::Error), 1);
}

TEST(TextureFileUrl, EscapesWhatWouldChangeTheUrl) {
    EXPECT_EQ(LoadTextureFromCache::FileUrl("/data/a b#c?d%e.png"), "file:///data/a%20b%23c%3Fd%25e.png");
}

}  // namespace
}  // namespace OstrelCore::Utils::LocalLoaders
