/*
 * Maps function names to handlers, one per name, and calls the matching one when an event arrives.
 * A list in registration order is searched linearly.
 */
#include "engine/render/AnimationEventReceiver.h"

#include <algorithm>

namespace engine {

void AnimationEventReceiver::SetHandler(std::string functionName, Handler handler) {
    for (auto& [name, existing] : handlers_) {
        // Replaces the handler in place, which is what keeps names unique and lets the lookup stop
        // at the first match.
        if (name == functionName) {
            existing = std::move(handler);
            return;
        }
    }
    handlers_.emplace_back(std::move(functionName), std::move(handler));
}

void AnimationEventReceiver::UnregisterAnimationEvent(std::string_view functionName) {
    std::erase_if(handlers_, [functionName](const auto& entry) { return entry.first == functionName; });
}

bool AnimationEventReceiver::HasAnimationEvent(std::string_view functionName) const {
    return std::any_of(handlers_.begin(), handlers_.end(),
                       [functionName](const auto& entry) { return entry.first == functionName; });
}

bool AnimationEventReceiver::ReceiveAnimationEvent(const AnimationEvent& event) {
    for (auto& [name, handler] : handlers_) {
        if (name != event.functionName) continue;
        Handler call = handler;  // the handler may replace itself while it runs
        call(event);
        // Returns straight after the call, as the handler may have changed handlers_ and
        // invalidated the loop's iterator.
        return true;
    }
    return false;
}

}  // namespace engine
