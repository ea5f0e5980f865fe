/*
 * Plays the in-app review flow from a ReviewScript. RequestReviewFlow yields a ReviewInfo that the
 * caller passes to LaunchReviewFlow. Both return an operation whose outcome is already set, but
 * which finishes only later through MainThreadQueue.
 */
#include "engine/device/ReviewManager.h"

#include "engine/core/MainThreadQueue.h"
#include "engine/core/RuntimeReset.h"

namespace engine {
namespace {

struct State {
    ReviewScript script;
    int launches = 0;
};

State& Current() {
    static State& state = RuntimeReset::Keep<State>();
    return state;
}

// Finishes in the delivery phase of the next frame. The queue holds the
// operation, so it finishes even when the caller dropped it.
template <class Op>
void DeliverLater(std::shared_ptr<Op> operation) {
    MainThreadQueue::Post([operation] { operation->Finish(); });
}

}  // namespace

const char* ToString(ReviewErrorCode code) {
    switch (code) {
        case ReviewErrorCode::NoError: return "NoError";
        case ReviewErrorCode::NotAvailable: return "NotAvailable";
        case ReviewErrorCode::StoreNotFound: return "StoreNotFound";
        case ReviewErrorCode::InvalidRequest: return "InvalidRequest";
        case ReviewErrorCode::InternalError: return "InternalError";
    }
    // Reached only by a value outside the listed codes, such as a converted integer.
    return "InternalError";
}

std::shared_ptr<ReviewRequestOperation> ReviewManager::RequestReviewFlow() {
    const ReviewScript& script = Current().script;
    auto operation = std::make_shared<ReviewRequestOperation>();
    // The outcome is copied from the script now, so a later Script call does not change an
    // operation already handed out.
    operation->error_ = script.requestError;
    operation->info_.valid = script.requestError == ReviewErrorCode::NoError;
    // If the script says the request does not finish, nothing is queued and the operation stays
    // pending.
    if (script.requestFinishes) DeliverLater(operation);
    return operation;
}

std::shared_ptr<ReviewLaunchOperation> ReviewManager::LaunchReviewFlow(const ReviewInfo& info) {
    State& s = Current();
    auto operation = std::make_shared<ReviewLaunchOperation>();
    // Info from a failed request is not valid and ends in InvalidRequest without being counted. A
    // valid launch counts even if the script makes it fail.
    if (info.valid) {
        ++s.launches;
        operation->error_ = s.script.launchError;
    } else {
        operation->error_ = ReviewErrorCode::InvalidRequest;
    }
    DeliverLater(operation);
    return operation;
}

void ReviewManager::Script(ReviewScript script) { Current().script = script; }

int ReviewManager::LaunchCount() { return Current().launches; }

}  // namespace engine
