/*
 * Checks type names and the lookup of a field by a dotted path. Two record types are registered
 * with their fields and one is not, so that both the registered names and the fallback are
 * covered. The path test starts from the outer record's type and follows its vector to the fields
 * of the element type, without creating an object.
 */
#include "utility-library/Extensions/SystemTypeExtension.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/TypeRegistry.h"

namespace Game::Config {
struct Sound {
    std::string clip;
    float volume = 1.0f;
};
struct Stage {
    std::string name;
    std::vector<std::shared_ptr<Sound>> sounds;
};
// Left out of the registrations below on purpose, to test the names of an unregistered type.
struct Plain {};
}  // namespace Game::Config

ENGINE_RECORD(Game::Config::Sound, "Game.Config", "Sound", clip, volume)
ENGINE_RECORD(Game::Config::Stage, "Game.Config", "Stage", name, sounds)

namespace OstrelCore::Utils::Extensions {
namespace {

using Game::Config::Sound;
using Game::Config::Stage;

TEST(SystemTypeExtension, NamesComeFromTheRegistryOrElseFromTheCppName) {
    EXPECT_EQ(SystemTypeExtension::NameOf<Stage>(), "Stage");
    EXPECT_EQ(SystemTypeExtension::FullNameOf<Stage>(), "Game.Config.Stage");
    EXPECT_EQ(SystemTypeExtension::NameOf<Game::Config::Plain>(), "Plain");
    EXPECT_EQ(SystemTypeExtension::FullNameOf<Game::Config::Plain>(), "Game.Config.Plain");
    // rfind with position 0 matches only at the start, so this is a prefix test; what follows the
    // element name is left open.
    EXPECT_EQ(SystemTypeExtension::NameOf<std::vector<Game::Config::Plain>>().rfind("vector<Plain", 0), 0u);
}

TEST(SystemTypeExtension, GetFieldViaPathWalksFieldsIntoCollectionElements) {
    // Comes before the lookups, which must get from the vector through its shared_ptr elements to
    // Sound.
    SystemTypeExtension::RegisterCollectionType<std::vector<std::shared_ptr<Sound>>>();
    const auto& stage = engine::TypeRegistry::Of<Stage>();
    // "Array.data[2]" stands for one step into an element. No stage object exists, so the index 2
    // is not checked against a size.
    const engine::FieldInfo* field = SystemTypeExtension::GetFieldViaPath(stage, "sounds.Array.data[2].volume");
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->name, "volume");
    EXPECT_EQ(SystemTypeExtension::GetFieldViaPath(stage, "name")->name, "name");
    EXPECT_EQ(SystemTypeExtension::GetFieldViaPath(stage, "sounds.Array.data[0].pitch"), nullptr);
    EXPECT_EQ(SystemTypeExtension::GetFieldViaPath(stage, "missing"), nullptr);
    // The path goes on after a plain string, which offers no field to step into, so the result is
    // null and not an exception.
    EXPECT_EQ(SystemTypeExtension::GetFieldViaPath(stage, "name.length"), nullptr);
}

}  // namespace
}  // namespace OstrelCore::Utils::Extensions
