/*
 * Keeps the timeline of a sequence and plays it. While building, each addition records a start and
 * an end, stretches the duration and remembers where the next Join goes. Startup sorts the
 * elements by start time; from then on Apply turns progress into a playhead position and sends it
 * through Forward or Backward, which move nested tweens and run callbacks. A nested callback may
 * disturb the sequence, so these steps return false as soon as the current move no longer holds.
 */
#include "SequenceCore.h"

#include <algorithm>

#include "engine/core/Debug.h"

namespace engine::detail {

// With Linear, Apply uses the progress as it is, so nested tweens keep their own pace unless
// SetEase bends the whole timeline.
SequenceCore::SequenceCore() { ease = Ease::Linear; }

// Null means the change is allowed; otherwise the text completes the handle's warning. Changes
// must come before the first move because Startup sorts the elements for playback.
const char* SequenceCore::RefusalForChange() const {
    if (!active) return "the sequence is not active";
    if (parent) return "the sequence is nested in another one";
    if (moved || startupDone) return "the sequence has already played";
    return nullptr;
}

const char* SequenceCore::RefusalFor(const TweenCore& tween) const {
    if (const char* refusal = RefusalForChange()) return refusal;
    if (!tween.active) return "the tween is not active";
    if (&tween == this) return "a sequence cannot hold itself";
    // One parent at most. Together with the nesting test in RefusalForChange this also rules out
    // longer cycles: with A inside B, adding B to A fails because A already has a parent.
    if (tween.parent) return "the tween is already in a sequence";
    if (tween.moved || tween.startupDone) return "the tween has already played";
    return nullptr;
}

// Both corrections come before FullDuration is read, so the returned length fits the tween as it
// will play here. An endless tween would leave the timeline without a finite end.
double SequenceCore::Adopt(const std::shared_ptr<TweenCore>& tween) {
    if (tween->Endless()) {
        Debug::LogWarning("An endless tween in a sequence plays once.");
        tween->loops = 1;
    }
    if (tween->speedBased) {
        Debug::LogWarning("A tween in a sequence is not speed-based; its duration counts as seconds.");
        tween->speedBased = false;
    }
    tween->parent = this;
    return tween->FullDuration();
}

void SequenceCore::Place(double at, const std::shared_ptr<TweenCore>& tween, double length) {
    elements_.push_back(Element{at, at + length, tween, {}});
    // The end moves only when the new element reaches past it. With a duration of 3, a 1-second
    // tween at 2 leaves it at 3, and a 2-second one makes it 4.
    duration = std::max(duration, at + length);
    lastInsert_ = at;
}

void SequenceCore::Insert(double at, const std::shared_ptr<TweenCore>& tween) {
    const double length = Adopt(tween);
    // Negative and NaN positions both fail the comparison and become 0.
    Place(at > 0.0 ? at : 0.0, tween, length);
}

void SequenceCore::Prepend(const std::shared_ptr<TweenCore>& tween) {
    const double length = Adopt(tween);
    // Shifting before placing keeps the new tween itself at 0. Prepending 1.5 seconds moves starts
    // of 0 and 2 to 1.5 and 3.5.
    Shift(length);
    Place(0.0, tween, length);
}

void SequenceCore::AppendInterval(double seconds) {
    // Remembers the start of the gap, not its end. After a 2-second interval on a duration of 3,
    // Join starts at 3 and Append at 5.
    lastInsert_ = duration;
    duration += seconds > 0.0 ? seconds : 0.0;
}

void SequenceCore::PrependInterval(double seconds) {
    Shift(seconds > 0.0 ? seconds : 0.0);
    lastInsert_ = 0.0;
}

void SequenceCore::InsertCallback(double at, TweenCallback callback) {
    at = at > 0.0 ? at : 0.0;
    elements_.push_back(Element{at, at, nullptr, std::move(callback)});
    duration = std::max(duration, at);
    lastInsert_ = at;
}

// Leaves lastInsert_ unshifted, so callers must set it afterwards, as both do.
void SequenceCore::Shift(double by) {
    for (Element& element : elements_) {
        element.start += by;
        element.end += by;
    }
    duration += by;
}

bool SequenceCore::Startup() {
    // The sort must be stable: elements with equal starts then play in the order they were added.
    std::stable_sort(elements_.begin(), elements_.end(),
                     [](const Element& a, const Element& b) { return a.start < b.start; });
    return true;
}

void SequenceCore::Rewind() {
    RewindElements();
    lastLoop_ = 0;
    ResetPlayState();
}

bool SequenceCore::Apply(double u, std::int64_t loop, MoveMode mode) {
    // Taken before any nested callback can run; the later Current(move) checks all refer to this
    // value.
    const unsigned move = CurrentMove();
    double eased = ease == Ease::Linear
                       ? u
                       : Easing::Evaluate(ease, u, static_cast<double>(overshoot), static_cast<double>(period));
    // Some eases overshoot. An eased value of 1.1 on a duration of 4 would give 4.4, past the end,
    // so it is held at 4.
    const double to = std::clamp(eased, 0.0, 1.0) * duration;
    const bool yoyo = loopType == LoopType::Yoyo;
    if (loop > lastLoop_) {
        // Finish the loop under way first, so that its last elements and callbacks run.
        const bool wasBackward = yoyo && lastLoop_ % 2 != 0;
        const double end = wasBackward ? 0.0 : duration;
        const double from = playhead_;
        const bool fresh = fresh_;
        // Stored before the elements move, so that whatever a nested callback does to the playhead
        // is not overwritten afterwards.
        playhead_ = end;
        fresh_ = false;
        if (!(wasBackward ? Backward(from, end, mode, move) : Forward(from, end, fresh, mode, move))) return false;
        lastLoop_ = loop;
        if (yoyo) {
            // A yoyo loop starts where the last one ended, so nothing is rewound: odd loops begin
            // at the end, even ones at 0.
            playhead_ = loop % 2 != 0 ? duration : 0.0;
        } else {
            RewindElements();
            if (!Current(move)) return false;
        }
    } else if (loop < lastLoop_) {
        // Back into an earlier loop (this sequence sits in one that plays backwards): start it over.
        lastLoop_ = loop;
        RewindElements();
        if (!Current(move)) return false;
        // RewindElements left the playhead at 0, but an odd yoyo loop runs from the end.
        if (yoyo && loop % 2 != 0) playhead_ = duration;
    }
    const double from = playhead_;
    const bool fresh = fresh_;
    playhead_ = to;
    fresh_ = false;
    // Equal positions count as forwards, so a first move that stays at 0 still runs the callbacks
    // placed at 0.
    return to >= from ? Forward(from, to, fresh, mode, move) : Backward(from, to, mode, move);
}

void SequenceCore::RewindElements() {
    // When two tweens drive the same property, the earlier one is rewound last and its start value
    // remains.
    for (auto it = elements_.rbegin(); it != elements_.rend(); ++it)
        if (it->tween && it->tween->active) it->tween->Rewind();
    playhead_ = 0.0;
    fresh_ = true;
}

bool SequenceCore::Forward(double from, double to, bool fresh, MoveMode mode, unsigned move) {
    for (std::size_t i = 0; i < elements_.size(); ++i) {
        Element& element = elements_[i];
        if (element.tween) {
            if (!MoveElement(element, to, mode, move)) return false;
            continue;
        }
        // A callback at 1 runs when the playhead goes from 0.9 to 1.1, but not from 1.1 to 1.3. At
        // a fresh start nothing counts as passed, or a callback at 0 would never run.
        const bool passedBefore = !fresh && Reached(from, element.start);
        if (mode.nestedCallbacks && !passedBefore && Reached(to, element.start) && !Call(element.callback, move))
            return false;
    }
    return Current(move);
}

bool SequenceCore::Backward(double from, double to, MoveMode mode, unsigned move) {
    for (std::size_t i = elements_.size(); i-- > 0;) {
        Element& element = elements_[i];
        if (element.tween) {
            // A tween that has not moved yet has nothing to play back, so it is skipped.
            if (element.tween->moved && !MoveElement(element, to, mode, move)) return false;
            continue;
        }
        const bool arrivedBefore = ReachedBack(from, element.start);
        if (mode.nestedCallbacks && !arrivedBefore && ReachedBack(to, element.start) && !Call(element.callback, move))
            return false;
    }
    return Current(move);
}

bool SequenceCore::MoveElement(Element& element, double to, MoveMode mode, unsigned move) {
    TweenCore& tween = *element.tween;
    if (!tween.active) return true;
    // Held within the element: for one from 2 to 5, a playhead at 4 gives 2 and one at 7 gives 3.
    const double local = std::clamp(to - element.start, 0.0, element.end - element.start);
    if (!tween.moved) {
        // The exact comparison is enough, since an element the playhead has left is clamped to the
        // same value each time and is not moved again.
        if (!Reached(to, element.start)) return true;
    } else if (local == tween.clock) {
        return true;
    }
    // Keeps the tween alive until MoveTo returns, whatever its callbacks drop.
    std::shared_ptr<TweenCore> keep = element.tween;
    tween.MoveTo(local, MoveMode{mode.playing, mode.nestedCallbacks, mode.nestedCallbacks});
    return Current(move);
}

void SequenceCore::KillNested(bool silent) {
    for (Element& element : elements_)
        if (element.tween) element.tween->Kill(silent);
}

}  // namespace engine::detail
