/*
 * Drives a music player through simulated frames and checks what it did from the shared audio log.
 * The player picks its first track while waking, then polls its source and moves on in playlist
 * order when it finds the source not playing. Each test places a player, advances time and
 * compares the logged plays, ends, volume or track index. The random generator and the log are
 * shared state, so seeding has to come before a player wakes, and a test that places several
 * players clears the log between them.
 */
#include "utility-library/Sounds/MusicPlayer.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioLog.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/FrameDriver.h"

namespace OstrelCore::Utils::Sounds {
namespace {

using engine::AudioEvent;
using engine::AudioEventKind;
using engine::AudioLog;

// A player of half-second tracks "t0", "t1", ... on a source of its child; it wakes
// here and plays from the next frame on.
struct MusicFixture : testing::Test {
    // The object stays inactive until its fields are filled, because waking already reads the
    // playlist and draws the first track. A negative firstTrack leaves the generator as it is, for
    // tests where the starting track does not matter.
    MusicPlayer* Place(int tracks, float delay = 0.0f, int firstTrack = -1) {
        if (firstTrack >= 0) SeedFirstPick(tracks, firstTrack);
        auto* object = engine::GameObject::Create("Music");
        object->SetActive(false);
        // The source sits on a child so that a test can deactivate it alone while the player above
        // keeps polling.
        source = engine::GameObject::Create("Speaker", object->transform())->AddComponent<engine::AudioSource>();
        auto* player = object->AddComponent<MusicPlayer>();
        for (int i = 0; i < tracks; ++i)
            player->_musicClips.push_back(engine::AudioClip::OfLength("t" + std::to_string(i), 0.5f));
        player->_musicPlayer = source;
        player->_volume = 0.8f;
        player->_delayBeforeStartPlaying = delay;
        object->SetActive(true);
        return player;
    }
    // Seeds the shared generator so that the first draw over `count` gives `wanted`.
    static void SeedFirstPick(int count, int wanted) {
        // Tries seeds until one fits. There is no upper bound, so `wanted` must lie in 0..count−1
        // or the search does not end.
        for (int seed = 1;; ++seed) {
            engine::Random::InitState(seed);
            if (engine::Random::Range(0, count) != wanted) continue;
            // The trial draw has used up the first number, so the same seed is set again for the
            // player to draw it.
            engine::Random::InitState(seed);
            return;
        }
    }
    static std::vector<AudioEvent> Events(AudioEventKind kind) {
        std::vector<AudioEvent> found;
        for (const AudioEvent& e : AudioLog::Events())
            if (e.kind == kind) found.push_back(e);
        return found;
    }
    static std::vector<std::string> Played() {
        std::vector<std::string> clips;
        for (const AudioEvent& e : Events(AudioEventKind::Play)) clips.push_back(e.clip);
        return clips;
    }

