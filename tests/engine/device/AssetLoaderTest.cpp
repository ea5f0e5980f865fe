/*
 * Checks loading assets by key with counted references: loads of one key share the asset, each
 * load adds a reference, and releasing its handle takes that one away. The asset is a text file
 * written into the temporary folder of the base fixture. The tests read results straight after the
 * call, so a load has to be finished when it returns, without a frame in between.
 */
#include <gtest/gtest.h>

#include "ContentFolder.h"
#include "engine/device/AssetLoader.h"
#include "engine/device/Resources.h"
#include "engine/testing/LogCapture.h"
#include "engine/scene/Application.h"

namespace engine {
namespace {

class AssetLoaderTest : public ContentFolder {
protected:
    void SetUp() override {
        // The base comes first because it creates the folder that Write needs.
        ContentFolder::SetUp();
        Application::Reset();
        // The key is the path below resources without the extension, so this file is loaded as
        // Menu/Icons.
        Write("resources/Menu/Icons.txt", "icons");
    }
    void TearDown() override {
        Application::Reset();
        ContentFolder::TearDown();
    }
};

TEST_F(AssetLoaderTest, LoadsOfOneKeyShareTheAssetAndCountTheirHandles) {
    AssetHandle first = AssetLoader::LoadAssetAsync("Menu/Icons");
    AssetHandle second = AssetLoader::LoadAssetAsync("Menu/Icons");
    ASSERT_TRUE(first.isDone());
    EXPECT_EQ(first.Status(), AsyncOperationStatus::Succeeded);
    EXPECT_EQ(first.Result<TextAsset>()->text(), "icons");
    EXPECT_EQ(first.Result(), second.Result());
    EXPECT_EQ(AssetLoader::ReferenceCount("Menu/Icons"), 2);

    // A copy stands for the same load and adds no reference. Releasing first therefore ends copy
    // too, while second, a load of its own, keeps the asset and a count of 1.
    AssetHandle copy = first;
    AssetLoader::Release(first);
    EXPECT_FALSE(copy.IsValid());
    EXPECT_EQ(copy.Result(), nullptr);
    EXPECT_TRUE(second.IsValid());
    EXPECT_EQ(AssetLoader::ReferenceCount("Menu/Icons"), 1);

    AssetLoader::Release(second);
    EXPECT_EQ(AssetLoader::ReferenceCount("Menu/Icons"), 0);
}

TEST_F(AssetLoaderTest, ReleasingTwiceOrWithoutALoadIsHarmlessAndLogged) {
    AssetHandle first = AssetLoader::LoadAssetAsync("Menu/Icons");
    AssetHandle second = AssetLoader::LoadAssetAsync("Menu/Icons");
    ::engine::testing::LogCapture log;
    log.ExpectErrors();
    AssetLoader::Release(first);
    // The repeated release must not take the reference that belongs to second, so the count goes
    // from 2 to 1 and stays there. This call and the one with an empty handle give one warning
    // each.
    AssetLoader::Release(first);
    AssetLoader::Release(AssetHandle());
    EXPECT_EQ(AssetLoader::ReferenceCount("Menu/Icons"), 1);
    EXPECT_TRUE(second.IsValid());
    EXPECT_EQ(log.Messages(LogType::Warning).size(), 2u);
}

TEST_F(AssetLoaderTest, AnUnknownKeyGivesAFailedHandleThatHoldsNothing) {
    ::engine::testing::LogCapture log;
    log.ExpectErrors();
    AssetHandle handle = AssetLoader::LoadAssetAsync("Menu/Missing");
    EXPECT_TRUE(handle.isDone());
    EXPECT_EQ(handle.Status(), AsyncOperationStatus::Failed);
    EXPECT_EQ(handle.Result(), nullptr);
    EXPECT_EQ(handle.operation()->OperationException(), "No asset for the key 'Menu/Missing'");
    EXPECT_EQ(AssetLoader::ReferenceCount("Menu/Missing"), 0);
    EXPECT_EQ(log.Messages(LogType::Error).size(), 1u);
    // A failed handle may be released like any other and gives no warning, so callers need not
    // check the status first.
    AssetLoader::Release(handle);
    EXPECT_TRUE(log.Messages(LogType::Warning).empty());
}

TEST_F(AssetLoaderTest, AResetInvalidatesEveryHandle) {
    AssetHandle before = AssetLoader::LoadAssetAsync("Menu/Icons");
    Application::Reset();
    AssetHandle after = AssetLoader::LoadAssetAsync("Menu/Icons");
    EXPECT_FALSE(before.IsValid());
    EXPECT_EQ(AssetLoader::ReferenceCount("Menu/Icons"), 1);
    ::engine::testing::LogCapture log;
    log.ExpectErrors();
    // The old handle has the same key as the new load, but its release must not lower the new
    // count.
    AssetLoader::Release(before);
    EXPECT_EQ(AssetLoader::ReferenceCount("Menu/Icons"), 1);
}

}  // namespace
}  // namespace engine
