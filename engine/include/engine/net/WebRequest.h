#pragma once
// An HTTP request on libcurl, in the shape the game's code expects:
//
//     auto request = WebRequest::Get(url);
//     request->SetTimeout(1);
//     auto& operation = request->SendWebRequest();
//     operation.completed.Add([&](AsyncOperation&) { ... request->result() ... });
//
// Threads: configure, send, read and destroy a request on the main thread. The
// transfer runs on the engine's HTTP thread (one thread for all requests, so
// many can be in flight at once); when it ends, its outcome is posted to the
// MainThreadQueue, and the request turns done and raises `completed` when the
// frame loop drains that queue (phase 1 of a frame). Nothing about a request
// changes between two drains.
// Lifetime: destroying (or disposing) a request that is in flight aborts the
// transfer; the HTTP thread only ever touches its own copy of what it needs, so
// it never reaches a request that is gone, and no completion is delivered for it.
// Outcome: Success; ConnectionError (no connection, time-out, abort, a refused
// URL); ProtocolError (HTTP status 400 or more; responseCode and the body are
// kept); DataProcessingError (the download handler could not use the body).
// Schemes: http and https; redirects are followed (at most 32) to http and https
// only. Local files are read only by texture requests (WebRequestTexture).
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/async/AsyncOperation.h"
#include "engine/net/DownloadHandler.h"
#include "engine/net/UploadHandlerRaw.h"

namespace engine {

class WebRequest;
class HttpWorker;
struct HttpTransfer;

// The operation SendWebRequest returns; it belongs to its request.
class WebRequestAsyncOperation : public AsyncOperation {
public:
    explicit WebRequestAsyncOperation(WebRequest& request) : request_(request) {}
    WebRequest& webRequest() const { return request_; }

private:
    WebRequest& request_;
};

class WebRequest {
public:
    enum class Result { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };

    WebRequest();
    WebRequest(std::string url, std::string method);
    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    static std::unique_ptr<WebRequest> Get(std::string url);
    // A POST whose body is `body`, sent with the given content type.
    static std::unique_ptr<WebRequest> Post(std::string url, std::string_view body, std::string contentType);

    // Settings; changing one after SendWebRequest throws InvalidOperationException.
    const std::string& url() const { return url_; }
    void SetUrl(std::string url);
    const std::string& method() const { return method_; }
    // "GET", "POST", "PUT", "HEAD", ...; throws ArgumentException for a malformed method.
    void SetMethod(std::string method);
    // Whole seconds for the entire transfer; 0 waits as long as it takes.
    int timeout() const { return timeout_; }
    void SetTimeout(int seconds);
    // Replaces an earlier value of the same header. Throws ArgumentException for a
    // malformed name or a value holding a line break, which would forge headers.
    void SetRequestHeader(const std::string& name, const std::string& value);
    void SetUploadHandler(std::unique_ptr<UploadHandlerRaw> handler);
    UploadHandlerRaw* uploadHandler() const { return upload_.get(); }
    void SetDownloadHandler(std::unique_ptr<DownloadHandler> handler);
    DownloadHandler& downloadHandler() const { return *download_; }

    // Starts the transfer. Once per request: a second call throws InvalidOperationException.
    WebRequestAsyncOperation& SendWebRequest();
    // Ends a transfer in flight; it is delivered as a ConnectionError "Request aborted".
    void Abort();
    // Releases the transfer: one in flight is aborted and never delivered. The
    // request cannot be sent afterwards (ObjectDisposedException).
    void Dispose();

    // Blocks until every transfer started so far has ended on the HTTP thread and
    // been posted to the MainThreadQueue. A program that steps frames as fast as
    // it can calls it before each frame, so that a reply is delivered in the frame
    // after its request was sent, however slow the network or the machine: its
    // runs then depend on what the server answers, not on when. (The frame loop
    // itself never waits: a test can hold a request in flight across frames.)
    static void WaitForTransfers();

    // Outcome, valid once isDone.
    bool isDone() const { return operation_.isDone(); }
    Result result() const { return result_; }
    // Empty on success; otherwise what went wrong ("HTTP/1.1 404 Not Found",
    // "Cannot connect to destination host", "Request timeout", ...).
    const std::string& error() const { return error_; }
    // The HTTP status; 0 when no response arrived (and for local files).
    long responseCode() const { return responseCode_; }
    // A response header by name, ignoring case; empty when there is none.
    std::string GetResponseHeader(std::string_view name) const;

private:
    friend class WebRequestTexture;
    friend class HttpWorker;
    void RequireUnsent() const;
    void Deliver(HttpTransfer& transfer);

    std::string url_;
    std::string method_ = "GET";
    int timeout_ = 0;
    std::vector<std::pair<std::string, std::string>> headers_;
    std::unique_ptr<UploadHandlerRaw> upload_;
    std::unique_ptr<DownloadHandler> download_;
    bool allowFiles_ = false;

    bool sent_ = false;
    bool disposed_ = false;
    std::shared_ptr<HttpTransfer> transfer_;  // while in flight
    WebRequestAsyncOperation operation_{*this};
    Result result_ = Result::InProgress;
    std::string error_;
    long responseCode_ = 0;
    std::vector<std::pair<std::string, std::string>> responseHeaders_;
};

}  // namespace engine
