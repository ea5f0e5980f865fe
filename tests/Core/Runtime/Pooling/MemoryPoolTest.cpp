/*
 * Specifies the general object pool: how it fills, hands out, takes back, grows, shrinks and
 * refuses. The test pools override the lifecycle hooks to write into a journal, so the order of
 * events can be compared as text, and the factory numbers its widgets, so an id tells when an item
 * was made. Resting items form a stack, which explains most of the expected ids. A pool has to be
 * given its factory and settings through Construct before Initialize is called.
 */
#include "Core/Runtime/Pooling/MemoryPool.h"

#include <gtest/gtest.h>

#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Core/Runtime/Pooling/PoolExceededFixedSizeException.h"
#include "engine/core/TypeRegistry.h"

namespace Core::Pooling::Tests {

struct Widget {
    virtual ~Widget() = default;
    int id = 0;
};
struct FancyWidget : Widget {};

// Records every hook in one journal, as "created 1", "spawned 1", ...
class WidgetPool : public MemoryPool<Widget> {
public:
    std::vector<std::string> journal;

protected:
    void OnCreated(const Item& item) override { journal.push_back("created " + std::to_string(item->id)); }
    void OnSpawned(const Item& item) override { journal.push_back("spawned " + std::to_string(item->id)); }
    void OnDespawned(const Item& item) override { journal.push_back("despawned " + std::to_string(item->id)); }
    void OnDestroyed(const Item& item) override { journal.push_back("destroyed " + std::to_string(item->id)); }
};

// Shows how spawn parameters reach the item: the pool passes them to Reinitialize, which is a
// separate hook from OnSpawned.
class GreetingPool : public MemoryPool<std::string, int, Widget> {
public:
    std::vector<std::string> journal;

protected:
    void OnSpawned(const Item&) override { journal.push_back("spawned"); }
    void Reinitialize(std::string name, int count, const Item& item) override {
        journal.push_back(name + " " + std::to_string(count) + " " + std::to_string(item->id));
    }
};

}  // namespace Core::Pooling::Tests

// The error texts asserted below call these types by the short names given here, without their
// namespaces.
ENGINE_TYPE(Core::Pooling::Tests::Widget, "Game.Items", "Widget")
ENGINE_TYPE(Core::Pooling::Tests::WidgetPool, "Game.Items", "WidgetPool")

