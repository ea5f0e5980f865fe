#pragma once
// A particle emitter, simulated as a count of particles on the frame clock (no
// positions, nothing drawn).
//
// Every frame, in the LateTick phase (after LateUpdate), each system on an active
// object advances by Time::deltaTime × simulationSpeed, systems in creation order,
// including a system played earlier in the same frame:
//  - live particles age and die once their lifetime has passed (unless paused);
//  - while playing and emitting, emission adds rateOverTime particles per second,
//    whole particles only, the fraction carried to the next frame (a rate of 10 at
//    1/60 s steps emits 10 particles in 60 frames);
//  - the system's clock runs over `duration`: a looping system starts over, a
//    non-looping one stops emitting and stops playing once its particles are gone.
// No more than maxParticles live at once; emission beyond that is dropped.
//
// The modules (main(), emission()) are handles on the system, as the game keeps
// them: a module kept past its system's destruction throws MissingReferenceException.
// With a constant rate (the only kind here) rateOverTime and rateOverTimeMultiplier
// are one value.
//
// playOnAwake plays the system whenever it becomes active and enabled; deactivating
// it stops it and clears its particles.
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {

enum class ParticleSystemStopBehavior { StopEmittingAndClear = 0, StopEmitting = 1 };

class ParticleSystem : public Behaviour {
public:
    class MainModule {
    public:
        explicit MainModule(ParticleSystem* system) : system_(system) {}
        float duration() const { return system_->duration_; }
        void SetDuration(float seconds);  // at least 0.05 s
        bool loop() const { return system_->loop_; }
        void SetLoop(bool loop) { system_->loop_ = loop; }
        float startLifetime() const { return system_->startLifetime_; }
        void SetStartLifetime(float seconds) { system_->startLifetime_ = seconds; }
        const Color& startColor() const { return system_->startColor_; }
        void SetStartColor(const Color& color) { system_->startColor_ = color; }
        int maxParticles() const { return system_->maxParticles_; }
        void SetMaxParticles(int count) { system_->maxParticles_ = count < 0 ? 0 : count; }
        bool playOnAwake() const { return system_->playOnAwake_; }
        void SetPlayOnAwake(bool play) { system_->playOnAwake_ = play; }
        float simulationSpeed() const { return system_->simulationSpeed_; }
        void SetSimulationSpeed(float speed) { system_->simulationSpeed_ = speed; }

    private:
        Ref<ParticleSystem> system_;
    };

    class EmissionModule {
    public:
        explicit EmissionModule(ParticleSystem* system) : system_(system) {}
        bool enabled() const { return system_->emissionEnabled_; }
        void SetEnabled(bool enabled) { system_->emissionEnabled_ = enabled; }
        // Particles per second; negative rates emit nothing.
        float rateOverTime() const { return system_->rate_; }
        void SetRateOverTime(float rate) { system_->rate_ = rate; }
        float rateOverTimeMultiplier() const { return system_->rate_; }
        void SetRateOverTimeMultiplier(float rate) { system_->rate_ = rate; }

    private:
        Ref<ParticleSystem> system_;
    };

    ParticleSystem();
    ~ParticleSystem() override;

    MainModule main() { return MainModule(this); }
    EmissionModule emission() { return EmissionModule(this); }

    // With children, the call reaches every particle system in the object's active
    // children as well (the object itself first, then depth first).
    // Starts (or resumes a paused system); playing systems carry on. Inactive
    // systems do not play.
    void Play(bool withChildren = true);
    // Stops emitting and playing; the live particles die out by themselves unless
    // the behaviour clears them.
    void Stop(bool withChildren = true, ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    // Freezes the clock and the particles.
    void Pause(bool withChildren = true);
    // Removes every live particle.
    void Clear(bool withChildren = true);
    // Emits `count` particles now, playing or not (up to maxParticles).
    void Emit(int count);

    bool isPlaying() const { return playing_ && !paused_; }
    bool isPaused() const { return paused_; }
    bool isEmitting() const { return playing_ && emitting_ && !paused_; }
    bool isStopped() const { return !playing_ && !paused_; }
    // Seconds into the current run of `duration`.
    float time() const { return static_cast<float>(time_); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    // Particles emitted since the system was made, by emission and by Emit.
    long long totalEmitted() const { return totalEmitted_; }

    void OnEnable() override;
    void OnDisable() override;

    // For the engine: advances every system on an active object by one frame.
    static void AdvanceAll(float deltaTime);

private:
    void PlaySelf();
    void StopSelf(ParticleSystemStopBehavior behavior);
    void PauseSelf();
    void ClearSelf() { particles_.clear(); }
    template <class F> void ForEach(bool withChildren, F&& apply);
    void Advance(float deltaTime);
    void Spawn(long long count);

    float duration_ = 5.0f;
    bool loop_ = true;
    float startLifetime_ = 5.0f;
    Color startColor_ = Color::white;
    int maxParticles_ = 1000;
    bool playOnAwake_ = true;
    float simulationSpeed_ = 1.0f;
    bool emissionEnabled_ = true;
    float rate_ = 10.0f;

    bool playing_ = false;
    bool paused_ = false;
    bool emitting_ = false;
    double time_ = 0.0;
    double emissionDebt_ = 0.0;  // fraction of a particle carried between frames
    std::vector<double> particles_;  // remaining lifetime of each live particle, oldest first
    long long totalEmitted_ = 0;
};

}  // namespace engine
