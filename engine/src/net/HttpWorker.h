#pragma once
// The engine's HTTP thread: one libcurl multi handle that runs every transfer in
// flight. The main thread hands over an HttpTransfer (a copy of the request's
// settings); the worker owns it from then on and posts it back through the
// MainThreadQueue when it ends. A request that dies clears `owner` (main thread)
// and asks for an abort; the worker itself never sees the request.
#include <curl/curl.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class WebRequest;

struct HttpTransfer {
    // Settings, fixed before the transfer starts.
    std::string url;
    std::string method;
    std::vector<std::pair<std::string, std::string>> headers;
    bool hasBody = false;
    std::vector<std::uint8_t> body;
    int timeoutSeconds = 0;
    bool allowFiles = false;

    // Outcome, written by the worker before the transfer is posted back.
    CURLcode code = CURLE_OK;
    bool aborted = false;
    long responseCode = 0;
    std::string statusLine;  // the last response's, e.g. "HTTP/1.1 404 Not Found"
    std::vector<std::pair<std::string, std::string>> responseHeaders;
    std::vector<std::uint8_t> received;
    char curlError[CURL_ERROR_SIZE] = {};

    std::atomic<bool> abortRequested{false};
    // Main thread only: the request to deliver to, or null once it is gone.
    WebRequest* owner = nullptr;
    // Worker only.
    CURL* easy = nullptr;
    curl_slist* headerList = nullptr;
};

class HttpWorker {
public:
    static HttpWorker& Instance();

    // Main thread: starts the transfer; it is posted back to the main thread when it ends.
    void Start(std::shared_ptr<HttpTransfer> transfer);
    // Any thread: ends the transfer soon (it is still posted back, as aborted).
    // A runtime reset aborts every transfer in flight.
    void Abort(HttpTransfer& transfer);
    // Returns once every transfer started so far has been posted back (at once
    // when no transfer was ever started).
    static void WaitForTransfers();

private:
    friend struct HttpWorkerStopper;
    HttpWorker();
    // Main thread, from the queue: hands the outcome to its request if it still exists.
    static void Deliver(const std::shared_ptr<HttpTransfer>& transfer);
    void Run();
    void Begin(const std::shared_ptr<HttpTransfer>& transfer);
    void End(const std::shared_ptr<HttpTransfer>& transfer, CURLcode code, bool aborted);
    void PostBack(const std::shared_ptr<HttpTransfer>& transfer);
    void WaitUntilIdle();
    void AbortAll();
    void Stop();

    struct Shared;
    Shared* shared_;
};

}  // namespace engine
