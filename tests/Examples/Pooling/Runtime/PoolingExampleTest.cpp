/*
 * Loads a small scene with the pooling scope and follows its items by counting PlayerView
 * components. Objects that exist and objects that are active are counted apart, because a returned
 * item is switched off and kept for reuse. The tests walk the startup's timetable with the frame
 * driver: a first pair of items, a pause, then a second pair held by a dispose block.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Examples/Pooling/Runtime/PlayerView.h"
#include "Examples/Pooling/Runtime/PoolingLifetimeScope.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/FrameDriver.h"

namespace Hints::Examples::Pooling {
namespace {

engine::Prefab PlayerTemplate(const std::string& name) {
    return engine::Prefab(name, [](engine::GameObject& root) { root.AddComponent<PlayerView>(); });
}

// Without an argument the search finds active objects only. The tests pass true where they want
// the pooled, inactive ones as well.
int ActivePlayers() { return static_cast<int>(engine::Object::FindObjectsOfType<PlayerView>().size()); }

// Loading the scene runs the callback before the constructor ends, so scopeObject is set when a
// test first reads it. The callback keeps a pointer to this object, which must therefore stay in
// place.
struct ExampleScene {
    ExampleScene() {
        engine::SceneManager::RegisterScene("PoolingExample", [this](engine::Scene) {
            auto* scope = engine::GameObject::Create("PoolingScope")->AddComponent<PoolingLifetimeScope>();
            scope->_templates = {PlayerTemplate("Knight"), PlayerTemplate("Archer")};
            scopeObject = scope->gameObject();
        });
        engine::SceneManager::LoadScene("PoolingExample");
    }
    engine::testing::FrameDriver driver;
    engine::GameObject* scopeObject = nullptr;
};

TEST(PoolingExample, TheScopeBuildsItsPoolsAndTheStartupSpawnsAndReturnsItemsOnTheFrameLoop) {
    ExampleScene scene;
    // Two pools of 100 from the factory, and 4 items under the scope cycling through the templates.
    EXPECT_EQ(engine::Object::FindObjectsOfType<PlayerView>(true).size(), 204u);
    EXPECT_EQ(ActivePlayers(), 0);
    std::vector<std::string> underScope;
    for (engine::Transform* child : scene.scopeObject->transform()->children()) underScope.push_back(child->gameObject()->name);
    EXPECT_EQ(underScope, (std::vector<std::string>{"Knight(Clone)", "Archer(Clone)", "Knight(Clone)", "Archer(Clone)"}));

    scene.driver.Step();  // the scope starts: one item from each pool
    EXPECT_EQ(ActivePlayers(), 2);
    // The first pair is back within 3 s, the second is out by 4 s and back by 7 s.
    scene.driver.RunFor(3.0f);
    EXPECT_EQ(ActivePlayers(), 0);
    scene.driver.RunFor(1.0f);
    EXPECT_EQ(ActivePlayers(), 2);  // spawned through the dispose block
    scene.driver.RunFor(3.0f);
    EXPECT_EQ(ActivePlayers(), 0);
    EXPECT_EQ(engine::Object::FindObjectsOfType<PlayerView>(true).size(), 204u);
}

TEST(PoolingExample, DestroyingTheScopeDuringTheBlockStillReturnsItsItems) {
    ExampleScene scene;
    scene.driver.Step();
    // At 4.5 s the second pair is out and would not be due back yet, so only the destruction of
    // the scope can bring the count to zero.
    scene.driver.RunFor(4.5f);
    ASSERT_EQ(ActivePlayers(), 2);
    engine::Object::Destroy(scene.scopeObject);
    scene.driver.Step();
    EXPECT_EQ(ActivePlayers(), 0);
}

}  // namespace
}  // namespace Hints::Examples::Pooling
