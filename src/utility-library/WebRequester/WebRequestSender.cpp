/*
 * Builds JSON posts, sends requests and turns a finished one into its body text or, through the
 * returned task, a WebRequestException.
 */
#include "utility-library/WebRequester/WebRequestSender.h"

#include "engine/async/AsyncOperationTask.h"
#include "engine/net/UploadHandlerRaw.h"

namespace OstrelCore::Utils {

WebRequestSender::WebRequestSender() : _jsonSerializerSettings(engine::JsonOptions::Lenient()) {}

std::unique_ptr<engine::WebRequest> WebRequestSender::MakePost(std::string url, const std::string& json) {
    auto request = std::make_unique<engine::WebRequest>(std::move(url), "POST");
    request->SetUploadHandler(std::make_unique<engine::UploadHandlerRaw>(std::string_view(json)));
    // The reply body is collected here; RequestCallback reads it back through downloadHandler() on
    // both success and failure.
    request->SetDownloadHandler(std::make_unique<engine::DownloadHandlerBuffer>());
    request->SetRequestHeader("Content-Type", "application/json");
    return request;
}

// The coroutine owns the request by value, so it lives across the wait and is freed once the text
// is taken out.
engine::Task<std::string> WebRequestSender::SendAsync(std::unique_ptr<engine::WebRequest> request) {
    co_await request->SendWebRequest();
    co_return RequestCallback(*request);
}

std::string WebRequestSender::RequestCallback(const engine::WebRequest& request) {
    if (request.result() != engine::WebRequest::Result::Success)
        throw WebRequestException(request.result(), request.error(), request.responseCode(),
                                  request.downloadHandler().text());
    return request.downloadHandler().text();
}

}  // namespace OstrelCore::Utils
