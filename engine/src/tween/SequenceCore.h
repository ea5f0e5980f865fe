#pragma once
// The core of a sequence: a timeline of nested tweens and callbacks, played by
// a playhead. Each move of the sequence puts the playhead at the (eased) time
// of its loop and moves every element the playhead passes or stands in to its
// local time; elements it has not reached are left alone, so a nested tween
// captures its start values only when its turn comes. Forwards the elements run
// in timeline order, backwards (yoyo) in reverse. When a loop ends, the playhead
// first plays it to its end; a restart loop then rewinds every element, last to
// first, to its start values.
#include <memory>
#include <vector>

#include "TweenCore.h"

namespace engine::detail {

class SequenceCore final : public TweenCore {
public:
    SequenceCore();

    bool IsSequence() const override { return true; }

    // Building (the handle checks the rules first and logs what it refuses).
    // Why `tween` cannot be added to this sequence, or null when it can.
    const char* RefusalFor(const TweenCore& tween) const;
    const char* RefusalForChange() const;
    void Insert(double at, const std::shared_ptr<TweenCore>& tween);
    void Append(const std::shared_ptr<TweenCore>& tween) { Insert(duration, tween); }
    void Join(const std::shared_ptr<TweenCore>& tween) { Insert(lastInsert_, tween); }
    void Prepend(const std::shared_ptr<TweenCore>& tween);
    void AppendInterval(double seconds);
    void PrependInterval(double seconds);
    void InsertCallback(double at, TweenCallback callback);

    void Rewind() override;

protected:
    bool Startup() override;
    bool Apply(double u, std::int64_t loop, MoveMode mode) override;
    void KillNested(bool silent) override;

private:
    struct Element {
        double start = 0.0;
        double end = 0.0;
        std::shared_ptr<TweenCore> tween;  // null for a callback
        TweenCallback callback;
    };
    // Takes the tween in (with the rules for nested tweens); returns its length.
    double Adopt(const std::shared_ptr<TweenCore>& tween);
    void Place(double at, const std::shared_ptr<TweenCore>& tween, double length);
    void Shift(double by);
    // Every element back to its start values, last to first; the playhead to 0.
    void RewindElements();
    bool Forward(double from, double to, bool fresh, MoveMode mode, unsigned move);
    bool Backward(double from, double to, MoveMode mode, unsigned move);
    bool MoveElement(Element& element, double to, MoveMode mode, unsigned move);

    std::vector<Element> elements_;
    double lastInsert_ = 0.0;
    double playhead_ = 0.0;
    bool fresh_ = true;  // nothing played since the start of the loop
    std::int64_t lastLoop_ = 0;
};

}  // namespace engine::detail
