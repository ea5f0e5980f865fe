/*
 * Sends analytics events as JSON arrays by HTTP POST, one request at a time. Send appends to
 * queue_ and starts a request if none is running. SendQueued moves the whole queue into inFlight_,
 * and OnCompleted settles that batch and sends what gathered meanwhile. After a failure that may
 * pass, the batch returns to the head of the queue and waits for the next Send.
 */
#include "engine/device/HttpAnalyticsBackend.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/net/WebRequest.h"

namespace engine {
namespace {

// Worth sending again later: the failure may pass.
bool IsTransient(const WebRequest& request) {
    if (request.result() == WebRequest::Result::ConnectionError) return true;
    long status = request.responseCode();
    // Request timeout, too many requests and server errors. Other refusals, such as 400 or 404,
    // would meet the same answer again.
    return status == 408 || status == 429 || status >= 500;
}

}  // namespace

HttpAnalyticsBackend::HttpAnalyticsBackend(Settings settings) : settings_(std::move(settings)) {}

HttpAnalyticsBackend::~HttpAnalyticsBackend() = default;

void HttpAnalyticsBackend::Send(std::vector<AnalyticsEvent> batch) {
    Enqueue(std::move(batch), false);
    // With a request under way the events just wait; OnCompleted picks them up.
    if (!request_) SendQueued();
}

void HttpAnalyticsBackend::Enqueue(std::vector<AnalyticsEvent> events, bool atHead) {
    queue_.insert(atHead ? queue_.begin() : queue_.end(), std::make_move_iterator(events.begin()),
                  std::make_move_iterator(events.end()));
    // At least 1, since a negative setting would turn into a huge size in the cast.
    auto limit = static_cast<std::size_t>(std::max(settings_.maxQueuedEvents, 1));
    if (queue_.size() > limit) {
        // The oldest events go first: with a limit of 100, 90 waiting and 30 added, 20 are erased
        // from the front. Events put back at the head are thus the first to be lost.
        std::size_t dropped = queue_.size() - limit;
        queue_.erase(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(dropped));
        Debug::LogWarningFormat("[Analytics] {0} queued events were dropped: more than {1} were waiting", dropped,
                                limit);
    }
}

void HttpAnalyticsBackend::SendQueued() {
    if (queue_.empty()) return;
    // Relies on inFlight_ being empty: both the error path below and OnCompleted clear it before
    // another batch can start.
    inFlight_.swap(queue_);
    queue_.clear();

    JsonValue body = JsonValue::array();
    for (const AnalyticsEvent& event : inFlight_) body.push_back(event.ToJson());
    try {
        // The replace handler turns invalid UTF-8 into a replacement character. The default
        // handler would throw, and one bad string would cost the whole batch.
        request_ = WebRequest::Post(settings_.url, body.dump(-1, ' ', false, JsonValue::error_handler_t::replace),
                                    "application/json");
        request_->SetTimeout(settings_.timeoutSeconds);
        for (const auto& [name, value] : settings_.headers) request_->SetRequestHeader(name, value);
    } catch (const std::exception& error) {
        // A malformed header or method is a configuration error; it will not pass.
        Debug::LogErrorFormat("[Analytics] the batch of {0} events cannot be sent: {1}", inFlight_.size(),
                              error.what());
        request_.reset();
        inFlight_.clear();
        return;
    }
    request_->SendWebRequest().completed.Add([this](AsyncOperation&) { OnCompleted(); });
}

void HttpAnalyticsBackend::OnCompleted() {
    // This runs inside the request's own completion, so the request is kept (and
    // the one before it destroyed) rather than destroyed here.
    finished_ = std::move(request_);
    const WebRequest& request = *finished_;
    // Taken into a local so that inFlight_ is empty again before SendQueued swaps the queue into
    // it.
    std::vector<AnalyticsEvent> events = std::move(inFlight_);
    inFlight_.clear();
    if (request.result() == WebRequest::Result::Success) {
        delivered_ += static_cast<int>(events.size());
    } else if (IsTransient(request)) {
        Debug::LogWarningFormat("[Analytics] sending {0} events failed ({1}); they go with the next batch",
                                events.size(), request.error());
        // At the head, because these events are older than those queued during the request.
        Enqueue(std::move(events), true);
        return;  // no retry loop: the next batch carries them
    } else {
        Debug::LogErrorFormat("[Analytics] the server refused {0} events ({1}); they are dropped", events.size(),
                              request.error());
    }
    // Reached after a delivery or a final refusal; ends at once if nothing is waiting.
    SendQueued();
}

}  // namespace engine
