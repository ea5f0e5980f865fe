#pragma once
// The await under nearly every view animation of the game: finishes when the
// tween completes; cancelling the token kills the tween where it stands (without
// completing it, so the animated object stays where the tween had brought it)
// and ends the wait as cancelled.
//
// It rests on the engine's own await of a tween, which does exactly that and
// leaves the tween's callbacks alone: a completion callback that the caller set
// on the tween still runs. (Installing a callback of our own, as the first
// version of this helper did, would have replaced the caller's.)
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/tween/Tween.h"

namespace PizzaGame::Utils::TweenExtensions {

inline engine::Task<> AwaitForCompleteWithKilling(const engine::Tween& tween, engine::CancellationToken token) {
    return tween.AwaitForComplete(std::move(token));
}

}  // namespace PizzaGame::Utils::TweenExtensions
