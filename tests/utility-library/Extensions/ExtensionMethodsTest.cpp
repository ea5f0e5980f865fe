/*
 * Exercises the small helpers for lists, numbers, colours, vectors and delayed calls. Tests that
 * involve chance or game time first create a FrameDriver; the others call pure functions and
 * compare values. Random results are checked by what they must contain over many runs or by their
 * contents regardless of order, so no test depends on one particular sequence.
 */
#include "utility-library/Extensions/ExtensionMethods.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/SystemRandom.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/FrameDriver.h"
#include "utility-library/Extensions/ExtensionVectors.h"
#include "utility-library/Extensions/ListExtensions.h"

namespace OstrelCore::Utils::Extensions {
namespace {

TEST(ExtensionMethods, ShuffleReachesEveryOrderAndLeavesTinyArraysAlone) {
    engine::testing::FrameDriver driver;
    std::set<std::vector<int>> orders;
    // Each round starts again from 0, 1, 2 with another seed, so each result is a permutation of
    // the same list. Three items have 3! = 6 orders, and the set must end up holding all six.
    for (int seed = 0; seed < 300; ++seed) {
        engine::SystemRandom::SetDefaultSeedSource([seed] { return seed; });
        std::vector<int> items{0, 1, 2};
        // Comparing addresses shows that the call returns the very vector it was given, shuffled
        // in place, and not a copy.
        EXPECT_EQ(&ExtensionMethods::Shuffle(items), &items);
        orders.insert(items);
    }
    EXPECT_EQ(orders.size(), 6u);

    std::vector<int> one{9};
    EXPECT_EQ(ExtensionMethods::Shuffle(one), std::vector<int>{9});
    std::vector<std::string> list{"a", "b", "c", "d"};
    ListExtensions::Shuffle(list);
    // A multiset ignores order, so this catches a lost or doubled item without fixing the shuffled
    // order.
    std::multiset<std::string> same(list.begin(), list.end());
    EXPECT_EQ(same, (std::multiset<std::string>{"a", "b", "c", "d"}));
}

TEST(ExtensionMethods, RandomElementComesFromTheEnginesGeneratorAndNeedsAnElement) {
    engine::testing::FrameDriver driver;
    std::vector<int> values{5, 6, 7};
    std::set<int> seen;
    // With even odds, the chance that 100 draws miss one of the three values is far below one in a
    // billion, so no seed is set here.
    for (int i = 0; i < 100; ++i) seen.insert(ExtensionMethods::GetRandomElement(values));
    EXPECT_EQ(seen, (std::set<int>{5, 6, 7}));
    std::vector<int> empty;
    EXPECT_THROW(ExtensionMethods::GetRandomElement(empty), engine::IndexOutOfRangeException);
}

TEST(ExtensionMethods, NearlyEqualIncludesBothEndsOfTheBand) {
    // The band is 1 - 1 = 0 to 1 + 1 = 2. These numbers are exact in float, so the ends are tested
    // without rounding error.
    EXPECT_TRUE(ExtensionMethods::IsNearlyEqual(2, 1, 1));
    EXPECT_TRUE(ExtensionMethods::IsNearlyEqual(0, 1, 1));
    EXPECT_FALSE(ExtensionMethods::IsNearlyEqual(2.01f, 1, 1));
    EXPECT_FLOAT_EQ(ExtensionMethods::WithAlpha(engine::Color(1, 0.5f, 0, 1), 0.25f).a, 0.25f);
}

TEST(ExtensionMethods, TimeoutCallsOnceAfterGameTimeUnlessTheComponentIsDestroyed) {
    engine::testing::FrameDriver driver;
    auto* kept = engine::GameObject::Create("Kept")->AddComponent<engine::MonoBehaviour>();
    auto* gone = engine::GameObject::Create("Gone")->AddComponent<engine::MonoBehaviour>();
    int keptCalls = 0;
    int goneCalls = 0;
    ExtensionMethods::Timeout(*kept, 0.5f, [&] { ++keptCalls; });
    ExtensionMethods::Timeout(*gone, 0.5f, [&] { ++goneCalls; });
    // Destroyed while its timeout is still pending, so the callback has to be dropped, not merely
    // delayed.
    engine::Object::Destroy(gone->gameObject());
    // At 60 frames a second, 29 frames are about 0.483 s, just short of the 0.5 s delay. The 40
    // further frames go well past it, which also shows that the callback does not repeat.
    driver.Step(29);
    EXPECT_EQ(keptCalls, 0);
    driver.Step(40);
    EXPECT_EQ(keptCalls, 1);
    EXPECT_EQ(goneCalls, 0);
}

TEST(ExtensionVectors, SignedOneCountsZeroAndNegativeZeroAsPositive) {
    EXPECT_EQ(ExtensionVectors::GetSignedVectorOne({0, -0.5f, 2}), engine::Vector3(1, -1, 1));
    // -0.0f < 0 is false, so a comparison gives 1 where reading the sign bit would give -1.
    EXPECT_EQ(ExtensionVectors::GetSignedVectorOne({-0.0f, -3, 0}), engine::Vector3(1, -1, 1));
    EXPECT_EQ(ExtensionVectors::Pow({2, 3, -1}, 2), engine::Vector3(4, 9, 1));
    // Going to two dimensions drops z = 3, and the second argument supplies the new z = 7.
    EXPECT_EQ(ExtensionVectors::ToVector3(ExtensionVectors::ToVector2({1, 2, 3}), 7), engine::Vector3(1, 2, 7));
}

TEST(ListExtensions, JoinsWithTheSeparatorOnlyAfterTheTextHasBegun) {
    struct Case {
        std::vector<std::string> items;
        std::string joined;
    };
    // The separator depends on the text built so far, not on the item's index. In the second row
    // the text is still empty when "b" comes, so no separator is added; in the third, the empty
    // middle item still gets its own, giving "a, , b".
    const Case cases[] = {
        {{"a", "b", "c"}, "a, b, c"},
        {{"", "b"}, "b"},
        {{"a", "", "b"}, "a, , b"},
        {{}, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(ListExtensions::GetSingleStringFromList(c.items, ", "), c.joined);
    // The rejected item leaves no separator behind, so the result has one bar and not two.
    EXPECT_EQ(ListExtensions::GetSingleStringFromList(std::vector<std::string>{"1.0", "beta", "2.0"}, "|",
                                                      [](const std::string& v) { return v != "beta"; }),
              "1.0|2.0");
    EXPECT_EQ(ListExtensions::FindIndex(std::vector<int>{}, [](int) { return true; }), -1);
    EXPECT_EQ(ListExtensions::FindIndex(std::vector<int>{3, 8, 8}, [](int v) { return v == 8; }), 1);
}

}  // namespace
}  // namespace OstrelCore::Utils::Extensions
