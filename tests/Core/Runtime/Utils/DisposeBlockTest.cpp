/*
 * Exercises a block that gathers disposables and pooled items and releases them together in
 * Dispose, and checks that ProfileBlock gives null references. Small helper types write each
 * release into a journal or count it, so the tests can assert order as well as number. A block is
 * taken with DisposeBlock::Spawn, filled through Add, Spawn or SpawnList, and returns to its own
 * pool once Dispose has succeeded.
 */
#include "Core/Runtime/Utils/DisposeBlock.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Core/Runtime/Factories/StaticTemplateFactory.h"
#include "Core/Runtime/Pooling/MemoryPool.h"
#include "Core/Runtime/Pooling/Static/StaticMemoryPool.h"
#include "Core/Runtime/Utils/ProfileBlock.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/testing/FrameDriver.h"

namespace Core::Utils {
namespace {

using Journal = std::vector<std::string>;

struct Loaf {
    std::string name;
};

// Counts disposals into a journal.
class Oven : public engine::IDisposable {
public:
    Oven(Journal* journal, std::string name) : journal_(journal), name_(std::move(name)) {}
    void Dispose() override { journal_->push_back("disposed " + name_); }

private:
    // Borrowed: the journal has to outlive the oven, because Dispose writes through this pointer.
    Journal* journal_;
    std::string name_;
};

struct PoolsFixture {
    // Declared before the pools, whose second callbacks write to it through this. Members are
    // destroyed in reverse order, so the journal outlives both pools.
    Journal journal;
    // The first callback runs on Spawn and names the loaf from the argument; the second runs on
    // its return and records that name.
    Pooling::Static::StaticMemoryPool<std::string, Loaf> loaves{
        [](std::string name, const std::shared_ptr<Loaf>& loaf) { loaf->name = name; },
        [this](const std::shared_ptr<Loaf>& loaf) { journal.push_back("despawned " + loaf->name); }};
    Pooling::Static::StaticMemoryPool<std::string, Loaf> rolls{
        [](std::string name, const std::shared_ptr<Loaf>& loaf) { loaf->name = name; },
        [this](const std::shared_ptr<Loaf>& loaf) { journal.push_back("despawned " + loaf->name); }};
};

TEST(DisposeBlock, ReleasesDisposablesNewestFirstThenPooledItemsNewestFirst) {
    PoolsFixture f;
    auto block = DisposeBlock::Spawn();
    block->Spawn(f.loaves, std::string("A"));
    block->Add(std::make_shared<Oven>(&f.journal, "D1"));
    block->Spawn(f.rolls, std::string("B"));
    block->Add(std::make_shared<Oven>(&f.journal, "D2"));
    EXPECT_EQ(f.loaves.NumActive(), 1);

    block->Dispose();

    // Added as A, D1, B, D2. The two kinds are not interleaved: D2 and D1 go first, then B and A,
    // even though A and B come from different pools.
    EXPECT_EQ(f.journal, (Journal{"disposed D2", "disposed D1", "despawned B", "despawned A"}));
    EXPECT_EQ(f.loaves.NumActive(), 0);
    EXPECT_EQ(f.rolls.NumInactive(), 1);
}

// Pooled items that hand themselves back in their Dispose: a plain object and a
// scene component. Here they only count the calls.
struct Jar : engine::IDisposable {
    void Dispose() override { ++disposals; }
    int disposals = 0;
};
class Lid : public engine::MonoBehaviour, public engine::IDisposable {
public:
    void Dispose() override { ++disposals; }
    int disposals = 0;
};

TEST(DisposeBlock, ADisposableItemIsDisposedInsteadOfDespawnedWhetherPlainOrASceneComponent) {
    engine::testing::FrameDriver driver;
    Pooling::Static::StaticMemoryPool<Jar> jars;
    engine::Prefab lidTemplate("Lid", [](engine::GameObject& root) { root.AddComponent<Lid>(); });
    Pooling::MemoryPool<Lid> lids;
    auto resolver = engine::ContainerBuilder().Build();
    // The component pool gets its factory and settings before Initialize; the plain pool above
    // needs no such steps.
    lids.Construct(std::make_shared<Factories::StaticTemplateFactory<Lid>>(lidTemplate, resolver, nullptr),
                   std::make_shared<Pooling::MemoryPoolSettings>());
    lids.Initialize();

    auto block = DisposeBlock::Spawn();
    auto jar = block->Spawn(jars);
    engine::Ref<Lid> lid = block->Spawn(lids);
    block->Dispose();

    EXPECT_EQ(jar->disposals, 1);
    EXPECT_EQ(lid->disposals, 1);
    // These Dispose methods only count, so nothing calls Despawn and both items remain active in
    // their pools.
    EXPECT_EQ(jars.NumActive(), 1) << "the block leaves the return to the item";
    EXPECT_EQ(lids.NumActive(), 1);
}

TEST(DisposeBlock, ADisposedBlockIsHandedOutAgainHoldingNothing) {
    PoolsFixture f;
    auto block = DisposeBlock::Spawn();
    auto removed = std::make_shared<Oven>(&f.journal, "removed");
    block->Add(removed);
    block->Remove(removed);
    block->Remove(removed);  // not there any more: nothing happens
    auto list = block->SpawnList<int>(std::vector<int>{1, 2});
    EXPECT_EQ(*list, (std::vector<int>{1, 2}));
    block->Dispose();
    // The block also owns the lists it spawned; reading through the old pointer shows that Dispose
    // gave this one back.
    EXPECT_TRUE(list->empty());  // back in ListPool, emptied
    EXPECT_TRUE(f.journal.empty());

    auto again = DisposeBlock::Spawn();
    // The same block returns from the pool, so anything left over from its first use would be
    // released a second time below.
    EXPECT_EQ(again, block);
    again->Dispose();  // holds nothing: releases nothing
    EXPECT_TRUE(f.journal.empty());
}

TEST(DisposeBlock, AnErrorWhileReleasingReachesTheCallerAndKeepsTheBlockOutOfThePool) {
    class Failing : public engine::IDisposable {
    public:
        void Dispose() override { throw std::runtime_error("stuck door"); }
    };
    auto block = DisposeBlock::Spawn();
    block->Add(std::make_shared<Failing>());
    EXPECT_THROW(block->Dispose(), std::runtime_error);
    // The exception left Dispose before the block was returned, so the next Spawn has to give a
    // different one.
    EXPECT_NE(DisposeBlock::Spawn(), block);
}

TEST(ProfileBlock, EveryStartGivesAnEmptyReference) {
    // Callers get null from each overload, with or without a name and format arguments, so a
    // started profile block must not be dereferenced.
    EXPECT_EQ(ProfileBlock::Start(), nullptr);
    EXPECT_EQ(ProfileBlock::Start("Hints.Play"), nullptr);
    EXPECT_EQ(ProfileBlock::Start("Stage {0}", 3), nullptr);
    EXPECT_EQ(ProfileBlock::Start("Stage {0} of {1}", 3, 6), nullptr);
}

}  // namespace
}  // namespace Core::Utils
