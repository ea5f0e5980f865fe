/*
 * Checks a player that fires short clips as one-shots on an audio source, by index or at random,
 * at its own volume or a given one. The fixture gives the source a separate music clip and the
 * player two sounds, and each test reads the resulting one-shots back from the audio log. Bad
 * indices, an empty list and a missing source must leave that log without any.
 */
#include "utility-library/Sounds/SoundsPlayer.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioLog.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/FrameDriver.h"

namespace OstrelCore::Utils::Sounds {
namespace {

using engine::AudioEventKind;
using engine::AudioLog;

struct SoundsFixture : testing::Test {
    // The driver is declared below but is already initialised when this body runs, so the objects
    // are created with it in place.
    SoundsFixture() {
        auto* object = engine::GameObject::Create("Sounds");
        source = object->AddComponent<engine::AudioSource>();
        source->SetClip(engine::AudioClip::OfLength("music", 10.0f));
        player = object->AddComponent<SoundsPlayer>();
        player->_source = source;
        player->_clips = {engine::AudioClip::OfLength("pop", 0.2f), engine::AudioClip::OfLength("ding", 0.3f)};
        player->_volume = 0.5f;
    }
    // Keeps clip and volume in the order of playing, so a test can match each call with its entry.
    std::vector<std::pair<std::string, float>> OneShots() const {
        std::vector<std::pair<std::string, float>> shots;
        for (const auto& e : AudioLog::Events())
            if (e.kind == AudioEventKind::OneShot) shots.emplace_back(e.clip, e.volume);
        return shots;
    }

    engine::testing::FrameDriver driver;
    engine::AudioSource* source = nullptr;
    SoundsPlayer* player = nullptr;
};

TEST_F(SoundsFixture, ClipsPlayOnceByIndexAndIndicesOutsideTheListPlayNothing) {
    player->PlaySound(1);
    player->PlaySoundWithVolume(0, 0.25f);
    // 2 is the first index past a list of two. None of these may be clamped or wrapped to a valid
    // clip, or more than two shots would be logged.
    for (int outside : {2, -1, 100}) {
        player->PlaySound(outside);
        player->PlaySoundWithVolume(outside, 1.0f);
    }
    const auto shots = OneShots();
    ASSERT_EQ(shots.size(), 2u);
    EXPECT_EQ(shots[0].first, "ding");
    EXPECT_FLOAT_EQ(shots[0].second, 0.5f) << "the player's volume";
    EXPECT_EQ(shots[1].first, "pop");
    EXPECT_FLOAT_EQ(shots[1].second, 0.25f);
    EXPECT_EQ(source->clip()->name(), "music") << "one-shots leave the source's clip alone";
}

TEST_F(SoundsFixture, ARandomClipIsOneOfTheList) {
    for (int i = 0; i < 20; ++i) player->PlayRandomSound();
    const auto shots = OneShots();
    ASSERT_EQ(shots.size(), 20u);
    // Only membership is checked, not that both clips turn up, so no run can fail by chance.
    for (const auto& [clip, volume] : shots) EXPECT_TRUE(clip == "pop" || clip == "ding") << clip;
}

TEST_F(SoundsFixture, WithoutSourceOrClipsNothingPlays) {
    player->_clips.clear();
    player->PlayRandomSound();
    player->PlaySound(0);
    // Now the list has a clip and the source is gone, so each lack is tested apart from the other.
    player->_source = nullptr;
    player->_clips = {engine::AudioClip::OfLength("pop", 0.2f)};
    player->PlaySound(0);
    player->PlayRandomSound();
    EXPECT_TRUE(OneShots().empty());
}

}  // namespace
}  // namespace OstrelCore::Utils::Sounds
