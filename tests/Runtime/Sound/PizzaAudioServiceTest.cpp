/*
 * Drives the audio service frame by frame against a mixer with three groups and checks what its
 * active and pooled sources do. The tests build holders, ask for plays, stops or fades, then
 * advance time with driver.Step(), because a plain stop only marks a source and the clean-up of a
 * later step puts it back in the pool. A frame lasts 1/60 s, so durations turn into exact frame
 * counts. Several tests reuse a pooled source to check that an older fade leaves its new sound
 * alone. The last one unloads a scene to see which loops end with it.
 */
#include "Runtime/Sound/PizzaAudioService.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/async/Task.h"
#include "engine/audio/AudioLog.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/FrameDriver.h"

namespace PizzaGame::Sound {
namespace {

using engine::AudioClip;
using engine::AudioClipRef;

class AudioService : public ::testing::Test {
protected:
    AudioService() {
        mixer->AddGroup("Voiceover");
        mixer->AddGroup("Sfx");
        mixer->AddGroup("Music");
        service = engine::GameObject::Create("Sounds")->AddComponent<PizzaAudioService>();
        service->SetAudioMixer(mixer);
        service->Initialize();
        driver.Step();  // the service has started; Time::deltaTime is one step
    }

    // Equal volume bounds leave the random volume no spread, so 0.6 plays at exactly 0.6. The
    // default 0 gives a source volume of 1, as the first test checks.
    static AudioHolder Holder(std::vector<AudioClipRef> clips, bool loop = false, float volume = 0.0f,
                              float delay = 0.0f) {
        AudioHolder::Authoring authoring;
        authoring.Loop = loop;
        authoring.SoundGroup = AudioGroup::Sfx;
        authoring.AudioClips = std::move(clips);
        authoring.VolumeRandomizationBounds = {volume, volume};
        authoring.StartPlaybackDelay = delay;
        return AudioHolder(std::move(authoring));
    }
    // Ten seconds are 600 frames, longer than the tests here run, so a clip of default length does
    // not end by itself; tests about ending pass a shorter one.
    static AudioClipRef Clip(const std::string& name, float seconds = 10.0f) {
        return AudioClip::OfLength(name, seconds);
    }

    int ActiveCount() const { return static_cast<int>(service->ActiveAudioSources().size()); }
    engine::AudioSource* Active(int index) const { return service->ActiveAudioSources().at(index).get(); }
    std::vector<std::string> ActiveClips() const {
        std::vector<std::string> names;
        for (const auto& source : service->ActiveAudioSources()) names.push_back(source->clip()->name());
        return names;
    }

