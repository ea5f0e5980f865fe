/*
 * Implements the handle through which users configure, control, query and await a tween. Each call
 * first looks up the live core, so calls on a dead handle do nothing or return a neutral value.
 * Options that alter timing, and controls such as Pause or Kill, also refuse a tween nested in a
 * sequence, because the sequence has fixed its place and drives its clock. The awaits hang
 * listeners on the core and complete a task from them.
 */
#include "engine/tween/Tween.h"

#include <cmath>
#include <limits>

#include "SequenceCore.h"
#include "TweenCore.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/core/Debug.h"
#include "engine/scene/Object.h"
#include "engine/tween/DOTween.h"

namespace engine {
namespace {

using detail::TweenCore;

// The live core of a handle, or null (dead handle).
std::shared_ptr<TweenCore> Live(const Tween& tween) {
    auto core = detail::TweenAccess::Core(tween);
    // A killed core can still exist while some shared_ptr holds it, so the flag is tested as well
    // as the pointer.
    return core && core->active ? core : nullptr;
}

// A live core that is not nested, or null; a nested one logs why the control is ignored.
std::shared_ptr<TweenCore> Controllable(const Tween& tween, const char* control) {
    auto core = Live(tween);
    if (core && core->parent) {
        Debug::LogWarning(std::string(control) + " ignored: the tween is nested in a sequence; control the sequence.");
        return nullptr;
    }
    return core;
}

// A live core whose timing may still change, or null.
std::shared_ptr<TweenCore> Timable(const Tween& tween, const char* option) {
    auto core = Live(tween);
    // The sequence stored the start and end of this tween when it took it in; a later change of
    // delay or loops would no longer fit that slot.
    if (core && core->parent) {
        Debug::LogWarning(std::string(option) + " ignored: the tween is already nested in a sequence.");
        return nullptr;
    }
    return core;
}

Ease Resolve(Ease ease) {
    if (ease != Ease::Unset) return ease;
    // The global default may itself be Unset, hence the final fallback to OutQuad.
    return DOTween::defaultEaseType == Ease::Unset ? Ease::OutQuad : DOTween::defaultEaseType;
}

// One await of one tween: finishes once, on whichever comes first.
struct AwaitState {
    TaskCompletionSource<> completion;
    // Kept so that a normal finish can withdraw the token's callback.
    CancellationTokenRegistration registration;
    // Set by whichever side comes first, the tween or the token; the other then backs out.
    bool done = false;
};

}  // namespace

Tween Tween::SetEase(Ease ease) const { return SetEase(ease, Easing::DefaultOvershoot, 0.0f); }

Tween Tween::SetEase(Ease ease, float overshoot) const { return SetEase(ease, overshoot, 0.0f); }

Tween Tween::SetEase(Ease ease, float amplitude, float period) const {
    if (auto core = Live(*this)) {
        core->ease = Resolve(ease);
        // One field serves both meanings: the two-argument overload passes its overshoot through
        // here as the amplitude.
        core->overshoot = amplitude;
        core->period = period;
    }
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    // Written as a comparison so that NaN becomes 0 along with negative delays.
    if (auto core = Timable(*this, "SetDelay")) core->delay = seconds > 0.0f ? seconds : 0.0f;
    return *this;
}

Tween Tween::SetLoops(int loops, LoopType loopType) const {
    if (auto core = Timable(*this, "SetLoops")) {
        // Any negative count means endless and is stored as -1, so -5 becomes -1. Zero becomes 1,
        // and 3 stays 3.
        core->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
        core->loopType = loopType;
    }
    return *this;
}

Tween Tween::SetRelative(bool relative) const {
    if (auto core = Live(*this)) core->relative = relative;
    return *this;
}

Tween Tween::SetSpeedBased(bool speedBased) const {
    // Has no effect once startup has run, and unlike the nested case this is not logged.
    if (auto core = Timable(*this, "SetSpeedBased"); core && !core->startupDone) core->speedBased = speedBased;
    return *this;
}

Tween Tween::SetUpdate(bool ignoreTimeScale) const {
    if (auto core = Live(*this)) core->ignoreTimeScale = ignoreTimeScale;
    return *this;
}

Tween Tween::SetAutoKill(bool autoKill) const {
    if (auto core = Live(*this)) core->autoKill = autoKill;
    return *this;
}

Tween Tween::SetTarget(const Object* target) const {
    // Stores the target's Life() instead of the raw pointer; passing null clears the target.
    if (auto core = Live(*this)) core->target = target ? target->Life() : nullptr;
    return *this;
}

Tween Tween::SetId(std::string id) const {
    if (auto core = Live(*this)) core->id = std::move(id);
    return *this;
}

// Each of the On setters holds a single callback, so a second call replaces the first. The awaits
// use listener lists instead and do not disturb it.
Tween Tween::OnStart(TweenCallback callback) const {
    if (auto core = Live(*this)) core->onStart = std::move(callback);
    return *this;
}

Tween Tween::OnPlay(TweenCallback callback) const {
    if (auto core = Live(*this)) core->onPlay = std::move(callback);
    return *this;
}

Tween Tween::OnUpdate(TweenCallback callback) const {
    if (auto core = Live(*this)) core->onUpdate = std::move(callback);
    return *this;
}

Tween Tween::OnStepComplete(TweenCallback callback) const {
    if (auto core = Live(*this)) core->onStepComplete = std::move(callback);
    return *this;
}

Tween Tween::OnComplete(TweenCallback callback) const {
    if (auto core = Live(*this)) core->onComplete = std::move(callback);
    return *this;
}

Tween Tween::OnKill(TweenCallback callback) const {
    if (auto core = Live(*this)) core->onKill = std::move(callback);
    return *this;
}

Tween Tween::Pause() const {
    if (auto core = Controllable(*this, "Pause")) core->playing = false;
    return *this;
}

Tween Tween::Play() const {
    // A completed tween is left alone, as is one already playing, so playPending is raised only on
    // a real change from paused to playing.
    if (auto core = Controllable(*this, "Play"); core && !core->playing && !core->complete) {
        core->playing = true;
        core->playPending = true;
    }
    return *this;
}

void Tween::Kill(bool complete) const {
    auto core = Controllable(*this, "Kill");
    if (!core) return;
    // Completing has to come before killing, while the core is still active. The local shared_ptr
    // keeps the core valid for the second call even if completing it ends the tween.
    if (complete) core->Complete(false);
    core->Kill();
}

void Tween::Complete(bool withCallbacks) const {
    if (auto core = Controllable(*this, "Complete")) core->Complete(withCallbacks);
}

void Tween::Restart(bool includeDelay) const {
    if (auto core = Controllable(*this, "Restart")) core->Restart(includeDelay);
}

void Tween::Goto(float seconds, bool andPlay) const {
    if (auto core = Controllable(*this, "Goto")) core->Goto(seconds, andPlay);
}

bool Tween::IsActive() const { return Live(*this) != nullptr; }

bool Tween::IsPlaying() const {
    auto core = Live(*this);
    if (!core) return false;
    const TweenCore* root = core.get();
    while (root->parent) root = root->parent;
    // The playing flag that counts is that of the outermost sequence, since a nested tween cannot
    // be paused through its handle. The tween's own completion still matters: it may be finished
    // while the sequence plays on.
    return root->playing && !root->complete && !core->complete;
}

bool Tween::IsComplete() const {
    auto core = Live(*this);
    return core && core->complete;
}

float Tween::Elapsed(bool includeLoops) const {
    auto core = Live(*this);
    if (!core) return 0.0f;
    // The clock includes the delay. With a delay of 1, a duration of 2 and a clock of 5.5 in the
    // third of three loops, t is 4.5; without loops, two completed ones are taken off and 0.5
    // remains.
    double t = std::max(0.0, core->clock - core->delay);
    if (!core->Endless()) t = std::min(t, core->PlayDuration());
    if (!includeLoops && core->duration > 0.0) {
        // At the end all loops are counted as completed, so the subtraction below would give 0
        // instead of a full loop.
        if (core->complete) return static_cast<float>(core->duration);
        t -= static_cast<double>(core->completedLoops) * core->duration;
    }
    return static_cast<float>(std::max(0.0, t));
}

float Tween::ElapsedPercentage(bool includeLoops) const {
    auto core = Live(*this);
    if (!core) return 0.0f;
    const double length = includeLoops ? core->PlayDuration() : core->duration;
    // Tested before the length, so a finished tween of zero length reports 1.
    if (core->complete) return 1.0f;
    // A zero or NaN length cannot be divided by, and an infinite one has no meaningful fraction;
    // all report 0.
    if (!(length > 0.0) || std::isinf(length)) return 0.0f;
    return static_cast<float>(std::clamp(Elapsed(includeLoops) / length, 0.0, 1.0));
}

float Tween::Duration(bool includeLoops) const {
    auto core = Live(*this);
    if (!core) return 0.0f;
    return static_cast<float>(includeLoops ? core->PlayDuration() : core->duration);
}

float Tween::Delay() const {
    auto core = Live(*this);
    return core ? static_cast<float>(core->delay) : 0.0f;
}

int Tween::Loops() const {
    auto core = Live(*this);
    return core ? core->loops : 0;
}

int Tween::CompletedLoops() const {
    auto core = Live(*this);
    if (!core) return 0;
    // The core counts in 64 bits, so the value is capped before it is narrowed to int.
    return static_cast<int>(std::min<std::int64_t>(core->completedLoops, std::numeric_limits<int>::max()));
}

Task<> Tween::AwaitForComplete(CancellationToken token) const {
    auto core = Live(*this);
    // A dead handle counts as finished, so awaiting it does not hang.
    if (!core || core->complete) return Task<>::CompletedTask();
    if (token.IsCancellationRequested()) {
        // Cancelling the wait also kills the tween, but a nested one belongs to its sequence and
        // is left to play.
        if (!core->parent) core->Kill();
        return Task<>::FromCanceled();
    }
    auto state = std::make_shared<AwaitState>();
    Task<> task = state->completion.Task();
    // The tween holds the await; the token only refers to it, so a runtime reset
    // that drops the tween abandons the wait instead of leaving it pending.
    core->finishListeners.push_back([state](bool) {
        if (state->done) return;
        state->done = true;
        state->registration.Dispose();
        state->completion.TrySetResult();
    });
    if (token.CanBeCanceled()) {
        // Weak pointers, because the token may outlive the tween and its callback would otherwise
        // keep both the await and the core alive.
        std::weak_ptr<AwaitState> weakState = state;
        std::weak_ptr<TweenCore> weakTween = core;
        state->registration = token.Register([weakState, weakTween] {
            auto awaited = weakState.lock();
            if (!awaited || awaited->done) return;
            // Must be set before Kill: should that reach the finish listener above, it returns at
            // once and the task still ends as cancelled.
            awaited->done = true;
            if (auto tween = weakTween.lock(); tween && tween->active && !tween->parent) tween->Kill();
            awaited->completion.TrySetCanceled();
        });
    }
    return task;
}

Task<> Tween::AsyncWaitForKill() const {
    auto core = Live(*this);
    // A handle whose tween is already gone has nothing to wait for. There is no token here, so
    // this wait ends only through the kill listener.
    if (!core) return Task<>::CompletedTask();
    TaskCompletionSource<> completion;
    core->killListeners.push_back([completion] { completion.TrySetResult(); });
    return completion.Task();
}

bool operator==(const Tween& a, const Tween& b) {
    // Compares ownership rather than pointers: when neither side orders before the other, both
    // handles refer to the same core. Two empty handles are therefore equal.
    return !a.core_.owner_before(b.core_) && !b.core_.owner_before(a.core_);
}

}  // namespace engine
