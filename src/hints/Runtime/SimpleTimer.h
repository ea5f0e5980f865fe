#pragma once
// SimpleTimer: a repeating timer on the tween clock (game time). Start runs a
// sequence that clears IsReady, waits Interval seconds, sets IsReady and raises
// Elapsed; in mode Auto it repeats until stopped, in mode Single it runs once.
#include "engine/async/Event.h"
#include "engine/core/TypeRegistry.h"
#include "engine/di/EntryPoints.h"
#include "engine/tween/Sequence.h"
#include "hints/Runtime/TimerMode.h"

namespace Hints {

class SimpleTimer : public engine::IDisposable {
public:
    SimpleTimer() = default;
    SimpleTimer(const SimpleTimer&) = delete;
    SimpleTimer& operator=(const SimpleTimer&) = delete;
    // Kills the running sequence, so that nothing calls into a freed timer.
    ~SimpleTimer() override;

    // Seconds; a value of 0 or below is stored as 0.
    float Interval() const { return _interval; }
    void SetInterval(float seconds) { _interval = seconds > 0.0f ? seconds : 0.0f; }

    bool IsActive = true;
    bool IsReady = false;
    engine::Event<> Elapsed;

    // Nothing when inactive. Raises "The interval must be greater then zero" when
    // the interval is 0, leaving the timer as it was. Restarts a running timer.
    void Start();
    // IsActive, then Start.
    void ActivateTimer();
    // Not active any more; the running sequence is killed.
    void DeactivateTimer();
    // Kills the running sequence; IsActive is unchanged.
    void Stop();
    // The mode of the next Start.
    void SetMode(TimerMode mode) { _mode = mode; }
    TimerMode Mode() const { return _mode; }
    // Kills the running sequence and removes every Elapsed handler.
    void Dispose() override;

    // True while the timer's sequence runs.
    bool IsRunning() const { return _sequence.IsActive(); }

private:
    void ReplaceSequence();

    float _interval = 0.0f;
    TimerMode _mode = TimerMode::Auto;
    engine::Sequence _sequence;
};

}  // namespace Hints

ENGINE_TYPE(Hints::SimpleTimer, "Hints", "SimpleTimer");