    engine::testing::FrameDriver driver;
    std::shared_ptr<engine::AudioMixer> mixer = std::make_shared<engine::AudioMixer>("Main");
    PizzaAudioService* service = nullptr;
};

TEST_F(AudioService, PlayStartsAPooledChildSourceRoutedToTheHoldersGroup) {
    auto holder = Holder({Clip("pop")});
    service->Play(holder);
    ASSERT_EQ(ActiveCount(), 1);
    engine::AudioSource* source = Active(0);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->clip()->name(), "pop");
    EXPECT_EQ(source->volume(), 1.0f);
    EXPECT_EQ(source->pitch(), 1.0f);
    EXPECT_FALSE(source->loop);
    ASSERT_NE(source->outputAudioMixerGroup, nullptr);
    EXPECT_EQ(source->outputAudioMixerGroup->name(), "Sfx");
    EXPECT_EQ(source->gameObject()->name, "AudioSource");
    EXPECT_EQ(source->transform()->parent(), service->transform());
}

TEST_F(AudioService, ANonLoopingSoundGoesBackToThePoolInTheFirstFrameItNoLongerPlays) {
    auto holder = Holder({Clip("pop", 0.5f)});
    service->Play(holder);
    engine::AudioSource* source = Active(0);
    // 29 steps of 1/60 s make about 0.483 s, short of the clip's 0.5 s. The next step reaches it,
    // and the clean-up of that same frame pools the source.
    driver.Step(29);
    EXPECT_EQ(ActiveCount(), 1) << "still playing after 29 frames";
    driver.Step();
    EXPECT_EQ(ActiveCount(), 0);
    EXPECT_EQ(service->InactiveSourceCount(), 1);
    service->Play(holder);
    EXPECT_EQ(Active(0), source) << "the pooled source is handed out again";
}

TEST_F(AudioService, ALoopingSoundStaysActiveUntilStoppedAndStopsAtTheNextCleanUp) {
    auto holder = Holder({Clip("theme", 0.1f)}, true);
    service->Play(holder);
    driver.Step(60);
    ASSERT_EQ(ActiveCount(), 1);
    engine::AudioSource* source = Active(0);
    service->Stop(holder);
    EXPECT_TRUE(source->isPlaying()) << "marked, not yet stopped";
    driver.Step();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(ActiveCount(), 0);
    EXPECT_EQ(service->InactiveSourceCount(), 1);
}

// PlayIfNotPlaying counts a source that is marked but not yet cleaned up as playing, so the stop
// wins for the rest of the frame.
TEST_F(AudioService, StopThenPlayIfNotPlayingInOneFramePlaysNothing) {
    auto holder = Holder({Clip("hiss")}, true);
    service->Play(holder);
    service->Stop(holder);
    service->PlayIfNotPlaying(holder, false);
    EXPECT_EQ(ActiveCount(), 1);
    driver.Step();
    EXPECT_EQ(ActiveCount(), 0);
    service->PlayIfNotPlaying(holder, false);
    EXPECT_EQ(ActiveCount(), 1) << "once the source is gone the holder plays again";
}

TEST_F(AudioService, PlayIfNotPlayingDuringAFadeOutPlaysNothing) {
    auto holder = Holder({Clip("hiss")}, true);
    service->Play(holder);
    service->StopWithFade(holder);
    // A fade-out takes half a second, 30 frames, so after 10 the source is still audible and
    // active.
    driver.Step(10);
    service->PlayIfNotPlaying(holder, true);
    EXPECT_EQ(ActiveCount(), 1);
}

TEST_F(AudioService, ADelayedSoundIsActiveAtOnceAndItsFadeRunsDuringTheDelay) {
    auto holder = Holder({Clip("voice")}, false, 0.5f, 0.5f);
    service->PlayWithFadeAsync(holder, 0.25f).Forget();
    ASSERT_EQ(ActiveCount(), 1);
    engine::AudioSource* source = Active(0);
    EXPECT_TRUE(source->isPlaying());
    // Five frames are about 0.083 s, so the 0.5 s delay is far from over while the 0.25 s fade has
    // already taken several steps.
    driver.Step(5);
    EXPECT_GT(source->volume(), 0.0f);
    EXPECT_LT(source->time(), 0.001f) << "the clip itself has not started yet";
}

TEST_F(AudioService, FadeInOfPointSixRisesTwoPointFourPerSecondAndEndsExactlyAtTheVolume) {
    auto holder = Holder({Clip("hiss")}, true, 0.6f);
    auto fade = service->PlayWithFadeAsync(holder, PizzaAudioService::FadeDuration);
    engine::AudioSource* source = Active(0);
    // FadeDuration is 0.25 s, so the rate is 0.6 / 0.25 = 2.4 per second, or 0.04 per frame.
    const float step = 2.4f * engine::Time::deltaTime;
    EXPECT_NEAR(source->volume(), step, 1e-6f) << "the first step is taken in the frame of the request";
    int frames = 0;
    // The exact comparison ends the loop only if the fade finishes on the volume itself and not on
    // a rounded sum; the frame limit keeps a fade that misses it from looping forever.
    while (source->volume() != 0.6f && frames < 100) {
        driver.Step();
        ++frames;
        // One more step than frames, because the request itself took the first one; the minimum
        // covers the clamped last step.
        EXPECT_NEAR(source->volume(), std::min(0.6f, step * static_cast<float>(frames + 1)), 1e-5f);
    }
    EXPECT_EQ(frames, 14) << "15 steps of 0.04";
    EXPECT_FALSE(fade.IsCompleted()) << "the loop looks once more in the next frame";
    driver.Step();
    EXPECT_TRUE(fade.IsCompletedSuccessfully());
    EXPECT_EQ(source->volume(), 0.6f);
}

TEST_F(AudioService, FadeOutFallsAtTwiceTheStartVolumePerSecondAndStopsAtTheCleanUpAfterZero) {
    auto holder = Holder({Clip("hiss")}, true, 0.6f);
    service->Play(holder);
    engine::AudioSource* source = Active(0);
    service->StopWithFade(holder);
    // Twice the start volume per second: 0.6 gives 1.2, or 0.02 per frame, so the fade lasts half
    // a second.
    const float step = 1.2f * engine::Time::deltaTime;
    EXPECT_NEAR(source->volume(), 0.6f - step, 1e-6f);
    int frames = 0;
    while (source->volume() > 0.0f && frames < 100) {
        driver.Step();
        ++frames;
        EXPECT_TRUE(source->isPlaying());
        EXPECT_NEAR(source->volume(), std::max(0.0f, 0.6f - step * static_cast<float>(frames + 1)), 1e-5f);
    }
    EXPECT_EQ(frames, 29) << "30 steps of 0.02: half a second";
    EXPECT_EQ(ActiveCount(), 1);
    driver.Step();  // the fade sees 0 and marks the source; the clean-up of the same frame stops it
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(ActiveCount(), 0);
    EXPECT_EQ(service->InactiveSourceCount(), 1);
}

// A stop draws the holder's next clip just as a play does, but finds its source by holder: it ends
// the playing A although it drew B.
TEST_F(AudioService, StopAdvancesTheHoldersOrderLikeAPlay) {
    auto holder = Holder({Clip("A"), Clip("B"), Clip("C")}, true);
    service->Play(holder);  // A
    service->Stop(holder);  // draws B
    driver.Step();
    service->Play(holder);
    EXPECT_EQ(ActiveClips(), std::vector<std::string>{"C"});
}

TEST_F(AudioService, StopsReachEverySourceOfALoopingHolderWithSeveralClipsOldestFirst) {
    auto holder = Holder({Clip("A"), Clip("B")}, true);
    auto other = Holder({Clip("A")}, true);
    service->Play(other);
    service->Play(holder);  // A
    service->Play(holder);  // B
    // Two active sources play a clip named A here, and the other holder's is the older one, so the
    // stop has to pick by holder and not by clip name or age alone.
    service->Stop(holder);  // draws A, stops the oldest of this holder
    driver.Step();
    EXPECT_EQ(ActiveClips(), (std::vector<std::string>{"A", "B"})) << "the other holder's A plays on";
    EXPECT_EQ(Active(1)->clip()->name(), "B");
    service->Stop(holder);  // draws B
    service->Stop(holder);  // nothing left of this holder
    driver.Step();
    // This A can only be the other holder's, as it outlasts a stop for each source of this holder.
    EXPECT_EQ(ActiveClips(), std::vector<std::string>{"A"});
}

TEST_F(AudioService, AFadeNeverTouchesASourceThatNowServesAnotherSound) {
    auto slow = Holder({Clip("slow")}, true, 1.0f);
    auto next = Holder({Clip("next")}, true, 0.5f);
    auto fade = service->PlayWithFadeAsync(slow, 2.0f);
    engine::AudioSource* source = Active(0);
    driver.Step(10);
    service->StopAllSound();
    driver.Step();
    service->Play(next);
    // The checks below mean something only if the pool hands back the very source the old fade was
    // working on.
    ASSERT_EQ(Active(0), source);
    // The old fade was to last 120 frames and would still be running here; one leftover step would
    // move the volume off 0.5.
    driver.Step(30);
    EXPECT_EQ(source->volume(), 0.5f);
    EXPECT_TRUE(fade.IsCompletedSuccessfully()) << "the fade ended with its play";
}

TEST_F(AudioService, AFadeOutOvertakesAFadeInAndReleasesItsSourceOnce) {
    auto holder = Holder({Clip("hiss")}, true, 1.0f);
    auto fadeIn = service->PlayWithFadeAsync(holder, 1.0f);
    engine::AudioSource* source = Active(0);
    driver.Step(20);
    const float peak = source->volume();
    ASSERT_GT(peak, 0.2f);
    service->StopWithFade(holder);
    float last = source->volume();
    for (int frame = 0; frame < 40 && source->isPlaying(); ++frame) {
        driver.Step();
        EXPECT_LE(source->volume(), last);
        last = source->volume();
    }
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(fadeIn.IsCompletedSuccessfully());
    EXPECT_EQ(service->InactiveSourceCount(), 1);
    // Extra frames give the overtaken fade-in the chance to release the source again, which would
    // show as a second pooled entry.
    driver.Step(5);
    EXPECT_EQ(service->InactiveSourceCount(), 1);
}

TEST_F(AudioService, AFadeOutWhoseSourceWasStoppedMeanwhileLeavesTheNextSoundAlone) {
    auto hiss = Holder({Clip("hiss")}, true, 1.0f);
    auto theme = Holder({Clip("theme")}, true, 1.0f);
    service->Play(hiss);
    engine::AudioSource* source = Active(0);
    service->StopWithFade(hiss);
    // Two stops now claim the source, the running fade-out and this mark. It must be pooled once,
    // and the fade-out must let go of it.
    service->StopAllSound();
    driver.Step();
    EXPECT_EQ(service->InactiveSourceCount(), 1);
    service->Play(theme);
    ASSERT_EQ(Active(0), source);
    // Twice the 30 frames of a fade-out, so one that had survived would have silenced and stopped
    // the theme by now.
    driver.Step(60);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->volume(), 1.0f);
    EXPECT_EQ(ActiveCount(), 1);
}

