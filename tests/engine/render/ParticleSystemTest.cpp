/*
 * Steps a particle system through simulated frames and checks how many particles are emitted, how
 * long they live and which play state results. Frames last a sixtieth of a second, so each count
 * follows from rate times frames / 60. The fixture's system is already playing when a test body
 * begins, and most tests first call a helper that clears it and starts it with known settings. The
 * total of emitted particles keeps growing across stops and clears, whereas the particle count
 * covers just the living ones.
 */
#include <gtest/gtest.h>

#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/FrameDriver.h"

namespace engine::testing {
namespace {

class Particles : public ::testing::Test {
protected:
    // Members are initialised in declaration order: the driver comes first, and the object must
    // exist before the system is added to it.
    FrameDriver driver;
    GameObject* go = GameObject::Create("Sparkles");
    ParticleSystem* system = go->AddComponent<ParticleSystem>();  // plays on awake

    // Stops and clears first so that no old particles or elapsed time leak into the next run, and
    // plays last so that the new settings hold from the first frame.
    void Restart(float rate, float lifetime, bool loop = true, float duration = 5.0f) {
        system->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
        auto main = system->main();
        main.SetStartLifetime(lifetime);
        main.SetLoop(loop);
        main.SetDuration(duration);
        system->emission().SetRateOverTime(rate);
        system->Play();
    }
};

TEST_F(Particles, EmissionFollowsRateOverTimeFrameByFrame) {
    struct Case {
        float rate;
        int frames;
        long long emitted;
    };
    // Fractions carry over between frames and only whole particles appear: 10/s over 59 frames is
    // 9.83, giving 9, and frame 60 completes the tenth. A negative rate emits nothing.
    for (const Case& c : {Case{10, 6, 1}, Case{10, 59, 9}, Case{10, 60, 10}, Case{40, 30, 20}, Case{7, 60, 7},
                          Case{2.5f, 120, 5}, Case{0, 60, 0}, Case{-3, 60, 0}}) {
        SCOPED_TRACE(::testing::Message() << c.rate << "/s over " << c.frames << " frames");
        // The total survives Restart, so each case measures the difference. The lifetime of 100
        // seconds keeps every particle alive, which makes the living count equal to it.
        long long before = system->totalEmitted();
        Restart(c.rate, 100.0f);
        driver.Step(c.frames);
        EXPECT_EQ(system->totalEmitted() - before, c.emitted);
        EXPECT_EQ(system->particleCount(), c.emitted);
    }
}

TEST_F(Particles, TheRateMultiplierSwitchesEmissionAndParticlesDieAfterTheirLifetime) {
    Restart(0.0f, 0.5f);
    ParticleSystem::EmissionModule emission = system->emission();  // kept, as the game keeps it
    driver.Step(30);
    EXPECT_EQ(system->particleCount(), 0);

    // The module was fetched before this change and still writes through to the running system:
    // 40/s over 30 frames gives 20.
    emission.SetRateOverTimeMultiplier(40);
    EXPECT_EQ(emission.rateOverTime(), 40.0f) << "a constant rate and its multiplier are one value";
    driver.Step(30);
    EXPECT_EQ(system->totalEmitted(), 20);
    EXPECT_EQ(system->particleCount(), 20);

    emission.SetRateOverTimeMultiplier(0);
    // A lifetime of 0.5 seconds is 30 frames. After 29 more frames the particle born in frame 30
    // is still alive, and the next two take it past its end.
    driver.Step(29);
    EXPECT_GT(system->particleCount(), 0);
    driver.Step(2);
    EXPECT_EQ(system->particleCount(), 0) << "the last particle, from frame 30, is gone by frame 61";
    EXPECT_EQ(system->totalEmitted(), 20);
    EXPECT_TRUE(system->isPlaying()) << "a looping system plays on without emitting";
}

TEST_F(Particles, ANonLoopingSystemStopsEmittingAtItsEndAndPlayingWhenItsParticlesAreGone) {
    Restart(10.0f, 0.5f, false, 1.0f);
    driver.Step(60);
    EXPECT_EQ(system->totalEmitted(), 10);
    EXPECT_FALSE(system->isEmitting());
    EXPECT_TRUE(system->isPlaying());
    // The tenth particle is born in frame 60 and lives 30 frames, so the system still plays at
    // frame 89 and ends at frame 90.
    driver.Step(29);
    EXPECT_TRUE(system->isPlaying());
    driver.Step(1);
    EXPECT_EQ(system->particleCount(), 0);
    EXPECT_FALSE(system->isPlaying());
    EXPECT_TRUE(system->isStopped());
    EXPECT_EQ(system->totalEmitted(), 10);
}

TEST_F(Particles, StopPauseClearAndEmit) {
    Restart(10.0f, 100.0f);
    system->Stop();
    system->Emit(5);
    EXPECT_FALSE(system->isPlaying()) << "Emit does not start the system";
    driver.Step(60);
    EXPECT_EQ(system->particleCount(), 5) << "a stopped system keeps its particles and emits no more";

    system->Play();
    driver.Step(30);
    EXPECT_EQ(system->particleCount(), 10);
    system->Pause();
    driver.Step(60);
    EXPECT_TRUE(system->isPaused());
    EXPECT_FALSE(system->isPlaying());
    EXPECT_EQ(system->particleCount(), 10);
    // Neither the 60 stopped frames nor the 60 paused ones advance the time, leaving just the 30
    // played: 30 / 60 = 0.5.
    EXPECT_FLOAT_EQ(system->time(), 0.5f);
    system->Play();
    driver.Step(30);
    EXPECT_EQ(system->particleCount(), 15) << "play resumes a paused system";
    EXPECT_NEAR(system->time(), 1.0f, 1e-5f);

    system->Clear();
    EXPECT_EQ(system->particleCount(), 0);
    system->main().SetMaxParticles(3);
    system->Emit(10);
    EXPECT_EQ(system->particleCount(), 3);
    // Particles refused by the limit are not counted: 5 + 5 + 5 from before the clear, plus 3 of
    // the 10 requested, make 18.
    EXPECT_EQ(system->totalEmitted(), 18);
}

TEST_F(Particles, ActivationPlaysOnAwakeDeactivationClearsAndChildrenFollowTheirParent) {
    EXPECT_TRUE(system->isPlaying());
    driver.Step(30);
    ASSERT_EQ(system->particleCount(), 5);
    go->SetActive(false);
    EXPECT_EQ(system->particleCount(), 0);
    EXPECT_FALSE(system->isPlaying());

    GameObject* child = GameObject::Create("Child", go->transform());
    // The parent is inactive, so the child's system does not wake here and its play-on-awake flag
    // can still be turned off in time.
    auto* childSystem = child->AddComponent<ParticleSystem>();
    childSystem->main().SetPlayOnAwake(false);
    system->main().SetPlayOnAwake(false);
    go->SetActive(true);
    EXPECT_FALSE(system->isPlaying());
    EXPECT_FALSE(childSystem->isPlaying());

    system->Play(false);
    EXPECT_FALSE(childSystem->isPlaying());
    // The parent is already playing, yet the call still reaches the child, since children are
    // included unless false is passed.
    system->Play();
    EXPECT_TRUE(childSystem->isPlaying());
    system->Stop();
    EXPECT_FALSE(childSystem->isPlaying());
}

TEST_F(Particles, AModuleKeptPastItsSystemThrowsInsteadOfDangling) {
    ParticleSystem::EmissionModule emission = system->emission();
    Object::DestroyImmediate(go);
    EXPECT_THROW(emission.SetRateOverTimeMultiplier(40), MissingReferenceException);
}

}  // namespace
}  // namespace engine::testing
