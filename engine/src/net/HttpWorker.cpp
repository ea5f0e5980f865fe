/*
 * Runs HTTP transfers on one background thread around a libcurl multi handle. Start queues a
 * transfer in `incoming`; the Run loop moves it to `active`, Begin sets up its curl handle, and
 * the callbacks collect headers and body in it. End tears the handle down, and PostBack queues
 * Deliver for the main thread. The mutex guards both lists, the stop flag and the count. Once the
 * thread runs, other threads touch curl only through curl_multi_wakeup, which interrupts its poll.
 */
#include "HttpWorker.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/core/MainThreadQueue.h"
#include "engine/core/RuntimeReset.h"
#include "engine/net/WebRequest.h"

namespace engine {

namespace {

size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<HttpTransfer*>(user);
    transfer->received.insert(transfer->received.end(), data, data + size * count);
    // curl treats any other count as a write error and fails the transfer.
    return size * count;
}

std::string Trimmed(std::string_view text) {
    auto begin = text.find_first_not_of(" \t\r\n");
    if (begin == std::string_view::npos) return {};
    auto end = text.find_last_not_of(" \t\r\n");
    // For " a b\r\n" begin is 1 and end is 3, so three characters, "a b", are kept.
    return std::string(text.substr(begin, end - begin + 1));
}

size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<HttpTransfer*>(user);
    // curl does not end the header line with a zero byte, so its length must come from size *
    // count.
    std::string_view line(data, size * count);
    if (line.starts_with("HTTP/")) {  // a new response (after a redirect or "100 Continue")
        transfer->statusLine = Trimmed(line);
        transfer->responseHeaders.clear();
    } else if (auto colon = line.find(':'); colon != std::string_view::npos) {
        transfer->responseHeaders.emplace_back(Trimmed(line.substr(0, colon)), Trimmed(line.substr(colon + 1)));
    }
    return size * count;
}

}  // namespace

struct HttpWorker::Shared {
    std::mutex mutex;
    // Handed over by Start but not yet seen by the worker.
    std::vector<std::shared_ptr<HttpTransfer>> incoming;
    bool stopping = false;
    int started = 0;  // transfers started and not yet posted back
    std::condition_variable idle;
    CURLM* multi = nullptr;
    std::thread thread;
    // These references keep each transfer alive while curl holds raw pointers to it. The mutex is
    // still needed for changes, because AbortAll walks the list from other threads.
    std::vector<std::shared_ptr<HttpTransfer>> active;  // changed by the worker only
};

// Joins the HTTP thread when the program exits, before the statics it posts to
// are destroyed (it is created after them).
struct HttpWorkerStopper {
    HttpWorker* worker;
    ~HttpWorkerStopper();
};

namespace {
std::atomic<HttpWorker*> started{nullptr};  // the worker once made: waiting must not make one
}  // namespace

HttpWorker& HttpWorker::Instance() {
    static HttpWorker* worker = [] {
        MainThreadQueue::HasPending();  // make the queue's state exist before the stopper
        auto* w = new HttpWorker();     // never destroyed: requests may die during exit
        // A runtime reset flags the transfers but leaves the thread running for later requests.
        RuntimeReset::Register([w] { w->AbortAll(); });
        started = w;
        return w;
    }();
    static HttpWorkerStopper stopper{worker};
    return *worker;
}

HttpWorkerStopper::~HttpWorkerStopper() { worker->Stop(); }

HttpWorker::HttpWorker() : shared_(new Shared()) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    shared_->multi = curl_multi_init();
    // Last, because Run uses the multi handle at once.
    shared_->thread = std::thread([this] { Run(); });
}

void HttpWorker::Deliver(const std::shared_ptr<HttpTransfer>& transfer) {
    // The owner is read when the queued call runs, not when it was posted, so a request that goes
    // away in between is skipped.
    if (transfer->owner != nullptr) transfer->owner->Deliver(*transfer);
}

