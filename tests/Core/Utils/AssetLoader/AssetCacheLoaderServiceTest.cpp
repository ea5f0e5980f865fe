/*
 * Checks a service that loads assets, keeps their handles under the key of the reference, and
 * releases them all in DisposeHandles. The engine's reference counts show from outside whether a
 * handle is still held.
 */
#include "Core/Runtime/Utils/AssetLoader/AssetCacheLoaderService.h"

#include <memory>

#include <gtest/gtest.h>

#include "engine/device/Resources.h"
#include "engine/device/TextAsset.h"
#include "engine/testing/FrameDriver.h"

namespace Core::Utils::AssetLoader {
namespace {

// Exists to be an asset that is not a TextAsset, for the failing cast below.
class OtherAsset : public engine::Object {};

class AssetCache : public ::testing::Test {
protected:
    // Members are constructed before this body runs, so the driver already exists when the assets
    // are registered.
    AssetCache() {
        engine::Resources::Register("Icons/Cat", std::make_shared<engine::TextAsset>("Cat", "meow"));
        engine::Resources::Register("Icons/Dog", std::make_shared<OtherAsset>());
    }
    engine::testing::FrameDriver driver;
    AssetCacheLoaderService service;
};

TEST_F(AssetCache, KeepsLoadedAssetsByKeyUntilItReleasesThemAll) {
    auto load = service.LoadContent(engine::AssetReference("Icons/Cat"));
    ASSERT_TRUE(load.IsCompletedSuccessfully());
    ASSERT_TRUE(service.LoadContent(engine::AssetReference("Icons/Dog")).IsCompletedSuccessfully());
    EXPECT_EQ(service.GetAsset<engine::TextAsset>("Icons/Cat")->text(), "meow");
    // One load holds one reference, and GetAsset above did not add another.
    EXPECT_EQ(engine::AssetLoader::ReferenceCount("Icons/Cat"), 1);
    service.DisposeHandles();
    EXPECT_EQ(engine::AssetLoader::ReferenceCount("Icons/Cat"), 0);
    EXPECT_EQ(engine::AssetLoader::ReferenceCount("Icons/Dog"), 0);
    EXPECT_EQ(service.Count(), 0);
}

TEST_F(AssetCache, ADuplicateKeyRaisesAfterReleasingTheSecondHandle) {
    ASSERT_TRUE(service.LoadContent(engine::AssetReference("Icons/Cat")).IsCompletedSuccessfully());
    auto again = service.LoadContent(engine::AssetReference("Icons/Cat"));
    // The error is stored in the returned task; the call itself does not throw, and Result raises
    // it.
    ASSERT_TRUE(again.IsFaulted());
    EXPECT_THROW(again.Result(), engine::ArgumentException);
    EXPECT_EQ(engine::AssetLoader::ReferenceCount("Icons/Cat"), 1) << "only the first load holds the asset";
    EXPECT_NE(service.GetAsset<engine::TextAsset>("Icons/Cat"), nullptr);
}

TEST_F(AssetCache, AKeyNeverLoadedOrAnAssetOfAnotherTypeRaises) {
    ASSERT_TRUE(service.LoadContent(engine::AssetReference("Icons/Dog")).IsCompletedSuccessfully());
    EXPECT_THROW(service.GetAsset<engine::TextAsset>("Icons/Cow"), engine::KeyNotFoundException);
    // The asset is cached here, but under another type: that raises a cast error and does not
    // return null.
    EXPECT_THROW(service.GetAsset<engine::TextAsset>("Icons/Dog"), engine::InvalidCastException);
    EXPECT_NE(service.GetAsset<OtherAsset>("Icons/Dog"), nullptr);
}

}  // namespace
}  // namespace Core::Utils::AssetLoader