TEST_F(AudioService, PlayByIdTakesTheFirstMatchAndItsIfNotPlayingFormChecksThatHolder) {
    std::vector<AudioHolderById> holders;
    holders.push_back({Holder({Clip("first")}, true), "Sea"});
    holders.push_back({Holder({Clip("second")}, true), "Sea"});
    holders.push_back({Holder({Clip("classic")}, true), "Classic"});
    service->PlayById("Sea", holders, false);
    EXPECT_EQ(ActiveClips(), std::vector<std::string>{"first"});
    // The first "Sea" holder is playing, so nothing happens; checking the second one would add
    // "second" to the list.
    service->PlayByIdIfNotPlaying("Sea", holders, false);
    service->PlayByIdIfNotPlaying("Classic", holders, true);
    EXPECT_EQ(ActiveClips(), (std::vector<std::string>{"first", "classic"}));
    // (1/60) / 0.25 is about 0.067, the first fade step towards volume 1.
    EXPECT_NEAR(Active(1)->volume(), engine::Time::deltaTime / PizzaAudioService::FadeDuration, 1e-6f)
        << "fading in from silence";
}

TEST_F(AudioService, AnUnknownIdOrAHolderWithoutClipsLogsAnErrorAndPlaysNothing) {
    driver.logs().ExpectErrors();
    std::vector<AudioHolderById> holders;
    holders.push_back({Holder({Clip("sea")}), "Sea"});
    AudioHolder empty;
    // Ids are compared with case, so "sea" does not find "Sea".
    service->PlayById("sea", holders, false);
    service->PlayByIdIfNotPlaying("Robot", holders, true);
    service->Play(empty);
    auto fade = service->PlayWithFadeAsync(empty, 0.25f);
    service->Stop(empty);
    // With nothing to play, the task comes back already complete, so a caller awaiting it goes on
    // at once.
    EXPECT_TRUE(fade.IsCompletedSuccessfully());
    EXPECT_EQ(ActiveCount(), 0);
    EXPECT_TRUE(driver.logs().Contains(engine::LogType::Error, "no sound with the id \"sea\""));
    EXPECT_TRUE(driver.logs().Contains(engine::LogType::Error, "no sound with the id \"Robot\""));
    // Two unknown ids, plus one error each for Play, PlayWithFadeAsync and Stop on the empty
    // holder.
    EXPECT_EQ(driver.logs().Count(engine::LogType::Error), 5);
}

