#pragma once
// Tweens: values animated over time by the tween manager, in phase 6 of every
// frame (see FrameHooks.h).
//
// Ownership. The manager owns every tween; a sequence owns the tweens nested in
// it. Callers hold handles (Tween, Tweener, Sequence): cheap weak handles that
// read as inactive once the tween is killed, or has completed with auto-kill on
// (the default). A handle never dangles: on a dead handle the queries answer
// false or 0, and the options and controls do nothing. A handle converts to
// true while its tween is active.
//
// Chaining. Options return the handle itself, typed as it was made, so both
// `DOMove(t, to, 0.5f).SetEase(Ease::OutBack).SetDelay(0.2f)` and
// `DOMove(t, to, 0.5f)->SetEase(Ease::OutBack)->SetDelay(0.2f)` read as the game
// code does. Store the result in a Tween (or Tweener/Sequence) field.
//
// Timing. A tween starts at the first tween update after it was made: in the
// same frame when it is made before phase 6 (Update, Start, input, task
// continuations), otherwise in the next one. That first update already counts
// the frame's delta time, so a 0.5 s tween made before frame 1 is halfway after
// frame 15 and ends in frame 30. Start values are captured when the tween first
// plays past its delay (so a DOMove made in Update starts from where the object
// is in phase 6 of that frame; a tween in a sequence, when the sequence reaches
// it). Each update hands the tween exactly the frame's time (scaled, or
// unscaled with SetUpdate(true)); time left over at the end of the delay, of a
// loop or of an element of a sequence carries into what follows.
//
// Callbacks run inside the tween update, in this order within a tween: OnStart
// (first play), OnPlay, OnUpdate, OnStepComplete (each loop), OnComplete, OnKill.
// They may create, kill or control tweens: a killed tween stops at once (no
// later callback of it runs), a new tween starts at the next update. An
// exception from a callback is logged and the tween goes on; one from a getter
// or setter is logged and kills the tween. Tweens whose target is destroyed are
// killed (OnKill runs) before anything writes to it.
//
// Controls on a tween nested in a sequence are ignored (with a warning):
// control the sequence.
#include <functional>
#include <memory>
#include <string>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/tween/Ease.h"

namespace engine {

class Object;

namespace detail {
class TweenCore;
struct TweenAccess;
}  // namespace detail

enum class LoopType {
    Restart,      // each loop starts again from the start value
    Yoyo,         // every other loop plays backwards
    Incremental,  // each loop continues from where the last ended (a sequence restarts)
};

using TweenCallback = std::function<void()>;

class Tween {
public:
    Tween() = default;

    // Chainable options. Change them before the tween starts; SetDelay, SetLoops
    // and SetSpeedBased are ignored once the tween is nested in a sequence.
    Tween SetEase(Ease ease) const;
    Tween SetEase(Ease ease, float overshoot) const;  // Back overshoot / Elastic amplitude
    Tween SetEase(Ease ease, float amplitude, float period) const;
    Tween SetDelay(float seconds) const;
    // loops: the number of plays (0 counts as 1); -1 (any negative) loops endlessly.
    Tween SetLoops(int loops, LoopType loopType = LoopType::Restart) const;
    // The end value is an offset from the start value (tweeners only).
    Tween SetRelative(bool relative = true) const;
    // The duration given is a speed in units per second (tweeners not in a
    // sequence); the duration becomes distance ÷ speed when the tween starts.
    Tween SetSpeedBased(bool speedBased = true) const;
    // Counts unscaled time (ignores Time::timeScale) when true.
    Tween SetUpdate(bool ignoreTimeScale) const;
    // With auto-kill off, a completed tween stays alive (paused at its end) until killed.
    Tween SetAutoKill(bool autoKill = true) const;
    // The object DOTween::Kill(target) and IsTweening(target) find it by; the tween
    // is killed when that object is destroyed. Shortcuts set their component.
    Tween SetTarget(const Object* target) const;
    Tween SetId(std::string id) const;

    // Callbacks (each replaces the one set before).
    Tween OnStart(TweenCallback callback) const;         // first play, after the delay
    Tween OnPlay(TweenCallback callback) const;          // first play and every resume from a pause
    Tween OnUpdate(TweenCallback callback) const;        // every update that moved it
    Tween OnStepComplete(TweenCallback callback) const;  // end of each loop
    Tween OnComplete(TweenCallback callback) const;
    Tween OnKill(TweenCallback callback) const;

    Tween Pause() const;
    Tween Play() const;

    // Controls.
    // Kills the tween where it stands (OnKill runs, OnComplete does not); with
    // complete, jumps to the end first and runs OnComplete.
    void Kill(bool complete = false) const;
    // Jumps to the end: writes the end value, runs OnUpdate, OnStepComplete and
    // OnComplete (and, with auto-kill, OnKill). withCallbacks: also the callbacks
    // of what is inside a sequence. Does nothing for an endless tween.
    void Complete(bool withCallbacks = false) const;
    // Back to the start values and playing again.
    void Restart(bool includeDelay = true) const;
    // Jumps to `seconds` after the delay (loops included) and stays paused there
    // unless andPlay. Runs the tween's own callbacks, not those inside a sequence.
    void Goto(float seconds, bool andPlay = false) const;

