#pragma once
// Waits on the frame loop. Each is a Task<> that finishes at a run of its
// PlayerLoop timing (see PlayerLoop.h for where each timing runs in a frame);
// the awaiting coroutine resumes inside that run.
//  - The frame in which a wait is made never counts: Delay(0.5f) at steps of
//    1/60 s, made before frame 1 or anywhere in frame 0, finishes in frame 30.
//  - A token that is already cancelled gives a task that is already canceled.
//    Cancelling the token later ends the wait with OperationCanceledException
//    inside the Cancel call: the awaiting coroutine resumes (and throws) there.
//  - A predicate that throws ends its wait with that fault.
#include <functional>

#include "engine/async/CancellationToken.h"
#include "engine/async/PlayerLoop.h"
#include "engine/async/Task.h"

namespace engine {

// Finishes in the first frame in which the summed Time::deltaTime (or
// Time::unscaledDeltaTime, with ignoreTimeScale) reaches `seconds`. Zero, negative
// or NaN durations finish at once, synchronously.
Task<> Delay(float seconds, bool ignoreTimeScale = false, PlayerLoopTiming timing = PlayerLoopTiming::Update,
             CancellationToken token = {});
Task<> Delay(float seconds, CancellationToken token);

// Finishes at the timing's run `frames` frames after the current one; at once for 0 or less.
Task<> DelayFrame(int frames, PlayerLoopTiming timing = PlayerLoopTiming::Update, CancellationToken token = {});
Task<> DelayFrame(int frames, CancellationToken token);

// Finishes at the next run of the timing that starts after the call: later in
// this frame if that timing has not run yet, else in the next frame.
Task<> Yield(PlayerLoopTiming timing = PlayerLoopTiming::Update, CancellationToken token = {});
Task<> Yield(CancellationToken token);

// Finishes at the first run of the timing in a later frame (never this one).
Task<> NextFrame(PlayerLoopTiming timing = PlayerLoopTiming::Update, CancellationToken token = {});
Task<> NextFrame(CancellationToken token);

// Finishes at this frame's EndOfFrame run (the next one if it is under way).
Task<> WaitForEndOfFrame(CancellationToken token = {});

// Checks the predicate once per run of the timing, the first time at the next
// run (not inside the call), and finishes at the first run in which it holds
// (WaitUntil) or no longer holds (WaitWhile).
Task<> WaitUntil(std::function<bool()> predicate, PlayerLoopTiming timing = PlayerLoopTiming::Update,
                 CancellationToken token = {});
Task<> WaitUntil(std::function<bool()> predicate, CancellationToken token);
Task<> WaitWhile(std::function<bool()> predicate, PlayerLoopTiming timing = PlayerLoopTiming::Update,
                 CancellationToken token = {});
Task<> WaitWhile(std::function<bool()> predicate, CancellationToken token);

}  // namespace engine