TEST_F(AudioService, StopAllSoundStopsEverySourceAtTheNextCleanUp) {
    auto a = Holder({Clip("a")}, true);
    auto b = Holder({Clip("b")});
    service->Play(a);
    service->Play(b);
    service->StopAllSound();
    service->StopAllSound();
    EXPECT_EQ(ActiveCount(), 2);
    driver.Step();
    EXPECT_EQ(ActiveCount(), 0);
    EXPECT_EQ(service->InactiveSourceCount(), 2);
}

TEST_F(AudioService, AGroupTheMixerLacksPlaysUnroutedWithAWarning) {
    AudioHolder::Authoring authoring;
    authoring.SoundGroup = AudioGroup::Music;
    authoring.AudioClips = {Clip("theme")};
    AudioHolder holder(std::move(authoring));
    auto bare = std::make_shared<engine::AudioMixer>("Bare");
    // Replaces the mixer after Initialize(); the next play already looks for its group in the new
    // one.
    service->SetAudioMixer(bare);
    service->Play(holder);
    EXPECT_EQ(Active(0)->outputAudioMixerGroup, nullptr);
    EXPECT_TRUE(Active(0)->isPlaying());
    EXPECT_TRUE(driver.logs().Contains(engine::LogType::Warning, "no group \"Music\""));
}

}  // namespace
}  // namespace PizzaGame::Sound

