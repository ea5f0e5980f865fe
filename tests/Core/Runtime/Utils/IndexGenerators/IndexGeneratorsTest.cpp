/*
 * Checks the generators that give out indexes from 0 up to a count: one in sequence, one in random
 * order without repeats inside a pass.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "Core/Runtime/Utils/IndexGenerators/SequenceIndexGenerator.h"
#include "Core/Runtime/Utils/IndexGenerators/UniqueIndexGenerator.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Random.h"
#include "engine/testing/FrameDriver.h"

namespace Core::Utils::IndexGenerators {
namespace {

// Advances the generator it is given, so a second call continues where the first one stopped.
std::vector<int> Take(IIndexGenerator& generator, int count) {
    std::vector<int> values;
    for (int i = 0; i < count; ++i) values.push_back(generator.Get());
    return values;
}

TEST(SequenceIndexGenerator, CyclesThroughItsIndexesAndResetsToZeroNotBeforeIt) {
    SequenceIndexGenerator three(3);
    EXPECT_EQ(Take(three, 4), (std::vector<int>{0, 1, 2, 0}));
    three.Reset();
    // Reset acts as if 0 had just been given, so the next index is 1, whereas a new generator
    // starts with 0.
    EXPECT_EQ(three.Get(), 1);

    SequenceIndexGenerator one(1);
    one.Reset();
    // With a single index the step after 0 wraps to 0 again.
    EXPECT_EQ(Take(one, 2), (std::vector<int>{0, 0}));
}

TEST(UniqueIndexGenerator, GivesEachIndexOncePerPassAndRepeatsTheOrderUnlessToldToShuffle) {
    engine::testing::FrameDriver driver;
    engine::Random::InitState(7);
    UniqueIndexGenerator repeating(4, false);
    auto pass = Take(repeating, 4);
    auto sorted = pass;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{0, 1, 2, 3}));
    // Without shuffling, the second pass repeats the random order of the first.
    EXPECT_EQ(Take(repeating, 4), pass);

    // Over several passes a reshuffling generator still gives each index once per pass.
    UniqueIndexGenerator reshuffling(4, true);
    for (int round = 0; round < 5; ++round) {
        auto values = Take(reshuffling, 4);
        std::sort(values.begin(), values.end());
        EXPECT_EQ(values, (std::vector<int>{0, 1, 2, 3}));
    }
}

TEST(UniqueIndexGenerator, RefusesAGeneratorWithoutIndexes) {
    // A count of 0 is refused in the constructor, before Get can be called.
    EXPECT_THROW(UniqueIndexGenerator(0, false), engine::ArgumentOutOfRangeException);
}

}  // namespace
}  // namespace Core::Utils::IndexGenerators