void HttpWorker::Start(std::shared_ptr<HttpTransfer> transfer) {
    {
        std::lock_guard lock(shared_->mutex);
        if (shared_->stopping) {
            // The worker takes nothing more once it is stopping, so the transfer goes straight to
            // the queue as aborted. It was never counted in `started`, hence no PostBack.
            transfer->aborted = true;
            MainThreadQueue::Post([transfer] { Deliver(transfer); });
            return;
        }
        ++shared_->started;
        shared_->incoming.push_back(std::move(transfer));
    }
    // Without this the worker might notice the transfer only when its poll times out, up to a
    // second later. A wakeup sent before the poll begins is not lost: the next poll returns at
    // once.
    curl_multi_wakeup(shared_->multi);
}

void HttpWorker::Abort(HttpTransfer& transfer) {
    // Only an atomic flag is set, so no lock is needed; the worker does the actual teardown in its
    // loop.
    transfer.abortRequested = true;
    curl_multi_wakeup(shared_->multi);
}

void HttpWorker::AbortAll() {
    {
        std::lock_guard lock(shared_->mutex);
        for (auto& transfer : shared_->incoming) transfer->abortRequested = true;
        for (auto& transfer : shared_->active) transfer->abortRequested = true;
    }
    curl_multi_wakeup(shared_->multi);
}

void HttpWorker::Stop() {
    {
        std::lock_guard lock(shared_->mutex);
        if (shared_->stopping) return;
        shared_->stopping = true;
    }
    curl_multi_wakeup(shared_->multi);
    // The lock is released before joining, as the worker needs the mutex to see the flag and leave
    // its loop.
    if (shared_->thread.joinable()) shared_->thread.join();
}

void HttpWorker::Run() {
    auto& s = *shared_;
    while (true) {
        std::vector<std::shared_ptr<HttpTransfer>> arrived;
        {
            std::lock_guard lock(s.mutex);
            if (s.stopping) break;
            arrived.swap(s.incoming);
            // Listed as active before Begin, because Begin may fail and call End, which removes
            // the transfer from that list.
            for (auto& transfer : arrived) s.active.push_back(transfer);
        }
        for (auto& transfer : arrived) Begin(transfer);

        // Collected first and ended after the lock is released: End takes the same mutex and
        // erases from `active`, which would deadlock here and upset the iteration.
        std::vector<std::shared_ptr<HttpTransfer>> toAbort;
        {
            std::lock_guard lock(s.mutex);
            for (auto& transfer : s.active)
                if (transfer->abortRequested) toAbort.push_back(transfer);
        }
        for (auto& transfer : toAbort) End(transfer, CURLE_ABORTED_BY_CALLBACK, true);

        int running = 0;
        curl_multi_perform(s.multi, &running);
        int queued = 0;
        while (CURLMsg* message = curl_multi_info_read(s.multi, &queued)) {
            if (message->msg != CURLMSG_DONE) continue;
            HttpTransfer* done = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &done);
            // Copied now because the message is no longer valid once End removes the handle.
            CURLcode code = message->data.result;
            std::shared_ptr<HttpTransfer> owned;
            {
                // curl hands back a raw pointer; the matching shared_ptr is needed so that the
                // transfer outlives its removal from `active`.
                std::lock_guard lock(s.mutex);
                for (auto& transfer : s.active)
                    if (transfer.get() == done) owned = transfer;
            }
            if (owned) End(owned, code, false);
        }
        // Sleeps until there is socket activity, a wakeup or one second has passed, so an idle
        // worker does not spin.
        curl_multi_poll(s.multi, nullptr, 0, 1000, nullptr);
    }
    // Exiting: drop what is left without delivering it.
    std::lock_guard lock(s.mutex);
    for (auto& transfer : s.active) {
        if (transfer->easy) {
            curl_multi_remove_handle(s.multi, transfer->easy);
            curl_easy_cleanup(transfer->easy);
            transfer->easy = nullptr;
        }
        curl_slist_free_all(transfer->headerList);
        transfer->headerList = nullptr;
    }
    s.active.clear();
}

