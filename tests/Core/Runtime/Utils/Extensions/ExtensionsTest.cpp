/*
 * Covers the helpers for arrays, lists, sequences, dictionaries, enums and ranges, with most of
 * the weight on randomness. The random tests either fix a seed, so that a result can be repeated
 * and compared, or draw often enough that each possible outcome should turn up. Three sources are
 * seeded separately: engine::Random for in-place shuffles, Guid sort keys for sequence shuffles
 * and random picks, and SystemRandom for dictionaries. A FrameDriver is created first in the tests
 * that use them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Core/Runtime/Utils/Extensions/ArrayExtensions.h"
#include "Core/Runtime/Utils/Extensions/CommonExtensions.h"
#include "Core/Runtime/Utils/Extensions/DictionaryExtensions.h"
#include "Core/Runtime/Utils/Extensions/EnumExtensions.h"
#include "Core/Runtime/Utils/Extensions/EnumerableExtensions.h"
#include "Core/Runtime/Utils/Extensions/ListExtensions.h"
#include "Core/Runtime/Utils/Extensions/Vector2IntExtension.h"
#include "engine/core/Guid.h"
#include "engine/core/Random.h"
#include "engine/core/SystemRandom.h"
#include "engine/core/TypeRegistry.h"
#include "engine/testing/FrameDriver.h"

namespace Core::Utils::Extensions::Tests {
// CheeseAndOlives (3) is declared after Basil (4), so a result in declaration order would differ
// from one in ascending order.
enum class Toppings : unsigned { None = 0, Cheese = 1, Olives = 2, Basil = 4, CheeseAndOlives = 3 };
// Shares the numbers 0 to 3 with Toppings under other names, which gives the casting test a target
// type.
enum class Layers : unsigned { Base = 0, First = 1, Second = 2, Both = 3 };
}  // namespace Core::Utils::Extensions::Tests

// Stands at global scope between the two namespace blocks, which is why the type is written with
// its full name. The listed values are the ones GetFlags can report.
ENGINE_ENUM(Core::Utils::Extensions::Tests::Toppings, "Game.Tests", "Toppings", None, Cheese, Olives, Basil,
            CheeseAndOlives)

namespace Core::Utils::Extensions::Tests {
namespace {

// Every order of three elements must be reachable: a shuffle that can never
// leave an element in place, or never move the last one, fails this.
template <class Shuffle>
std::set<std::vector<int>> OrdersOverManyRuns(Shuffle shuffle) {
    std::set<std::vector<int>> orders;
    // A fair shuffle misses one given order in all 300 runs with a chance of (5/6)^300, which is
    // practically zero. The callers use the run number as the seed, so the outcome is repeatable.
    for (int run = 0; run < 300; ++run) {
        std::vector<int> items{0, 1, 2};
        shuffle(items, run);
        orders.insert(items);
    }
    return orders;
}

TEST(ArrayAndListExtensions, ShuffleInPlaceWithTheEnginesGeneratorReachingEveryOrder) {
    engine::testing::FrameDriver driver;
    auto arrays = OrdersOverManyRuns([](std::vector<int>& items, int run) {
        engine::Random::InitState(run);
        ArrayExtensions::Shuffle(items);
    });
    // Three elements have 3! = 6 orders, and the set keeps each distinct order once.
    EXPECT_EQ(arrays.size(), 6u);

    engine::Random::InitState(42);
    std::vector<int> first{1, 2, 3, 4, 5};
    ListExtensions::Shuffle(first);
    // Seeding again rewinds the generator; without it the second shuffle would continue the
    // sequence and most likely end in another order.
    engine::Random::InitState(42);
    std::vector<int> second{1, 2, 3, 4, 5};
    ArrayExtensions::Shuffle(second);
    EXPECT_EQ(first, second);  // one algorithm, one seed, one order
}

TEST(EnumerableExtensions, ShuffleIsLazyAndDrawsANewOrderAtEveryEnumeration) {
    engine::testing::FrameDriver driver;
    engine::Guid::SetSortKeySeed(1);
    std::vector<int> source{1, 2, 3, 4, 5, 6, 7, 8};
    auto shuffled = EnumerableExtensions::Shuffle(source);
    source.push_back(9);  // read when enumerated
    auto once = shuffled.ToList();
    auto twice = shuffled.ToList();
    auto sorted = once;
    std::sort(sorted.begin(), sorted.end());
    // Sorting removes the effect of the shuffle and leaves the contents: the 9 added after the
    // Shuffle call is there, and nothing is lost or doubled.
    EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    // Both lists come from one lazy sequence without reseeding in between, so the second
    // enumeration has to draw fresh sort keys.
    EXPECT_NE(once, twice);

    auto orders = OrdersOverManyRuns([](std::vector<int>& items, int run) {
        engine::Guid::SetSortKeySeed(static_cast<std::uint64_t>(run));
        items = EnumerableExtensions::Shuffle(std::vector<int>(items)).ToList();
    });
    EXPECT_EQ(orders.size(), 6u);
}

TEST(EnumerableExtensions, RandomPicksComeFromTheSourceAndAnEmptySourceIsAnError) {
    engine::testing::FrameDriver driver;
    engine::Guid::SetSortKeySeed(3);
    const std::vector<std::string> views{"bowl", "spoon", "grater"};
    std::set<std::string> picked;
    // Sixty picks from three views make it very unlikely that one is never chosen, and the fixed
    // seed keeps the result the same on each run.
    for (int i = 0; i < 60; ++i) picked.insert(EnumerableExtensions::GetRandomElement(views));
    EXPECT_EQ(picked, (std::set<std::string>{"bowl", "spoon", "grater"}));

    EXPECT_TRUE(EnumerableExtensions::GetRandomElements(views, 0).ToList().empty());
    // A negative count behaves like zero and does not raise an error.
    EXPECT_TRUE(EnumerableExtensions::GetRandomElements(views, -2).ToList().empty());
    EXPECT_EQ(EnumerableExtensions::GetRandomElements(views, 2).ToList().size(), 2u);
    // Asking for 10 of 3 gives each view once: the count is capped at the size of the source and
    // nothing is picked twice.
    auto all = EnumerableExtensions::GetRandomElements(views, 10).ToList();
    std::sort(all.begin(), all.end());
    EXPECT_EQ(all, (std::vector<std::string>{"bowl", "grater", "spoon"}));

    // Written as try and catch because the message is checked too, which EXPECT_THROW alone does
    // not do.
    try {
        EnumerableExtensions::GetRandomElement(std::vector<int>{});
        FAIL() << "an empty sequence has no element";
    } catch (const engine::InvalidOperationException& error) {
        EXPECT_STREQ(error.what(), "Sequence contains no elements");
    }
    std::vector<int> empty;
    EXPECT_THROW(ListExtensions::GetRandomElementWithDeletion(empty), engine::InvalidOperationException);
}

TEST(ListExtensions, RandomDeletionRemovesThePickedValueOnce) {
    engine::testing::FrameDriver driver;
    engine::Guid::SetSortKeySeed(5);
    std::vector<int> list{4, 4, 7};
    int picked = ListExtensions::GetRandomElementWithDeletion(list);
    EXPECT_EQ(list.size(), 2u);
    // Picking 4 leaves {4, 7} with one 4, and picking 7 leaves {4, 4} with no 7. Removing all
    // equal values would leave a single element after picking 4 and fail the size check.
    EXPECT_EQ(std::count(list.begin(), list.end(), picked), picked == 4 ? 1 : 0);
}

TEST(ListExtensions, ReplaceChangesTheFirstMatchAndReplaceAllEveryMatch) {
    std::vector<std::string> list{"a", "b", "a"};
    // Replace returns the index of the element it changed, or -1 and an untouched list when there
    // is no match.
    EXPECT_EQ(ListExtensions::Replace(list, std::string("x"), std::string("y")), -1);
    EXPECT_EQ(list, (std::vector<std::string>{"a", "b", "a"}));
    EXPECT_EQ(ListExtensions::Replace(list, std::string("a"), std::string("c")), 0);
    // The second "a", at index 2, stays: Replace stops after the first match.
    EXPECT_EQ(list, (std::vector<std::string>{"c", "b", "a"}));

    ListExtensions::ReplaceAll(list, std::string("a"), std::string("a"));  // returns at once
    ListExtensions::ReplaceAll(list, std::string("c"), std::string("b"));
    EXPECT_EQ(list, (std::vector<std::string>{"b", "b", "a"}));
}

TEST(DictionaryExtensions, ShuffleKeepsEveryPairInAnOrderFixedByTheGeneratorsSeed) {
    engine::testing::FrameDriver driver;
    const std::map<std::string, int> prices{{"bread", 1}, {"cheese", 2}, {"milk", 3}, {"salt", 4}};
    // A constant seed makes both shuffles below start alike, so they must agree on the order.
    engine::SystemRandom::SetDefaultSeedSource([] { return 11; });
    auto first = DictionaryExtensions::Shuffle(prices);
    auto again = DictionaryExtensions::Shuffle(prices);
    EXPECT_EQ(first, again);
    // Building a map from the shuffled pairs discards their order, so the comparison is about the
    // contents alone.
    std::map<std::string, int> back(first.begin(), first.end());
    EXPECT_EQ(back, prices);
}

TEST(EnumExtensions, GetFlagsListsTheDeclaredValuesAFlagsValueContainsInAscendingOrder) {
    using T = Toppings;
    // Binary 101 is 5, Cheese with Basil, a combination that has no declared name of its own.
    const auto value = static_cast<T>(0b101);
    // None is 0 and so is contained in any value. CheeseAndOlives is left out because 5 & 3 is 1,
    // not 3: all bits of a declared value have to be present.
    EXPECT_EQ(EnumExtensions::GetFlags(value), (std::vector<T>{T::None, T::Cheese, T::Basil}));
    EXPECT_EQ(EnumExtensions::GetFlags(static_cast<T>(3)), (std::vector<T>{T::None, T::Cheese, T::Olives, T::CheeseAndOlives}));
    // The declared values of Toppings decide which flags are found; each one is then returned as
    // the Layers value with the same number, so 3 becomes Both.
    EXPECT_EQ(EnumExtensions::GetCastedFlags<Layers>(T::CheeseAndOlives),
              (std::vector<Layers>{Layers::Base, Layers::First, Layers::Second, Layers::Both}));
}

TEST(CommonAndVectorExtensions, IsOneOfAndAnInclusiveRandomRange) {
    EXPECT_TRUE(CommonExtensions::IsOneOf(3, {1, 3, 5}));
    EXPECT_FALSE(CommonExtensions::IsOneOf(std::string("x"), std::vector<std::string>{"a", "b"}));

    engine::testing::FrameDriver driver;
    std::set<int> seen;
    // The vector holds the lowest and highest result, both included: {2, 4} can give 2, 3 or 4.
    // With 200 draws, a fair generator has practically no chance of missing one of them.
    for (int i = 0; i < 200; ++i) seen.insert(Vector2IntExtension::Random({2, 4}));
    EXPECT_EQ(seen, (std::set<int>{2, 3, 4}));
}

}  // namespace
}  // namespace Core::Utils::Extensions::Tests
