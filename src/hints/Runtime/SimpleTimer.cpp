/*
 * Builds the timer from one tween sequence whose callbacks switch IsReady and raise Elapsed.
 * Starting and stopping both kill the old sequence before putting another in its place, so at most
 * one drives the timer.
 */
#include "hints/Runtime/SimpleTimer.h"

#include "engine/core/Exceptions.h"
#include "engine/tween/DOTween.h"

namespace Hints {

SimpleTimer::~SimpleTimer() {
    if (_sequence.IsActive()) _sequence.Kill();
}

void SimpleTimer::Start() {
    if (!IsActive) return;
    if (!(_interval > 0.0f)) throw engine::Exception("The interval must be greater then zero");
    if (_sequence.IsActive()) _sequence.Kill();
    _sequence = engine::DOTween::Sequence()
                    .AppendCallback([this] { IsReady = false; })
                    .AppendInterval(_interval)
                    .AppendCallback([this] { IsReady = true; })
                    .AppendCallback([this] { Elapsed.Invoke(); });
    // -1 loops without end: at an interval of 5, Elapsed fires every 5 seconds, and IsReady drops
    // again as the next loop begins.
    _sequence.SetLoops(_mode == TimerMode::Auto ? -1 : 1);
}

void SimpleTimer::ActivateTimer() {
    IsActive = true;
    Start();
}

void SimpleTimer::DeactivateTimer() {
    IsActive = false;
    ReplaceSequence();
}

void SimpleTimer::Stop() { ReplaceSequence(); }

void SimpleTimer::Dispose() {
    if (_sequence.IsActive()) _sequence.Kill();
    Elapsed.Clear();
}

// IsReady keeps the value it had when the sequence was killed.
void SimpleTimer::ReplaceSequence() {
    if (_sequence.IsActive()) _sequence.Kill();
    _sequence = engine::DOTween::Sequence();
}

}  // namespace Hints
