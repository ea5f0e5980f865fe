/*
 * Simulates particles as nothing more than a list of remaining lifetimes. Constructed systems sit
 * in a shared registry, and a LateTick hook calls AdvanceAll, which ages, emits and moves the
 * clock of each enabled one. The public Play, Stop, Pause and Clear fan out through ForEach to the
 * matching Self methods, which change the flags that Advance reads on the next tick.
 */
#include "engine/core/SpareList.h"
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/Time.h"
#include "engine/scene/FrameHooks.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

// Float frame steps fall a hair short of their nominal value (60 × 1/60f is not
// exactly 1 in every summation order); counts and clocks allow this much.
constexpr double Slack = 1e-6;
constexpr float MinDuration = 0.05f;

std::vector<ParticleSystem*>& Systems() {
    // Never destroyed: see Application::Shutdown.
    static std::vector<ParticleSystem*>& systems = *new std::vector<ParticleSystem*>();
    return systems;
}

// Runs from each constructor but registers once; a second hook would advance the systems twice per
// frame.
void InstallFrameHook() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    FrameHooks::Add(FramePhase::LateTick, [] { ParticleSystem::AdvanceAll(Time::deltaTime); });
}

}  // namespace

// The lower bound also keeps the divisor of the fmod in Advance above zero; NaN and infinity
// become the minimum.
void ParticleSystem::MainModule::SetDuration(float seconds) {
    system_->duration_ = std::isfinite(seconds) ? std::max(seconds, MinDuration) : MinDuration;
}

ParticleSystem::ParticleSystem() {
    InstallFrameHook();
    Systems().push_back(this);
}

ParticleSystem::~ParticleSystem() { std::erase(Systems(), this); }

template <class F> void ParticleSystem::ForEach(bool withChildren, F&& apply) {
    if (!withChildren || !gameObject()) {
        apply(*this);
        return;
    }
    for (ParticleSystem* system : gameObject()->GetComponentsInChildren<ParticleSystem>(true)) apply(*system);
}

void ParticleSystem::Play(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& s) { s.PlaySelf(); });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    ForEach(withChildren, [behavior](ParticleSystem& s) { s.StopSelf(behavior); });
}

void ParticleSystem::Pause(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& s) { s.PauseSelf(); });
}

void ParticleSystem::Clear(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& s) { s.ClearSelf(); });
}

void ParticleSystem::Emit(int count) {
    if (count > 0) Spawn(count);
}

// A paused system that was playing resumes with its clock and emission debt intact; one that was
// stopped starts from zero.
void ParticleSystem::PlaySelf() {
    if (!isActiveAndEnabled()) return;
    if (paused_) {
        paused_ = false;
        if (playing_) return;
    }
    if (playing_) return;
    playing_ = true;
    emitting_ = true;
    time_ = 0.0;
    emissionDebt_ = 0.0;
}

// With plain stop-emitting, live particles remain and die out naturally, since Advance ages them
// before it looks at playing_.
void ParticleSystem::StopSelf(ParticleSystemStopBehavior behavior) {
    playing_ = false;
    paused_ = false;
    emitting_ = false;
    time_ = 0.0;
    emissionDebt_ = 0.0;
    if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) particles_.clear();
}

void ParticleSystem::PauseSelf() { paused_ = true; }

void ParticleSystem::OnEnable() {
    // OnDisable has cleared the state, so re-enabling starts a fresh run.
    if (playOnAwake_) PlaySelf();
}

void ParticleSystem::OnDisable() { StopSelf(ParticleSystemStopBehavior::StopEmittingAndClear); }

// Fills only the room left under maxParticles_: 10 requested with 95 of 100 alive adds 5, and the
// rest are dropped, not deferred. Particles with a lifetime within Slack of zero count as emitted
// but are not stored.
void ParticleSystem::Spawn(long long count) {
    long long room = std::max(0LL, static_cast<long long>(maxParticles_) - static_cast<long long>(particles_.size()));
    long long added = std::min(count, room);
    if (startLifetime_ > Slack) particles_.insert(particles_.end(), static_cast<size_t>(added), startLifetime_);
    totalEmitted_ += added;
}

void ParticleSystem::Advance(float deltaTime) {
    if (paused_) return;
    double step = std::max(0.0, static_cast<double>(deltaTime) * simulationSpeed_);
    // Ageing comes before emission, so expired particles free room and new ones keep their full
    // lifetime this step.
    for (double& remaining : particles_) remaining -= step;
    std::erase_if(particles_, [](double remaining) { return remaining <= Slack; });
    if (!playing_) return;

    if (emitting_) {
        double emitting = step;
        // A one-shot system emits only for the time it has left: duration 1, clock 0.95 and step
        // 0.1 give 0.05.
        if (!loop_) emitting = std::clamp(duration_ - time_, 0.0, step);
        if (emissionEnabled_ && rate_ > 0.0f) {
            // Fractions carry over between steps: rate 10 and step 0.25 give 2.5, so 2 spawn and
            // 0.5 waits; the next step reaches 3.0 and spawns 3. Slack can round up past the debt,
            // hence the clamp at zero.
            emissionDebt_ += static_cast<double>(rate_) * emitting;
            double whole = std::floor(emissionDebt_ + Slack);
            emissionDebt_ = std::max(0.0, emissionDebt_ - whole);
            Spawn(static_cast<long long>(whole));
        }
    }
    time_ += step;
    if (time_ >= duration_ - Slack) {
        if (loop_) {
            // Keeps the overshoot: duration 2 and clock 2.1 wrap to 0.1. Slack is added first so a
            // clock just short of 2 wraps to 0 and does not stay at the end.
            time_ = std::fmod(time_ + Slack, static_cast<double>(duration_));
            time_ = std::max(0.0, time_ - Slack);
        } else {
            time_ = duration_;
            emitting_ = false;
        }
    }
    // A one-shot system counts as playing until its last particle dies.
    if (!loop_ && !emitting_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::AdvanceAll(float deltaTime) {
    static std::vector<std::shared_ptr<ObjectLife>>& spare = *new std::vector<std::shared_ptr<ObjectLife>>();
    SpareList lives(spare);
    for (ParticleSystem* system : Systems())
        if (system->isActiveAndEnabled()) lives->push_back(system->Life());
    // Walks the collected lives, not Systems(), whose entries come and go with construction and
    // destruction. A null object fails the cast and is skipped.
    for (auto& life : *lives)
        if (auto* system = dynamic_cast<ParticleSystem*>(life->object)) system->Advance(deltaTime);
}

}  // namespace engine
