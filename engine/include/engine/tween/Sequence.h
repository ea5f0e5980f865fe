#pragma once
// A sequence: tweens, intervals and callbacks placed on one timeline and played
// as one tween (made by DOTween::Sequence()).
//
// Placement. Append puts a tween at the end of the timeline; Join at the start
// of the element added last (so it plays alongside it); Insert at a given time;
// Prepend at the start, pushing everything else later. Intervals add empty time.
// Callbacks are moments: they run when the playhead arrives at them, forwards or
// (in a yoyo loop) backwards; a callback at time 0 runs in the sequence's first
// update. The elements play in order of their
// start time, elements starting together in the order they were added.
//
// Rules. A tween can be nested once, before it has played, and then belongs to
// the sequence: its own controls are ignored, its endless loops count as one
// play and it is not speed-based. Nothing can be added once the sequence has
// played or has itself been nested. Breaking a rule logs a warning and leaves
// the sequence unchanged.
//
// A new sequence eases Linear; SetEase reshapes the time of the whole sequence
// (the playhead stays within the timeline: an overshooting ease holds at the
// ends), while each nested tween keeps its own ease. A nested tween whose
// target is destroyed is killed; the sequence plays on without it.
#include "engine/tween/Tween.h"

namespace engine {

class Sequence : public TypedTween<Sequence> {
public:
    Sequence() = default;

    Sequence Append(const Tween& tween) const;
    Sequence Prepend(const Tween& tween) const;
    Sequence Join(const Tween& tween) const;
    Sequence Insert(float atPosition, const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence PrependInterval(float seconds) const;
    Sequence AppendCallback(TweenCallback callback) const;
    Sequence PrependCallback(TweenCallback callback) const;
    Sequence InsertCallback(float atPosition, TweenCallback callback) const;

private:
    friend struct detail::TweenAccess;
    explicit Sequence(const std::shared_ptr<detail::TweenCore>& core) : TypedTween(core) {}
};

}  // namespace engine
