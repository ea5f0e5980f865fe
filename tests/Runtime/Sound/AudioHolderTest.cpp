/*
 * Checks how an AudioHolder picks its next clip in sequence, every-N-times and shuffled playback,
 * and how it fills in the data that goes with a clip. Each test builds a holder from authored
 * values, asks it for clips repeatedly and compares their names, because the holder keeps its
 * place between requests. Random results are checked through fixed seeds, or by comparing
 * generator states to show that nothing was drawn.
 */
#include "Runtime/Sound/AudioHolder.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Runtime/Sound/AudioExtensions.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Random.h"
#include "engine/core/RuntimeReset.h"
#include "engine/core/SystemRandom.h"

namespace PizzaGame::Sound {
namespace {

class Holders : public ::testing::Test {
protected:
    void SetUp() override {
        // Fixes the seed that SystemRandom takes by default. It has to be set before a test builds
        // its holder, so that shuffled orders do not differ from run to run.
        engine::SystemRandom::SetDefaultSeedSource([] { return 1234; });
    }
    void TearDown() override { engine::RuntimeReset::ResetAll(); }

    static std::vector<engine::AudioClipRef> Clips(const std::vector<std::string>& names) {
        std::vector<engine::AudioClipRef> clips;
        for (const auto& name : names) clips.push_back(engine::AudioClip::OfLength(name, 1.0f));
        return clips;
    }
    static AudioHolder Holder(AudioHolder::Authoring authoring) { return AudioHolder(std::move(authoring)); }
    // The names of the next `count` clips the holder gives.
    static std::string Draw(AudioHolder& holder, int count) {
        std::string names;
        for (int i = 0; i < count; ++i) {
            if (!names.empty()) names += " ";
            names += holder.GetClip()->name();
        }
        return names;
    }
};

TEST_F(Holders, SequenceCyclesThroughTheClipsInOrder) {
    // Seven requests on three clips make two full passes and one more clip, so the wrap back to A
    // is seen twice.
    auto holder = Holder({.AudioClips = Clips({"A", "B", "C"})});
    EXPECT_EQ(Draw(holder, 7), "A B C A B C A");
}

struct EveryNTimeCase {
    int interval;
    bool includeFirstTime;
    const char* pattern;  // one letter per try: P plays, s is silent
};

class EveryNTime : public Holders, public ::testing::WithParamInterface<EveryNTimeCase> {};

TEST_P(EveryNTime, PlaysOnlyTheTriesOfItsPattern) {
    const auto& param = GetParam();
    auto holder = Holder({.Interval = param.interval,
                          .PlaybackType = AudioPlaybackType::EveryNTime,
                          .IncludeFirstTime = param.includeFirstTime,
                          .AudioClips = Clips({"A", "B"})});
    std::string pattern;
    std::string played;
    for (std::size_t i = 0; i < std::string(param.pattern).size(); ++i) {
        auto clip = holder.GetClip();
        // A silent try still returns a clip, a one-sample mono one named "empty", so the caller
        // does not have to handle null.
        bool silent = clip->name() == "empty";
        pattern += silent ? 's' : 'P';
        if (!silent) played += clip->name();
        if (silent) {
            EXPECT_EQ(clip->samples(), 1);
            EXPECT_EQ(clip->channels(), 1);
            EXPECT_EQ(clip->frequency(), 44100);
        }
    }
    EXPECT_EQ(pattern, param.pattern);
    // The clips that play still go in order, cycling.
    std::string expected;
    // Silent tries must not use up a clip. In "PsPssPssP" four tries play, and they give A B A B
    // although nine were made.
    for (std::size_t i = 0; i < played.size(); ++i) expected += (i % 2 == 0) ? 'A' : 'B';
    EXPECT_EQ(played, expected);
}

// A try plays when its number is a multiple of Interval + 1, and the first one also plays when it
// is included. With interval 2 that is tries 3, 6 and 9, plus try 1; with interval 1 it is 2, 4
// and 6, plus try 1. Interval 0 plays every try, so the flag changes nothing.
INSTANTIATE_TEST_SUITE_P(Patterns, EveryNTime,
                         ::testing::Values(EveryNTimeCase{2, true, "PsPssPssP"},
                                           EveryNTimeCase{2, false, "ssPssPssP"},
                                           EveryNTimeCase{1, true, "PPsPsP"},
                                           EveryNTimeCase{0, true, "PPPP"},
                                           EveryNTimeCase{0, false, "PPPP"}));

TEST_F(Holders, ShufflePlaysEveryClipOncePerPassAndReordersTheHoldersOwnList) {
    auto holder = Holder({.PlaybackType = AudioPlaybackType::Shuffled, .AudioClips = Clips({"A", "B", "C", "D"})});
    // Gathered over five passes, because a single shuffle may happen to leave the four clips in
    // their authored order.
    bool reordered = false;
    for (int pass = 0; pass < 5; ++pass) {
        std::set<std::string> seen;
        std::vector<std::string> order;
        for (int i = 0; i < 4; ++i) {
            auto name = holder.GetClip()->name();
            seen.insert(name);
            order.push_back(name);
        }
        EXPECT_EQ(seen.size(), 4u) << "pass " << pass;
        std::vector<std::string> listed;
        // Read after the pass's last clip and before the next request, so it also shows that the
        // list is not shuffled again as soon as a pass ends.
        for (const auto& clip : holder.AudioClips()) listed.push_back(clip->name());
        EXPECT_EQ(order, listed) << "a pass plays the holder's list as it stands";
        reordered = reordered || listed != std::vector<std::string>{"A", "B", "C", "D"};
    }
    EXPECT_TRUE(reordered);
}

TEST_F(Holders, ShuffleLeavesShortListsAloneWithoutDrawing) {
    // Two generators with the same seed stay in step only while they draw equally often. Their
    // next values match below only if shuffling none and one clip drew nothing.
    engine::SystemRandom used(7);
    engine::SystemRandom untouched(7);
    std::vector<engine::AudioClipRef> none;
    auto one = Clips({"A"});
    AudioExtensions::Shuffle(none, used);
    AudioExtensions::Shuffle(one, used);
    EXPECT_EQ(one.at(0)->name(), "A");
    EXPECT_EQ(used.Next(), untouched.Next());

    auto many = Clips({"A", "B", "C", "D", "E"});
    AudioExtensions::Shuffle(many, used);
    std::set<std::string> names;
    for (const auto& clip : many) names.insert(clip->name());
    // Five different names from five clips mean that the shuffle neither lost a clip nor doubled
    // one.
    EXPECT_EQ(names.size(), 5u);
}

TEST_F(Holders, ClipDataDrawsTheClipThenThePitchThenTheVolume) {
    auto holder = Holder({.Loop = true,
                          .SoundGroup = AudioGroup::Music,
                          .PitchRandomizationBounds = {0.5f, 1.5f},
                          .VolumeRandomizationBounds = {0.8f, 1.0f},
                          .AudioClips = Clips({"A"}),
                          .StartPlaybackDelay = 0.5f});
    // The expected values are drawn first, pitch before volume, and the generator is then set back
    // to the same seed. GetClipData must repeat those draws in that order, so exact float
    // comparison works, and a swapped or extra draw would show.
    engine::Random::InitState(99);
    float pitch = engine::Random::Range(0.5f, 1.5f);
    float volume = engine::Random::Range(0.8f, 1.0f);
    engine::Random::InitState(99);
    AudioClipInfo info = holder.GetClipData();
    EXPECT_EQ(info.Clip->name(), "A");
    EXPECT_EQ(info.Pitch, pitch);
    EXPECT_EQ(info.Volume, volume);
    EXPECT_TRUE(info.Loop);
    EXPECT_EQ(info.SoundGroup, AudioGroup::Music);
    EXPECT_EQ(info.StartDelay, 0.5f);
}

TEST_F(Holders, EmptyRangesMeanOneAndOtherRangesStayWithinTheirBounds) {
    // Bounds of zero and zero stand for no randomization and give 1, the neutral factor, instead
    // of a pitch or volume of 0.
    EXPECT_EQ(AudioHolder::GetRandomization({0.0f, 0.0f}), 1.0f);
    auto state = engine::Random::state();
    EXPECT_EQ(AudioHolder::GetRandomization({0.0f, 0.0f}), 1.0f);
    EXPECT_EQ(engine::Random::state(), state) << "an empty range draws nothing";
    for (int i = 0; i < 200; ++i) {
        float volume = AudioHolder::GetRandomization({0.8f, 1.0f});
        EXPECT_GE(volume, 0.8f);
        EXPECT_LE(volume, 1.0f);
    }
}

TEST_F(Holders, AnUnknownPlaybackTypeFailsOnTheFirstRequest) {
    // Built outside EXPECT_THROW, so the constructor has to accept the unknown type and the
    // exception has to come from GetClip.
    auto holder = Holder({.PlaybackType = static_cast<AudioPlaybackType>(7), .AudioClips = Clips({"A"})});
    EXPECT_THROW(holder.GetClip(), engine::ArgumentOutOfRangeException);
}

TEST_F(Holders, ACopyStartsItsOwnOrderAndAMoveKeepsIt) {
    auto holder = Holder({.AudioClips = Clips({"A", "B", "C"})});
    EXPECT_EQ(Draw(holder, 1), "A");
    // The source has already given A. The copy starts again at A, and drawing from it must not
    // advance the source, whose place then passes to the moved holder, so that one goes on with B.
    AudioHolder copy = holder;
    EXPECT_EQ(Draw(copy, 1), "A");
    AudioHolder moved = std::move(holder);
    EXPECT_EQ(Draw(moved, 1), "B");
}

}  // namespace
}  // namespace PizzaGame::Sound
