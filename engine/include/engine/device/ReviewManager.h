#pragma once
// The store's in-app review: ask for a review flow, then launch it with the
// review information the request gave. Both steps are operations that finish in
// a later frame (phase 1, with the other deliveries) and carry an error code.
//
// The desktop has no store: a request answers NotAvailable, unless a test or the
// runner scripts other answers (Script), including a request that never
// finishes. A launch with information from a failed request answers
// InvalidRequest. Every launch that reaches the stand-in is counted. Main thread
// only; RuntimeReset restores the desktop answers.
#include <memory>

#include "engine/async/AsyncOperation.h"

namespace engine {

enum class ReviewErrorCode { NoError, NotAvailable, StoreNotFound, InvalidRequest, InternalError };

// "NoError", "NotAvailable", "StoreNotFound", "InvalidRequest", "InternalError".
const char* ToString(ReviewErrorCode code);

// What a successful request hands to the launch.
struct ReviewInfo {
    bool valid = false;
};

class ReviewRequestOperation : public AsyncOperation {
public:
    ReviewErrorCode Error() const { return error_; }
    ReviewInfo GetResult() const { return info_; }

private:
    friend class ReviewManager;
    ReviewErrorCode error_ = ReviewErrorCode::NoError;
    ReviewInfo info_;
};

class ReviewLaunchOperation : public AsyncOperation {
public:
    ReviewErrorCode Error() const { return error_; }

private:
    friend class ReviewManager;
    ReviewErrorCode error_ = ReviewErrorCode::NoError;
};

// Scripted answers of the desktop stand-in.
struct ReviewScript {
    ReviewErrorCode requestError = ReviewErrorCode::NotAvailable;
    ReviewErrorCode launchError = ReviewErrorCode::NoError;
    // False: requests never finish (a store that does not answer).
    bool requestFinishes = true;
};

class ReviewManager {
public:
    std::shared_ptr<ReviewRequestOperation> RequestReviewFlow();
    std::shared_ptr<ReviewLaunchOperation> LaunchReviewFlow(const ReviewInfo& info);

    static void Script(ReviewScript script);
    // Launches that reached the store (with valid information) since the start.
    static int LaunchCount();
};

}  // namespace engine
