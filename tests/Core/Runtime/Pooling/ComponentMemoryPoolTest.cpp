/*
 * Exercises a pool whose items are components on scene objects, looking at the scene hierarchy as
 * well as at the pool's counts. The fixture wires a template factory to a parent transform and
 * initialises the pool with three items, so resting items can be inspected as children of that
 * parent. Spawning, returning and clearing are then observed through the active flag, the parent
 * and the child count.
 */
#include "Core/Runtime/Pooling/ComponentMemoryPool.h"

#include <gtest/gtest.h>

#include <memory>

#include "Core/Runtime/Factories/StaticTemplateFactory.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/testing/FrameDriver.h"

namespace Core::Pooling {
namespace {

class Cup : public engine::MonoBehaviour {};

struct CupPoolFixture {
    CupPoolFixture() {
        // The shelf must exist before the factory is built, since the factory receives the
        // pointer's current value.
        shelf = engine::GameObject::Create("Shelf")->transform();
        pool.Construct(std::make_shared<Factories::StaticTemplateFactory<Cup>>(cupTemplate, resolver, shelf),
                       std::make_shared<MemoryPoolSettings>(3, 100, PoolExpandMethods::OneAtATime));
        pool.Initialize();
    }
    engine::testing::FrameDriver driver;
    engine::Prefab cupTemplate{"Cup", [](engine::GameObject& root) { root.AddComponent<Cup>(); }};
    std::shared_ptr<engine::IObjectResolver> resolver = engine::ContainerBuilder().Build();
    engine::Transform* shelf = nullptr;
    ComponentMemoryPool<Cup> pool;
};

TEST(ComponentMemoryPool, KeepsRestingItemsSwitchedOffUnderTheirParentAndSwitchesSpawnedOnesOn) {
    CupPoolFixture f;
    ASSERT_EQ(f.shelf->childCount(), 3);
    for (engine::Transform* child : f.shelf->children()) EXPECT_FALSE(child->gameObject()->activeSelf());

    engine::Ref<Cup> cup = f.pool.Spawn();
    ASSERT_TRUE(cup);
    EXPECT_TRUE(cup->gameObject()->activeSelf());
    EXPECT_EQ(f.pool.NumActive(), 1);
}

TEST(ComponentMemoryPool, ReturnsAnItemMovedElsewhereUnderItsOriginalParentKeepingItsLocalPlacement) {
    CupPoolFixture f;
    engine::Ref<Cup> cup = f.pool.Spawn();
    engine::Transform* table = engine::GameObject::Create("Table")->transform();
    table->SetPosition({10, 0, 0});
    cup->transform()->SetParent(table, false);
    // The cup is now at (11, 2, 0) in the world. Going back to the shelf must keep the local (1,
    // 2, 0), not turn the world position into a new local one.
    cup->transform()->SetLocalPosition({1, 2, 0});

    f.pool.Despawn(cup);

    EXPECT_EQ(cup->transform()->parent(), f.shelf);
    EXPECT_EQ(cup->transform()->localPosition(), engine::Vector3(1, 2, 0));
    EXPECT_FALSE(cup->gameObject()->activeSelf());
}

TEST(ComponentMemoryPool, DestroysTheSceneObjectsOfDroppedItemsAtTheEndOfTheFrame) {
    CupPoolFixture f;
    engine::Ref<Cup> kept = f.pool.Spawn();
    // One of the three cups is spawned, so clearing drops the two resting ones and leaves the
    // spawned cup alone.
    f.pool.Clear();
    EXPECT_EQ(f.shelf->childCount(), 3);  // destroyed at the end of the frame
    f.driver.Step();
    ASSERT_EQ(f.shelf->childCount(), 1);
    EXPECT_EQ(f.shelf->GetChild(0), kept->transform());
}

}  // namespace
}  // namespace Core::Pooling
