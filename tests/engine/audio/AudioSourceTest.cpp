/*
 * Drives one audio source frame by frame and checks when it stops playing and what AudioLog
 * records on the way. Tests set a clip and start the source, then step the FrameDriver, since
 * playback ends during a step. The expected frame counts follow from steps of 1/60 second.
 * AudioLog is shared static state, so the exact event counts rely on a log that is empty when a
 * test begins. The last test needs no scene and covers the lookup of mixer groups by name.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioLog.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/FrameDriver.h"

namespace engine::testing {
namespace {

class Audio : public ::testing::Test {
protected:
    AudioMixer mixer{"Main"};  // an asset: outlives the scene that routes to it
    FrameDriver driver;
    AudioSource* source = GameObject::Create("Speaker")->AddComponent<AudioSource>();

    // Gives the 1-based number of the step in which playback ended, or -1 if the source still
    // plays after limit steps, so a source that never stops fails the comparison instead of
    // hanging the test.
    int FramesUntilStopped(int limit = 1000) {
        for (int frames = 1; frames <= limit; ++frames) {
            driver.Step();
            if (!source->isPlaying()) return frames;
        }
        return -1;
    }
};

TEST_F(Audio, NonLoopingSourceStopsInTheFrameItsLengthHasPassed) {
    source->SetClip(AudioClip::OfLength("pop", 0.5f));
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(FramesUntilStopped(), 30);
    ASSERT_EQ(AudioLog::Events().size(), 2u);
    EXPECT_EQ(AudioLog::Events()[0].kind, AudioEventKind::Play);
    EXPECT_EQ(AudioLog::Events()[1].kind, AudioEventKind::Ended);
    EXPECT_EQ(AudioLog::Events()[1].clip, "pop");
}

TEST_F(Audio, DelayedPlayCountsAsPlayingAndWaitsBeforeTheClip) {
    source->SetClip(AudioClip::OfLength("pop", 0.5f));
    source->PlayDelayed(0.5f);
    EXPECT_TRUE(source->isPlaying());
    // Half a second of delay plus half a second of clip is one second, or 60 frames.
    EXPECT_EQ(FramesUntilStopped(), 60);
}

TEST_F(Audio, PitchSpeedsPlaybackAndTimeScaleDoesNot) {
    Time::timeScale = 0.0f;
    source->SetClip(AudioClip::OfLength("pop", 0.5f));
    source->SetPitch(2.0f);
    source->Play();
    // At pitch 2 the 0.5 s clip lasts 0.25 s, which is 15 frames even with timeScale at zero.
    EXPECT_EQ(FramesUntilStopped(), 15);
}

TEST_F(Audio, LoopingSourcePlaysUntilStoppedAndDisablingStopsIt) {
    source->SetClip(AudioClip::OfLength("music", 0.1f));
    source->loop = true;
    source->Play();
    // 100 frames are about 1.67 s, more than sixteen passes of the 0.1 s clip.
    driver.Step(100);
    EXPECT_TRUE(source->isPlaying());
    source->SetEnabled(false);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(AudioLog::Events().back().kind, AudioEventKind::Stop);
}

TEST_F(Audio, VolumeChangesOfAPlayingSourceAreLoggedWithItsGroup) {
    mixer.AddGroup("Music");
    source->outputAudioMixerGroup = mixer.FindMatchingGroups("Music").at(0);
    source->SetClip(AudioClip::OfLength("theme", 10.0f));
    source->Play();
    source->SetVolume(0.25f);
    source->SetVolume(2.0f);
    ASSERT_EQ(AudioLog::Events().size(), 3u);
    EXPECT_EQ(AudioLog::Events()[1].volume, 0.25f);
    EXPECT_EQ(AudioLog::Events()[2].volume, 1.0f) << "volume is clamped to [0, 1]";
    EXPECT_EQ(AudioLog::Events()[2].group, "Music");
}

TEST_F(Audio, TheLogKeepsABoundedWindowOfTheNewestEventsInOrderAndRaisesEveryOne) {
    source->SetClip(AudioClip::OfLength("theme", 1000.0f));
    source->Play();
    int raised = 0;
    // Added after Play, so only volume changes are counted. The handler refers to a local variable
    // and must be removed before the test returns.
    auto subscription = AudioLog::Recorded().Add([&](const AudioEvent&) { ++raised; });
    // Several times the window, so old events have to be dropped. The final i is odd as long as
    // kWindow is even.
    const int changes = static_cast<int>(AudioLog::kWindow) * 5 + 7;
    for (int i = 1; i <= changes; ++i) {
        source->SetVolume(static_cast<float>(i % 2) * 0.5f);
        ASSERT_LE(AudioLog::Events().size(), 2 * AudioLog::kWindow);
    }
    AudioLog::Recorded().Remove(subscription);
    EXPECT_EQ(raised, changes);
    const auto& events = AudioLog::Events();
    ASSERT_GE(events.size(), AudioLog::kWindow);
    EXPECT_EQ(events.back().volume, 0.5f);  // the last change, an odd one
    // Volumes alternate between 0.5 and 0, so a single event lost or swapped inside the window
    // would put two equal values side by side.
    for (std::size_t i = 1; i < events.size(); ++i) ASSERT_NE(events[i].volume, events[i - 1].volume) << i;
}

TEST(AudioMixerGroups, FindMatchingGroupsBySubPathInOrder) {
    AudioMixer mixer("Main");
    mixer.AddGroup("Sfx");
    mixer.AddGroup("Voiceover");
    mixer.AddGroup("SfxLoud");
    auto found = mixer.FindMatchingGroups("Sfx");
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0]->name(), "Sfx");
    EXPECT_EQ(found[1]->name(), "SfxLoud");
}

}  // namespace
}  // namespace engine::testing
