/*
 * Checks that a game's mood follows from its seed and number alone, and pins the first moods of
 * seeds 3 and 0, which the mood runs in GameRunTest play.
 */
#include "ChildMood.h"

#include <gtest/gtest.h>

#include <set>

#include "RunnerOptions.h"

namespace runner {
namespace {

TEST(ChildMood, TheDefaultSeedKeepsTheChildBusyAndOtherSeedsDrawEachGamesMood) {
    std::set<ChildMood> drawn;
    for (int game = 0; game < 40; ++game) {
        EXPECT_EQ(MoodOfGame(kDefaultSeed, game), ChildMood::Busy) << game;
        EXPECT_EQ(MoodOfGame(5, game), MoodOfGame(5, game)) << "the same seed, the same moods";
        // The set drops repeats, so 40 draws leave one entry per mood seen.
        drawn.insert(MoodOfGame(5, game));
    }
    EXPECT_EQ(drawn.size(), 3u) << "a seed's games show every mood";
    // The seeds the game runs rely on.
    EXPECT_EQ(MoodOfGame(3, 0), ChildMood::Dreamy);
    EXPECT_EQ(MoodOfGame(0, 0), ChildMood::Restless);
}

}  // namespace
}  // namespace runner
