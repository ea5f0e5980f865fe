/*
 * Runs a callback after a delay through a detached coroutine tied to the script's destruction
 * token.
 */
#include "utility-library/Extensions/ExtensionMethods.h"

#include "engine/async/FrameWaits.h"
#include "engine/async/Task.h"

namespace OstrelCore::Utils::Extensions::ExtensionMethods {
namespace {

// Parameters are taken by value because the coroutine outlives the call to Timeout. Nothing checks
// the token again between the wait and the action.
engine::Task<> CallAfter(float time, std::function<void()> action, engine::CancellationToken token) {
    co_await engine::Delay(time, false, engine::PlayerLoopTiming::Update, token);
    action();
}

}  // namespace

void Timeout(engine::Behaviour& script, float time, std::function<void()> action) {
    CallAfter(time, std::move(action), script.GetCancellationTokenOnDestroy()).Forget();
}

}  // namespace OstrelCore::Utils::Extensions::ExtensionMethods
