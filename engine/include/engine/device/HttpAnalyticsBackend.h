#pragma once
// An analytics backend that posts each batch as JSON to a configured address:
// POST <url>, Content-Type application/json, body
//   [{"event": "session_start", "properties": {...}}, ...]
// with the configured headers (an access token, say), which are never logged.
// Text that is not valid UTF-8 is sent with U+FFFD in its place.
//
// One request is in flight at a time; batches that arrive meanwhile wait and go
// together in the next request. A request that fails for a reason that may pass
// (no connection, a time-out, status 408, 429 or 5xx) puts its events back at the
// head of the queue, to go with the next batch; a request the server refuses
// (another status of 400 or more) drops its events with an error log, since
// sending them again cannot help. At most MaxQueuedEvents wait: beyond that the
// oldest are dropped with a warning. Destroying the backend abandons a request in
// flight. Main thread only.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/device/AnalyticsBackend.h"

namespace engine {

class WebRequest;

class HttpAnalyticsBackend : public IAnalyticsBackend {
public:
    struct Settings {
        std::string url;
        std::vector<std::pair<std::string, std::string>> headers;
        int timeoutSeconds = 10;
        int maxQueuedEvents = 1000;
    };

    explicit HttpAnalyticsBackend(Settings settings);
    ~HttpAnalyticsBackend() override;

    void Send(std::vector<AnalyticsEvent> batch) override;

    bool IsSending() const { return static_cast<bool>(request_); }
    // Events waiting for a request (not counting those in flight).
    int QueuedCount() const { return static_cast<int>(queue_.size()); }
    // Events the server accepted since construction.
    int DeliveredCount() const { return delivered_; }

private:
    void SendQueued();
    void OnCompleted();
    void Enqueue(std::vector<AnalyticsEvent> events, bool atHead);

    Settings settings_;
    std::vector<AnalyticsEvent> queue_;
    std::vector<AnalyticsEvent> inFlight_;
    std::unique_ptr<WebRequest> request_;   // in flight
    std::unique_ptr<WebRequest> finished_;  // the last one that completed
    int delivered_ = 0;
};

}  // namespace engine
