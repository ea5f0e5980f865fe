/*
 * Checks an object pool through the calls it makes to its actions and through its counts of idle,
 * active and total items. Recorder builds the pools: its create action numbers the items from 1,
 * and the other actions append a line to a shared log, so a test can compare the exact order of
 * events. The tests go through reuse, double release, overflow, disposal, constructor arguments
 * and the scope guard that gives an item back.
 */
#include "Runtime/Utils/ObjectPool.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Exceptions.h"

namespace PizzaGame::Utils {
namespace {

// A pool of numbered items that records what its actions saw.
struct Recorder {
    int created = 0;
    std::vector<std::string> calls;

    // The actions capture this recorder by pointer, so it has to outlive the pool and stay at the
    // same address; the tests declare it first for that reason.
    ObjectPool<int> MakePool(bool collectionCheck = true, int maxSize = 10000) {
        return ObjectPool<int>([this] { return ++created; },
                               [this](int& item) { calls.push_back("get " + std::to_string(item)); },
                               [this](int& item) { calls.push_back("release " + std::to_string(item)); },
                               [this](int& item) { calls.push_back("destroy " + std::to_string(item)); },
                               collectionCheck, 4, maxSize);
    }
};

TEST(ObjectPool, GetCreatesOnDemandAndHandsOutTheItemReleasedLast) {
    Recorder recorder;
    auto pool = recorder.MakePool();
    int first = pool.Get();
    int second = pool.Get();
    EXPECT_EQ(pool.CountAll(), 2);
    EXPECT_EQ(pool.CountActive(), 2);
    pool.Release(first);
    pool.Release(second);
    EXPECT_EQ(pool.CountInactive(), 2);
    // Idle items come back last in, first out: 1 then 2 were released, so 2 is handed out before 1
    // and nothing new is created.
    EXPECT_EQ(pool.Get(), second);
    EXPECT_EQ(pool.Get(), first);
    EXPECT_EQ(recorder.created, 2);
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"get 1", "get 2", "release 1", "release 2", "get 2",
                                                        "get 1"}));
}

TEST(ObjectPool, ReleasingAnIdleItemAgainIsRefusedUnlessTheCheckIsOff) {
    Recorder recorder;
    auto checked = recorder.MakePool(true);
    int item = checked.Get();
    checked.Release(item);
    // Caught by hand instead of with EXPECT_THROW so that the message can be compared too.
    try {
        checked.Release(item);
        FAIL() << "the second release was accepted";
    } catch (const engine::InvalidOperationException& error) {
        EXPECT_STREQ(error.what(), "Trying to release an object that has already been released to the pool.");
    }
    EXPECT_EQ(checked.CountInactive(), 1);

    auto unchecked = recorder.MakePool(false);
    int other = unchecked.Get();
    unchecked.Release(other);
    // Without the check the same item is stored twice, so the idle count reaches 2 although this
    // pool created one item.
    unchecked.Release(other);
    EXPECT_EQ(unchecked.CountInactive(), 2);
}

TEST(ObjectPool, ReleaseBeyondTheMaximumDestroysTheItemAndKeepsTheCount) {
    Recorder recorder;
    auto pool = recorder.MakePool(true, 1);
    int a = pool.Get();
    int b = pool.Get();
    // Item 1 takes the single idle place, so item 2 is destroyed on release, yet the total still
    // counts both.
    pool.Release(a);
    pool.Release(b);
    EXPECT_EQ(pool.CountInactive(), 1);
    EXPECT_EQ(pool.CountAll(), 2);
    EXPECT_EQ(recorder.calls.back(), "destroy 2");
}

TEST(ObjectPool, ClearDestroysTheIdleItemsAndResetsTheCount) {
    Recorder recorder;
    auto pool = recorder.MakePool();
    int a = pool.Get();
    int b = pool.Get();
    pool.Release(a);
    // Empties the log so that it shows the disposal alone: item 1 is idle and destroyed, item 2 is
    // still handed out and untouched.
    recorder.calls.clear();
    pool.Dispose();
    EXPECT_EQ(recorder.calls, std::vector<std::string>{"destroy 1"});
    EXPECT_EQ(pool.CountAll(), 0);
    EXPECT_EQ(pool.CountInactive(), 0);
    pool.Release(b);  // an item handed out before the clear may still come back
    EXPECT_EQ(pool.CountInactive(), 1);
}

TEST(ObjectPool, ConstructionRefusesAMissingCreateFunctionAndANonPositiveMaximum) {
    EXPECT_THROW(ObjectPool<int>(nullptr), engine::ArgumentNullException);
    try {
        ObjectPool<int>([] { return 0; }, {}, {}, {}, true, 10, 0);
        FAIL() << "a maximum of 0 was accepted";
    } catch (const engine::ArgumentException& error) {
        EXPECT_NE(std::string(error.what()).find("Max Size must be greater than 0"), std::string::npos);
        EXPECT_NE(std::string(error.what()).find("maxSize"), std::string::npos);
    }
}

TEST(ObjectPool, PooledObjectReleasesItsItemOnceWhenDisposedOrAtTheEndOfItsScope) {
    Recorder recorder;
    auto pool = recorder.MakePool();
    int item = 0;
    {
        // This overload writes the item through its argument and returns a guard that owns the
        // release.
        PooledObject<int> guard = pool.Get(item);
        EXPECT_EQ(item, 1);
        EXPECT_EQ(pool.CountActive(), 1);
        // The move passes on the duty to release. After the first Dispose, three chances for a
        // second release remain: the repeated Dispose and the ends of both guards.
        PooledObject<int> moved = std::move(guard);
        moved.Dispose();
        EXPECT_EQ(pool.CountInactive(), 1);
        moved.Dispose();
    }
    EXPECT_EQ(pool.CountInactive(), 1) << "neither the moved-from guard nor the disposed one releases again";
    {
        auto guard = pool.Get(item);
        EXPECT_EQ(pool.CountInactive(), 0);
    }
    EXPECT_EQ(pool.CountInactive(), 1);
}

}  // namespace
}  // namespace PizzaGame::Utils
