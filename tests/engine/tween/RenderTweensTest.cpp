/*
 * Checks fades and colour changes on sprite renderers and on shared materials, and above all how
 * long things live: a material is kept by its running tweens, while a destroyed renderer ends its
 * tween.
 */
#include "engine/tween/RenderTweens.h"

#include <gtest/gtest.h>

#include "TweenTestSupport.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/DOTween.h"

namespace engine::testing {
namespace {

using RenderTweens = TweenFixture;

TEST_F(RenderTweens, SpriteRenderersFadeAndChangeColour) {
    auto* faded = box->AddComponent<SpriteRenderer>();
    auto* tinted = GameObject::Create("Tinted")->AddComponent<SpriteRenderer>();
    faded->SetColor(Color(1, 0.5f, 0, 1));
    DOFade(faded, 0.0f, 0.5f);
    DOColor(tinted, Color(0, 0, 1, 0.5f), 0.5f);
    EXPECT_TRUE(DOTween::IsTweening(faded));
    driver.Step(30);
    // Only alpha changes; the colour set beforehand keeps its other channels.
    EXPECT_TRUE(faded->color().Equals(Color(1, 0.5f, 0, 0)));
    EXPECT_TRUE(tinted->color().Equals(Color(0, 0, 1, 0.5f)));
}

TEST_F(RenderTweens, AMaterialFadeKeepsTheSharedMaterialAliveWhileItRuns) {
    std::weak_ptr<Material> watched;
    // Filled in by OnComplete, because the material is gone by the time the last step returns.
    Color atEnd;
    {
        MaterialRef material = Material::Create("Hand", Color(1, 1, 1, 1));
        watched = material;
        DOFade(material, 0.25f, 0.5f).SetEase(Ease::Linear);
        DOColor(material, Color(0, 0, 0, 1), 0.5f).SetDelay(1.0f).OnComplete([&] { atEnd = watched.lock()->color(); });
    }
    // The only named owner went out of scope above, so from here on the tweens keep the material
    // alive.
    driver.Step(15);
    ASSERT_FALSE(watched.expired());
    // Half way from 1 to 0.25.
    EXPECT_NEAR(watched.lock()->color().a, 0.625f, 1e-5f);
    // Reaches frame 90, where the second tween ends: 1 s of delay and 0.5 s of colour change.
    // During the delay, after the fade has ended, that waiting tween alone holds the material.
    driver.Step(75);
    EXPECT_TRUE(atEnd.Equals(Color(0, 0, 0, 1)));
    EXPECT_TRUE(watched.expired()) << "released with the tweens";
}

TEST_F(RenderTweens, ATweenOfADestroyedRendererIsKilled) {
    auto* renderer = box->AddComponent<SpriteRenderer>();
    Tweener fade = DOFade(renderer, 0.0f, 1.0f).OnKill(log.Note("kill"));
    driver.Step(2);
    Object::Destroy(renderer);
    driver.Step(2);
    EXPECT_FALSE(fade.IsActive());
    // The kill callback runs once even though the target no longer exists.
    EXPECT_EQ(log.Count("kill"), 1);
}

}  // namespace
}  // namespace engine::testing
