#pragma once
// A small JSON-over-HTTP client. GetRequest and PostRequest send one request and
// decode the reply body (UTF-8 text) as JSON into a T.
//
// Replies are decoded leniently: members that cannot be converted are skipped
// and keep their defaults, a member that is null in the reply sets a nullable
// field to null, and a reply that is not JSON at all yields the empty T (null
// for a shared_ptr). A request that does not succeed (no connection, an HTTP
// error status, a body the download handler could not use) fails the task with
// WebRequestException. No header is added to a GET and no time-out is set. The
// request is disposed when the operation ends, whatever its outcome.
//
// The tasks do not depend on the sender: it may go away while they run.
// Main thread only.
#include <memory>
#include <string>

#include "engine/async/Task.h"
#include "engine/json/Json.h"
#include "engine/net/WebRequest.h"
#include "utility-library/WebRequester/WebRequestException.h"

namespace OstrelCore::Utils {

class WebRequestSender {
public:
    WebRequestSender();

    template <class T>
    engine::Task<T> GetRequest(std::string url) {
        return DecodeAsync<T>(SendAsync(engine::WebRequest::Get(std::move(url))), _jsonSerializerSettings);
    }
    // Sends `json` (already JSON text) as the UTF-8 body with "Content-Type: application/json".
    template <class T>
    engine::Task<T> PostRequest(std::string url, std::string json) {
        return DecodeAsync<T>(SendAsync(MakePost(std::move(url), json)), _jsonSerializerSettings);
    }

private:
    static std::unique_ptr<engine::WebRequest> MakePost(std::string url, const std::string& json);
    // Sends, awaits and hands the finished request to RequestCallback; the body text.
    static engine::Task<std::string> SendAsync(std::unique_ptr<engine::WebRequest> request);
    // The body of a successful request; WebRequestException otherwise.
    static std::string RequestCallback(const engine::WebRequest& request);

    // Touches no member, so that the sender may be gone when the reply arrives (a
    // member only because coroutine templates may not be free functions in headers).
    template <class T>
    engine::Task<T> DecodeAsync(engine::Task<std::string> body, engine::JsonOptions options) {
        std::string text = co_await body;
        co_return engine::Json::Deserialize<T>(text, options);
    }

    engine::JsonOptions _jsonSerializerSettings;
};

}  // namespace OstrelCore::Utils