namespace Core::Pooling::Tests {
namespace {

// Numbers its widgets from 1; can be told to fail.
class WidgetFactory : public Factories::IFactory<Widget> {
public:
    std::shared_ptr<Widget> Create() override {
        // Throwing before the counter moves means that a failed call uses up no id.
        if (fail) throw std::runtime_error("out of widgets");
        auto widget = std::make_shared<Widget>();
        widget->id = ++created;
        return widget;
    }
    int created = 0;
    bool fail = false;
};

struct PoolFixture {
    // The settings are kept behind a shared pointer that the pool also receives, so a test can
    // change them after construction.
    explicit PoolFixture(MemoryPoolSettings values) : settings(std::make_shared<MemoryPoolSettings>(values)) {
        pool.Construct(factory, settings);
        pool.Initialize();
    }
    std::shared_ptr<WidgetFactory> factory = std::make_shared<WidgetFactory>();
    std::shared_ptr<MemoryPoolSettings> settings;
    WidgetPool pool;
};

// Takes the interface rather than a concrete pool, and also checks that the total is the sum of
// the two counts.
void ExpectCounts(const IMemoryPool<>& pool, int active, int inactive) {
    EXPECT_EQ(pool.NumActive(), active);
    EXPECT_EQ(pool.NumInactive(), inactive);
    EXPECT_EQ(pool.NumTotal(), active + inactive);
}

TEST(MemoryPool, InitializeCreatesTheInitialItemsAndASpawnThenCreatesNothing) {
    PoolFixture f({10, 2, PoolExpandMethods::OneAtATime});  // MaxSize does not limit Initialize
    ExpectCounts(f.pool, 0, 10);
    EXPECT_EQ(f.pool.journal.size(), 10u);
    EXPECT_EQ(f.pool.journal.front(), "created 1");

    auto item = f.pool.Spawn();
    // Ids 1 to 10 were stacked in order of creation, so 10 lies on top.
    EXPECT_EQ(item->id, 10);  // last in, first out
    EXPECT_EQ(f.factory->created, 10);
    ExpectCounts(f.pool, 1, 9);
    EXPECT_EQ(f.pool.ItemType(), std::type_index(typeid(Widget)));
}

struct GrowthCase {
    PoolExpandMethods method;
    int activeBefore;
    int spawnsAfter;
    int totalAfter;
    int inactiveAfter;
};

TEST(MemoryPool, GrowsByItsMethodWhenASpawnFindsNoInactiveItem) {
    // Doubling adds as many items as the pool has in total: with 4 active and none resting it adds
    // 4, the spawn takes one, and 3 of 8 remain. Doubling an empty pool would add nothing, so
    // there it makes a single item.
    const GrowthCase cases[] = {
        {PoolExpandMethods::OneAtATime, 0, 3, 3, 0},
        {PoolExpandMethods::Double, 0, 1, 1, 0},
        {PoolExpandMethods::Double, 4, 1, 8, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "method " << static_cast<int>(c.method) << ", active " << c.activeBefore);
        PoolFixture f({0, 100, c.method});
        // Creates the items that the first spawns use up, so growth by the tested method begins
        // only with the spawn after them.
        f.pool.ExpandBy(c.activeBefore);
        std::vector<std::shared_ptr<Widget>> handedOut;
        for (int i = 0; i < c.activeBefore + c.spawnsAfter; ++i) handedOut.push_back(f.pool.Spawn());
        ExpectCounts(f.pool, c.activeBefore + c.spawnsAfter, c.inactiveAfter);
        EXPECT_EQ(f.pool.NumTotal(), c.totalAfter);
    }
}

TEST(MemoryPool, AFixedSizePoolRefusesToGrowOrResizeNamingThePoolAndItsInactiveCount) {
    PoolFixture f({2, 100, PoolExpandMethods::Disabled});
    auto a = f.pool.Spawn();
    auto b = f.pool.Spawn();
    try {
        (void)f.pool.Spawn();
        FAIL() << "a third spawn must raise";
    } catch (const PoolExceededFixedSizeException& error) {
        // The reported size is the number of resting items at that moment, 0, and not the two
        // items the pool has made.
        EXPECT_STREQ(error.what(), "Pool factory 'WidgetPool' exceeded its fixed size of '0'!");
    }
    ExpectCounts(f.pool, 2, 0);

    f.pool.Clear();  // empty already: nothing to change
    f.pool.Despawn(a);
    f.pool.Resize(1);  // the current count: nothing to change
    try {
        f.pool.Clear();
        FAIL() << "clearing a fixed-size pool with inactive items must raise";
    } catch (const PoolExceededFixedSizeException& error) {
        // One item is back in the pool and one is still out, so the message gives the size as 1.
        EXPECT_STREQ(error.what(), "Pool factory 'WidgetPool' attempted resize but pool set to fixed size of '1'!");
    }
    ExpectCounts(f.pool, 1, 1);
    EXPECT_EQ(f.pool.journal.back(), "despawned " + std::to_string(a->id));  // nothing destroyed
}

TEST(MemoryPool, ADespawnTrimsTheInactiveItemsToMaxSizeStartingWithTheReturnedItem) {
    PoolFixture f({3, 2, PoolExpandMethods::OneAtATime});
    auto item = f.pool.Spawn();
    ExpectCounts(f.pool, 1, 2);
    // Drops the entries of the setup, leaving just those caused by the return.
    f.pool.journal.clear();
    f.pool.Despawn(item);
    // The return makes three resting items against a limit of 2. The item just returned is on top
    // of the stack, so it is the one destroyed, after its despawn hook has run.
    EXPECT_EQ(f.pool.journal, (std::vector<std::string>{"despawned 3", "destroyed 3"}));
    ExpectCounts(f.pool, 0, 2);
}

TEST(MemoryPool, WithMaxSizeZeroEveryReturnedItemIsDroppedAndEverySpawnCreatesOne) {
    PoolFixture f({0, 0, PoolExpandMethods::OneAtATime});
    for (int round = 1; round <= 2; ++round) {
        auto item = f.pool.Spawn();
        // Nothing survives a return here, so each round gets a newly made widget and the id equals
        // the round number.
        EXPECT_EQ(item->id, round);
        f.pool.Despawn(item);
        ExpectCounts(f.pool, 0, 0);
    }
    EXPECT_EQ(f.pool.journal, (std::vector<std::string>{"created 1", "spawned 1", "despawned 1", "destroyed 1",
                                                         "created 2", "spawned 2", "despawned 2", "destroyed 2"}));
}

TEST(MemoryPool, SizingActsOnTheInactiveItemsMostRecentlyReturnedFirst) {
    PoolFixture f({5, 100, PoolExpandMethods::OneAtATime});
    f.pool.journal.clear();
    f.pool.ShrinkBy(2);
    EXPECT_EQ(f.pool.journal, (std::vector<std::string>{"destroyed 5", "destroyed 4"}));
    f.pool.ExpandBy(3);
    ExpectCounts(f.pool, 0, 6);
    EXPECT_EQ(f.factory->created, 8);
    std::vector<int> order;
    for (const auto& item : f.pool.InactiveItems()) order.push_back(item->id);
    // Shrinking removed 5 and 4 from the top. The factory's counter went on from 5, so the new
    // widgets are 6, 7 and 8, stacked over 3, 2 and 1 and listed from the top down.
    EXPECT_EQ(order, (std::vector<int>{8, 7, 6, 3, 2, 1}));
    f.pool.Clear();
    ExpectCounts(f.pool, 0, 0);
}

TEST(MemoryPool, ANegativeResizeTargetIsRefusedBeforeAnythingIsDestroyed) {
    for (auto method : {PoolExpandMethods::OneAtATime, PoolExpandMethods::Double, PoolExpandMethods::Disabled}) {
        SCOPED_TRACE(::testing::Message() << "method " << static_cast<int>(method));
        PoolFixture f({3, 100, method});
        f.pool.journal.clear();
        if (method == PoolExpandMethods::Disabled) {
            // A fixed-size pool gives the fixed-size refusal for any change of size.
            EXPECT_THROW(f.pool.ShrinkBy(4), PoolExceededFixedSizeException);
            EXPECT_THROW(f.pool.Resize(-1), PoolExceededFixedSizeException);
        } else {
            // Shrinking 3 resting items by 4 gives a target of -1, so both calls end in the same
            // refusal.
            EXPECT_THROW(f.pool.ShrinkBy(4), engine::ArgumentOutOfRangeException);
            EXPECT_THROW(f.pool.Resize(-1), engine::ArgumentOutOfRangeException);
        }
        // The target is checked before the first item is touched: the counts stand and no hook has
        // run.
        ExpectCounts(f.pool, 0, 3);
        EXPECT_TRUE(f.pool.journal.empty());
    }
}

TEST(MemoryPool, AFailingFactoryIsReportedAsAConstructionErrorCarryingTheCause) {
    PoolFixture f({0, 100, PoolExpandMethods::OneAtATime});
    f.factory->fail = true;
    try {
        (void)f.pool.Spawn();
        FAIL() << "the spawn must raise";
    } catch (const engine::Exception& error) {
        EXPECT_STREQ(error.what(), "Error during construction of type 'Widget' via WidgetPool.Create method!");
        // The factory's own exception is nested inside the pool's error, and rethrowing it shows
        // that the cause was kept.
        EXPECT_THROW(std::rethrow_if_nested(error), std::runtime_error);
    }
    // The failed creation is not counted, neither as active nor as resting.
    ExpectCounts(f.pool, 0, 0);
}

TEST(MemoryPool, DespawnRefusesAnEmptyReferenceAndTheUntypedFormAnObjectOfAnotherType) {
    PoolFixture f({0, 100, PoolExpandMethods::OneAtATime});
    auto item = f.pool.Spawn();
    EXPECT_THROW(f.pool.Despawn(std::shared_ptr<Widget>()), engine::ArgumentNullException);
    // Through this interface the item type is unknown to the compiler, so the pool has to check it
    // at run time.
    IMemoryPool<>& untyped = f.pool;
    EXPECT_THROW(untyped.Despawn(PoolObject()), engine::ArgumentNullException);
    EXPECT_THROW(untyped.Despawn(PoolObject(std::make_shared<std::string>("stranger"))), engine::InvalidCastException);
    // None of the three refusals changed the counts.
    ExpectCounts(f.pool, 1, 0);

    untyped.Despawn(PoolObject(item));
    untyped.Despawn(PoolObject(std::make_shared<FancyWidget>()));  // derived from the item type: accepted
    ExpectCounts(f.pool, -1, 2);  // a foreign item is not detected
}

TEST(MemoryPool, SpawnParametersReachReinitializeInOrderAfterOnSpawned) {
    auto factory = std::make_shared<WidgetFactory>();
    GreetingPool pool;
    pool.Construct(factory, std::make_shared<MemoryPoolSettings>());
    pool.Initialize();
    auto item = pool.Spawn("hello", 3);
    // The pool is itself a factory, and Create goes through the normal spawn: the hooks run and
    // the item counts as active.
    Factories::IFactory<std::string, int, Widget>& asFactory = pool;
    auto second = asFactory.Create("again", 4);
    EXPECT_EQ(pool.journal, (std::vector<std::string>{"spawned", "hello 3 1", "spawned", "again 4 2"}));
    EXPECT_EQ(pool.NumActive(), 2);
}

TEST(MemoryPool, DisposeChangesNothingAndAnUnknownGrowthMethodIsAnArgumentError) {
    PoolFixture f({2, 100, PoolExpandMethods::OneAtATime});
    auto item = f.pool.Spawn();
    f.pool.Dispose();
    ExpectCounts(f.pool, 1, 1);

    f.settings->ExpandMethod = static_cast<PoolExpandMethods>(7);  // read live
    // One item is still resting, so this spawn needs no growth and never looks at the method. The
    // next one finds the pool empty and has to.
    auto last = f.pool.Spawn();
    try {
        (void)f.pool.Spawn();
        FAIL() << "the spawn must raise";
    } catch (const engine::ArgumentException& error) {
        EXPECT_STREQ(error.what(), "PoolExpandMethods");
    }
    ExpectCounts(f.pool, 2, 0);
}

}  // namespace
}  // namespace Core::Pooling::Tests