namespace PizzaGame::Sound {
namespace {

// A skipped stage can leave its loop playing: the loops started while a scene is
// the active one stop when that scene unloads; music and the loops of other
// scenes play on.
TEST_F(AudioService, TheLoopingEffectsStartedInASceneStopWhenItUnloadsAndMusicPlaysOn) {
    const engine::Scene menu = engine::SceneManager::GetActiveScene();
    engine::SceneManager::RegisterScene("Game", [](engine::Scene) {});
    engine::Scene game = engine::SceneManager::LoadScene("Game", engine::LoadSceneMode::Additive);
    // The scene that is active at the moment of Play decides whom a loop belongs to, so this comes
    // before the plays.
    engine::SceneManager::SetActiveScene(game);

    auto mixer = Holder({Clip("mixer loop")}, true);
    // Not a loop, so the unload leaves it alone; its 5 s are far longer than the frames below.
    auto voice = Holder({Clip("voice", 5.0f)});
    AudioHolder::Authoring themeAuthoring;
    themeAuthoring.Loop = true;
    themeAuthoring.SoundGroup = AudioGroup::Music;
    themeAuthoring.AudioClips = {Clip("theme")};
    AudioHolder theme(std::move(themeAuthoring));
    service->Play(mixer);
    service->Play(voice);
    service->Play(theme);
    // The game scene is still loaded, but a loop started from here on belongs to the menu.
    engine::SceneManager::SetActiveScene(menu);
    auto menuLoop = Holder({Clip("menu loop")}, true);
    service->Play(menuLoop);
    driver.Step();

    (void)engine::SceneManager::UnloadSceneAsync(game);
    // The unload is asynchronous and a stopped source leaves the list only at a clean-up, so the
    // check waits two frames.
    driver.Step(2);
    EXPECT_EQ(ActiveClips(), (std::vector<std::string>{"voice", "theme", "menu loop"}));

    // A later game's loop is that game's again.
    game = engine::SceneManager::LoadScene("Game", engine::LoadSceneMode::Additive);
    engine::SceneManager::SetActiveScene(game);
    service->Play(mixer);
    driver.Step();
    // The three sounds that outlived the first unload plus the new loop.
    EXPECT_EQ(ActiveCount(), 4);
    (void)engine::SceneManager::UnloadSceneAsync(game);
    driver.Step(2);
    EXPECT_EQ(ActiveClips(), (std::vector<std::string>{"voice", "theme", "menu loop"}));
}

}  // namespace
}  // namespace PizzaGame::Sound