    // Queries.
    bool IsActive() const;
    bool IsPlaying() const;                         // active, not paused and not complete
    bool IsComplete() const;                        // reached its end (seen only with auto-kill off, or in OnComplete)
    float Elapsed(bool includeLoops = true) const;  // seconds after the delay
    float ElapsedPercentage(bool includeLoops = true) const;
    float Duration(bool includeLoops = true) const;  // without the delay; +infinity when endless
    float Delay() const;
    int Loops() const;  // -1 when endless
    int CompletedLoops() const;
    explicit operator bool() const { return IsActive(); }

    // Awaiting. The task finishes when the tween completes or is killed (already
    // finished for a dead handle). Cancelling the token kills the tween where it
    // stands and ends the wait with OperationCanceledException. The tween's own
    // callbacks (OnComplete included) are left as they are.
    Task<> AwaitForComplete(CancellationToken token = {}) const;
    Task<> AsyncWaitForCompletion() const { return AwaitForComplete(); }
    // Finishes when the tween is killed (a completed tween with auto-kill on is).
    Task<> AsyncWaitForKill() const;

    const Tween* operator->() const { return this; }
    // Handles are equal when they name the same tween (all dead handles of one tween stay equal).
    friend bool operator==(const Tween& a, const Tween& b);

protected:
    explicit Tween(const std::shared_ptr<detail::TweenCore>& core) : core_(core) {}
    std::shared_ptr<detail::TweenCore> Core() const { return core_.lock(); }

private:
    friend struct detail::TweenAccess;
    std::weak_ptr<detail::TweenCore> core_;
};

// A typed handle: the options return the derived handle, so chains keep their type.
template <class Self>
class TypedTween : public Tween {
public:
    Self SetEase(Ease ease) const { return Wrap(Tween::SetEase(ease)); }
    Self SetEase(Ease ease, float overshoot) const { return Wrap(Tween::SetEase(ease, overshoot)); }
    Self SetEase(Ease ease, float amplitude, float period) const {
        return Wrap(Tween::SetEase(ease, amplitude, period));
    }
    Self SetDelay(float seconds) const { return Wrap(Tween::SetDelay(seconds)); }
    Self SetLoops(int loops, LoopType loopType = LoopType::Restart) const {
        return Wrap(Tween::SetLoops(loops, loopType));
    }
    Self SetRelative(bool relative = true) const { return Wrap(Tween::SetRelative(relative)); }
    Self SetSpeedBased(bool speedBased = true) const { return Wrap(Tween::SetSpeedBased(speedBased)); }
    Self SetUpdate(bool ignoreTimeScale) const { return Wrap(Tween::SetUpdate(ignoreTimeScale)); }
    Self SetAutoKill(bool autoKill = true) const { return Wrap(Tween::SetAutoKill(autoKill)); }
    Self SetTarget(const Object* target) const { return Wrap(Tween::SetTarget(target)); }
    Self SetId(std::string id) const { return Wrap(Tween::SetId(std::move(id))); }
    Self OnStart(TweenCallback callback) const { return Wrap(Tween::OnStart(std::move(callback))); }
    Self OnPlay(TweenCallback callback) const { return Wrap(Tween::OnPlay(std::move(callback))); }
    Self OnUpdate(TweenCallback callback) const { return Wrap(Tween::OnUpdate(std::move(callback))); }
    Self OnStepComplete(TweenCallback callback) const { return Wrap(Tween::OnStepComplete(std::move(callback))); }
    Self OnComplete(TweenCallback callback) const { return Wrap(Tween::OnComplete(std::move(callback))); }
    Self OnKill(TweenCallback callback) const { return Wrap(Tween::OnKill(std::move(callback))); }
    Self Pause() const { return Wrap(Tween::Pause()); }
    Self Play() const { return Wrap(Tween::Play()); }

    const Self* operator->() const { return static_cast<const Self*>(this); }

protected:
    TypedTween() = default;
    explicit TypedTween(const std::shared_ptr<detail::TweenCore>& core) : Tween(core) {}

private:
    Self Wrap(const Tween&) const { return static_cast<const Self&>(*this); }
};

// A tween of one value (a move, a scale, a colour, a getter and setter...).
class Tweener : public TypedTween<Tweener> {
public:
    Tweener() = default;

private:
    friend struct detail::TweenAccess;
    explicit Tweener(const std::shared_ptr<detail::TweenCore>& core) : TypedTween(core) {}
};

// Free form of Tween::AwaitForComplete.
inline Task<> AwaitForComplete(const Tween& tween, CancellationToken token = {}) {
    return tween.AwaitForComplete(std::move(token));
}

}  // namespace engine
