/*
 * Checks how Resources::Load turns a path without extension into an asset: registered objects come
 * first, then text files below the resources folder. A path that is missing or has the wrong type
 * gives null, and one of a refused form gives null with a warning.
 */
#include <gtest/gtest.h>

#include "ContentFolder.h"
#include "engine/device/Resources.h"
#include "engine/testing/LogCapture.h"
#include "engine/scene/Application.h"

namespace engine {
namespace {

class ResourcesTest : public ContentFolder {
protected:
    // The content folder is set up first and torn down last, so it exists for as long as files are
    // written or loaded.
    void SetUp() override {
        ContentFolder::SetUp();
        Application::Reset();
        Write("resources/Currency.json", R"({"EUR": 1.08})");
        Write("resources/Currency.bytes", "not this one");
        Write("resources/RateBonus/Description.txt", R"({"isActive": true})");
        // Lies one level above the resources folder, so a path that climbed out would find a real
        // file.
        Write("secret.txt", "outside the resources folder");
    }
    void TearDown() override {
        Application::Reset();
        ContentFolder::TearDown();
    }
};

// A type that no file loads as, used for registered assets and for the mismatch of types.
class Config : public Object {};

TEST_F(ResourcesTest, LoadsTextFilesByPathOnceAndKeepsThem) {
    auto currency = Resources::Load<TextAsset>("Currency");
    ASSERT_NE(currency, nullptr);
    EXPECT_EQ(currency->text(), R"({"EUR": 1.08})");  // .json comes before .bytes
    EXPECT_EQ(currency->name, "Currency");
    // Compares pointers: the second load returns the same object, not an equal one.
    EXPECT_EQ(Resources::Load("Currency"), currency);

    auto description = Resources::Load<TextAsset>("RateBonus/Description");
    ASSERT_NE(description, nullptr);
    EXPECT_EQ(description->name, "Description");
    EXPECT_EQ(Resources::Load("Missing"), nullptr);
    EXPECT_EQ(Resources::Load<Config>("Currency"), nullptr);
}

TEST_F(ResourcesTest, RegisteredAssetsComeBeforeFiles) {
    auto config = std::make_shared<Config>();
    Resources::Register("PermissionsConfiguration", config);
    Resources::Register("Currency", config);
    EXPECT_EQ(Resources::Load<Config>("PermissionsConfiguration"), config);
    EXPECT_EQ(Resources::Load<Config>("Currency"), config);
    // Registration only hid the file of that name, so removing it makes the file loadable again.
    Resources::Unregister("Currency");
    EXPECT_NE(Resources::Load<TextAsset>("Currency"), nullptr);
}

TEST_F(ResourcesTest, PathsThatLeaveTheFolderAreRefused) {
    ::engine::testing::LogCapture log;
    log.ExpectErrors();
    // The form of a path is judged, not only where it leads: ./Currency would reach an existing
    // file and is refused all the same. RateBonus/../../secret starts inside the folder and still
    // ends outside it.
    const char* paths[] = {"../secret", "/etc/passwd", "RateBonus/../../secret", "./Currency", "a//b",
                           "RateBonus\\Description", ""};
    for (const char* path : paths) EXPECT_EQ(Resources::Load(path), nullptr) << path;
    EXPECT_EQ(log.Messages(LogType::Warning).size(), std::size(paths));
}

}  // namespace
}  // namespace engine
