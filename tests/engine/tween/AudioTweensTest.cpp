/*
 * Checks that a volume fade moves evenly, lands exactly on its end value and stops being active
 * when its audio source is destroyed.
 */
#include "engine/tween/AudioTweens.h"

#include <gtest/gtest.h>

#include "TweenTestSupport.h"
#include "engine/audio/AudioSource.h"
#include "engine/tween/DOTween.h"

namespace engine::testing {
namespace {

using AudioTweens = TweenFixture;

TEST_F(AudioTweens, AVolumeFadeEndsOnItsVolumeAndDiesWithItsSource) {
    auto* music = box->AddComponent<AudioSource>();
    Tweener fade = DOFade(music, 0.0f, 0.5f).SetEase(Ease::Linear);
    driver.Step(15);
    // 15 frames of 1/60 s are half of the fade, from 1 down to 0.5.
    EXPECT_NEAR(music->volume(), 0.5f, 1e-5f);
    driver.Step(15);
    EXPECT_EQ(music->volume(), 0.0f);
    EXPECT_FALSE(fade.IsActive());

    auto* voice = GameObject::Create("Voice")->AddComponent<AudioSource>();
    Tweener other = DOFade(voice, 0.0f, 1.0f);
    Object::Destroy(voice);
    driver.Step(2);
    // Two frames are far too few to finish a one-second fade, so the destroyed source ended it.
    EXPECT_FALSE(other.IsActive());
}

}  // namespace
}  // namespace engine::testing