void HttpWorker::Begin(const std::shared_ptr<HttpTransfer>& transfer) {
    HttpTransfer& t = *transfer;
    CURL* easy = curl_easy_init();
    if (easy == nullptr) {
        // Even a transfer that never began goes through End, so it is posted back and the count in
        // `started` drops.
        End(transfer, CURLE_OUT_OF_MEMORY, false);
        return;
    }
    t.easy = easy;
    // Lets Run find the transfer again from the finished handle.
    curl_easy_setopt(easy, CURLOPT_PRIVATE, &t);
    curl_easy_setopt(easy, CURLOPT_URL, t.url.c_str());
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, t.curlError);
    // Only what the game asks for: web pages, and local files for textures. A
    // redirect never leads to a local file.
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, t.allowFiles ? "http,https,file" : "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 32L);
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    if (t.timeoutSeconds > 0) curl_easy_setopt(easy, CURLOPT_TIMEOUT, static_cast<long>(t.timeoutSeconds));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, &t);

    if (t.hasBody && t.method != "HEAD") {
        // The body stays alive with the transfer, so curl may read it in place.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t.body.size()));
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, t.body.empty() ? "" : reinterpret_cast<const char*>(t.body.data()));
        // Setting POSTFIELDS makes the request a POST, so another method, such as PUT, has to
        // replace the verb.
        if (t.method != "POST") curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, t.method.c_str());
    } else if (t.method == "GET") {
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    } else if (t.method == "HEAD") {
        curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
    } else if (t.method == "POST") {
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(0));
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, "");
    } else {
        curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, t.method.c_str());
    }

    for (auto& [name, value] : t.headers) {
        std::string line = value.empty() ? name + ";" : name + ": " + value;  // "Name;" sends an empty header
        t.headerList = curl_slist_append(t.headerList, line.c_str());
    }
    if (t.hasBody) t.headerList = curl_slist_append(t.headerList, "Expect:");  // no 100-continue round trip
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, t.headerList);

    CURLMcode added = curl_multi_add_handle(shared_->multi, easy);
    if (added != CURLM_OK) End(transfer, CURLE_FAILED_INIT, false);
}

void HttpWorker::End(const std::shared_ptr<HttpTransfer>& transfer, CURLcode code, bool aborted) {
    HttpTransfer& t = *transfer;
    if (t.easy) {
        // Must be read before the handle is cleaned up; for an aborted transfer the code stays 0.
        if (!aborted) curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &t.responseCode);
        curl_multi_remove_handle(shared_->multi, t.easy);
        curl_easy_cleanup(t.easy);
        t.easy = nullptr;
    }
    // Freed after the handle, since curl uses the list in place and does not copy it.
    curl_slist_free_all(t.headerList);
    t.headerList = nullptr;
    t.code = code;
    t.aborted = aborted;
    {
        std::lock_guard lock(shared_->mutex);
        // `transfer` must not refer to an element of `active`, or this would invalidate it before
        // PostBack; the callers pass references held elsewhere.
        std::erase(shared_->active, transfer);
    }
    PostBack(transfer);
}

void HttpWorker::PostBack(const std::shared_ptr<HttpTransfer>& transfer) {
    // Posted before the count drops, so when a waiter sees zero the deliveries are already in the
    // main thread's queue.
    MainThreadQueue::Post([transfer] { Deliver(transfer); });
    {
        std::lock_guard lock(shared_->mutex);
        --shared_->started;
    }
    shared_->idle.notify_all();
}

void HttpWorker::WaitForTransfers() {
    if (HttpWorker* worker = started.load()) worker->WaitUntilIdle();
}

void HttpWorker::WaitUntilIdle() {
    std::unique_lock lock(shared_->mutex);
    // Zero means posted back, not delivered: the main thread still has to run its queue.
    shared_->idle.wait(lock, [this] { return shared_->started == 0 || shared_->stopping; });
}

}  // namespace engine