    engine::testing::FrameDriver driver;
    engine::AudioSource* source = nullptr;
};

TEST_F(MusicFixture, TheFirstTrackIsRandomAndTheOthersFollowInPlaylistOrder) {
    MusicPlayer* player = Place(3, 0.0f, 2);
    EXPECT_EQ(player->CurrentClipIndex(), 2);
    EXPECT_FALSE(source->playOnAwake);
    EXPECT_FALSE(source->loop);
    EXPECT_FLOAT_EQ(source->volume(), 0.8f);
    // Half-second tracks start at about 0, 0.5, 1, 1.5 and 2 seconds, which makes five plays.
    // After t2, the last of three, the order returns to t0.
    driver.RunFor(2.1f);
    EXPECT_EQ(Played(), (std::vector<std::string>{"t2", "t0", "t1", "t2", "t0"}));
}

TEST_F(MusicFixture, ASingleTrackRepeatsEachTimeStartedByThePollAfterItEnded) {
    Place(1);
    driver.RunFor(1.6f);
    const auto plays = Events(AudioEventKind::Play);
    const auto ends = Events(AudioEventKind::Ended);
    // Four starts at about 0, 0.5, 1 and 1.5 seconds, the last still sounding at 1.6. Both sizes
    // are asserted because the loop below indexes plays one past ends.
    ASSERT_EQ(plays.size(), 4u);
    ASSERT_EQ(ends.size(), 3u);
    for (std::size_t i = 0; i < ends.size(); ++i) {
        EXPECT_EQ(plays[i + 1].clip, "t0");
        EXPECT_EQ(plays[i + 1].frame, ends[i].frame) << "no gap beyond one poll";
    }
}

TEST_F(MusicFixture, TheFirstTrackWaitsForTheStartDelay) {
    Place(2, 1.0f);
    // The two runs bracket the delay: nothing at 0.95 seconds, one play by 1.05.
    driver.RunFor(0.95f);
    EXPECT_TRUE(Played().empty());
    driver.RunFor(0.1f);
    EXPECT_EQ(Played().size(), 1u);
}

TEST_F(MusicFixture, StartPlayWhilePlayingRestartsThePollingAndLeavesTheTrackAlone) {
    MusicPlayer* player = Place(2, 0.0f, 0);
    driver.Step(10);
    // Counts events of every kind, so a stop followed by a fresh play would show as well.
    // StartPlay is called twice to reveal a poll loop left running beside the new one.
    const std::size_t before = AudioLog::Events().size();
    player->StartPlay();
    player->StartPlay();
    driver.Step();
    EXPECT_EQ(AudioLog::Events().size(), before) << "no stop, no new play";
    EXPECT_TRUE(source->isPlaying());
    driver.RunFor(0.5f);
    EXPECT_EQ(Played(), (std::vector<std::string>{"t0", "t1"})) << "one poll loop switches once";
}

TEST_F(MusicFixture, StopPlayingFadesOutStopsAndARestartBringsTheVolumeBack) {
    MusicPlayer* player = Place(1);
    player->_fadeOutDuration = 1.5f;
    driver.Step(5);
    player->StopPlaying();
    // Half of the fade, so the volume must be strictly between its ends; the same time again
    // completes it.
    driver.RunFor(0.75f);
    EXPECT_GT(source->volume(), 0.0f);
    EXPECT_LT(source->volume(), 0.8f);
    driver.RunFor(0.75f);
    EXPECT_FLOAT_EQ(source->volume(), 0.0f);
    EXPECT_FALSE(source->isPlaying());
    // Counted after the fade, so tracks begun before that do not matter. The next two seconds
    // would hold about four more half-second tracks if polling went on.
    const std::size_t plays = Played().size();
    driver.RunFor(2.0f);
    EXPECT_EQ(Played().size(), plays) << "no further track starts";

    player->StartPlay();
    driver.Step();
    EXPECT_EQ(Played().size(), plays + 1);
    EXPECT_FLOAT_EQ(source->volume(), 0.8f);
}

TEST_F(MusicFixture, ARestartDuringTheFadeEndsTheFade) {
    MusicPlayer* player = Place(2);
    driver.Step(2);
    player->StopPlaying();
    driver.RunFor(0.5f);
    // Switching during the fade has to cancel it. Otherwise the fade would go on lowering the
    // volume and stop the source within the following two seconds.
    player->SwitchSong();
    driver.RunFor(2.0f);
    EXPECT_FLOAT_EQ(source->volume(), 0.8f);
    EXPECT_TRUE(source->isPlaying()) << "the fade's end does not stop the music any more";
}

// Such a source is never playing, so each poll moves on to the next track; it
// tries one per step instead of switching again inside the switch.
TEST_F(MusicFixture, ASourceThatCannotPlayTriesOneTrackPerStepUntilItCan) {
    // spoil takes away the source's ability to play and mend gives it back; the lambdas capture
    // nothing, so they convert to plain function pointers.
    struct Case {
        const char* name;
        void (*spoil)(MusicPlayer&, engine::AudioSource&);
        void (*mend)(MusicPlayer&, engine::AudioSource&);
    };
    const Case cases[] = {
        {"source disabled", [](MusicPlayer&, engine::AudioSource& s) { s.SetEnabled(false); },
         [](MusicPlayer&, engine::AudioSource& s) { s.SetEnabled(true); }},
        {"object inactive", [](MusicPlayer&, engine::AudioSource& s) { s.gameObject()->SetActive(false); },
         [](MusicPlayer&, engine::AudioSource& s) { s.gameObject()->SetActive(true); }},
        {"every clip missing",
         [](MusicPlayer& p, engine::AudioSource&) { p._musicClips = {nullptr, nullptr, nullptr}; },
         [](MusicPlayer& p, engine::AudioSource&) {
             // Three clips again, so the index the player has reached stays inside the list.
             p._musicClips = {engine::AudioClip::OfLength("back", 0.5f), engine::AudioClip::OfLength("back", 0.5f),
                              engine::AudioClip::OfLength("back", 0.5f)};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The log still holds the plays of the previous case, which would fail the check that
        // nothing has played.
        AudioLog::Clear();
        MusicPlayer* player = Place(3, 0.0f, 0);
        player->_waitStepDuration = 0.1f;
        // Done before the first step, since the player starts its first track only on the next
        // frame.
        c.spoil(*player, *source);
        int switches = 0;
        // `last` is refreshed after each frame's comparison, so every change of index counts once.
        // Thirty frames with a wait of 0.1 s give about five switches, and the bounds allow one
        // either way.
        for (int frame = 0, last = player->CurrentClipIndex(); frame < 30; ++frame, last = player->CurrentClipIndex()) {
            driver.Step();
            switches += player->CurrentClipIndex() != last;
        }
        EXPECT_GE(switches, 4) << "half a second of 0.1 s steps";
        EXPECT_LE(switches, 6);
        EXPECT_TRUE(Played().empty());
        c.mend(*player, *source);
        driver.RunFor(0.25f);
        EXPECT_FALSE(Played().empty()) << "it plays again as soon as the source can";
        // Removed at once, so this player does not go on polling and logging during the next case.
        engine::Object::DestroyImmediate(player->gameObject());
    }
}

TEST_F(MusicFixture, AnEmptyPlaylistIsAnErrorAndNothingEverPlays) {
    // Has to precede Place, because the error is logged while the player wakes, as it disables
    // itself.
    driver.logs().ExpectErrors();
    MusicPlayer* player = Place(0);
    EXPECT_TRUE(driver.logs().Contains(engine::LogType::Error, "Add sound tracks please!!!"));
    EXPECT_FALSE(player->enabled());
    // Both entry points are called on the disabled player, to show that neither starts playback
    // without tracks.
    player->SwitchSong();
    player->StartPlay();
    driver.RunFor(1.0f);
    EXPECT_TRUE(Played().empty());
}

}  // namespace
}  // namespace OstrelCore::Utils::Sounds
