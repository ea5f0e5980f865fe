/*
 * Drives WebRequest over real sockets against a loopback server, covering replies, error statuses,
 * timeouts, aborts and refused settings. Handlers run on server threads, and a finished transfer
 * is posted to MainThreadQueue from the HTTP thread. The request shows its outcome only once the
 * test thread drains that queue. The usual order is therefore to add routes, start the server,
 * send, and pump the queue until the request is done. Tests about timing replace the pumping with
 * WaitForPosted or WaitForTransfers followed by a single drain.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "NetTestSupport.h"
#include "engine/core/Exceptions.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/RuntimeReset.h"
#include "engine/net/WebRequest.h"

namespace engine {
namespace {

using testing::LoopbackServer;
using testing::PumpUntil;
using Result = WebRequest::Result;

// Gives each test a reset runtime and its own loopback server. GoogleTest calls TearDown before it
// destroys the members, so transfers are aborted while the server still exists.
class WebRequestTest : public ::testing::Test {
protected:
    void SetUp() override {
        RuntimeReset::ResetAll();
        // Makes the test's thread the main thread, the one that drains the queue and that
        // IsMainThread() recognises.
        MainThreadQueue::BindToCurrentThread();
    }
    void TearDown() override {
        RuntimeReset::ResetAll();
        // Draining after the reset takes out completions that are already posted, so that they do
        // not turn up in the next test.
        MainThreadQueue::Drain();
    }
    // Sends and steps frames until the request is delivered.
    static void SendAndDeliver(WebRequest& request) {
        request.SendWebRequest();
        // A timeout in PumpUntil is recorded as a failure but does not end the test, so the checks
        // after this call still run.
        PumpUntil([&] { return request.isDone(); });
    }

    LoopbackServer loopback_;
};

TEST_F(WebRequestTest, GetDeliversTheBodyOfA200Reply) {
    loopback_.server().Get("/menu", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("{\"pizzas\":9}", "application/json");
    });
    loopback_.Start();
    auto request = WebRequest::Get(loopback_.Url("/menu"));
    SendAndDeliver(*request);
    EXPECT_EQ(request->result(), Result::Success);
    EXPECT_EQ(request->error(), "");
    EXPECT_EQ(request->responseCode(), 200);
    EXPECT_EQ(request->downloadHandler().text(), "{\"pizzas\":9}");
    // The data is the raw body with no terminator: {"pizzas":9} is 12 bytes.
    EXPECT_EQ(request->downloadHandler().data().size(), 12u);
    // The server sets the header as Content-Type; the lower-case name here shows that the lookup
    // ignores case.
    EXPECT_EQ(request->GetResponseHeader("content-type"), "application/json");
}

TEST_F(WebRequestTest, ErrorStatusIsAProtocolErrorThatKeepsCodeAndBody) {
    loopback_.server().Get("/missing", [](const httplib::Request&, httplib::Response& response) {
        response.status = 404;
        response.set_content("no such pizza", "text/plain");
    });
    loopback_.server().Get("/broken", [](const httplib::Request&, httplib::Response& response) {
        response.status = 503;
    });
    loopback_.Start();
    struct Case {
        const char* path;
        long code;
        const char* error;
        const char* body;
    };
    // The error text is built from the status line and not from the body, so the 503 reply has a
    // full message even though its body is empty. The body of a failed reply stays readable.
    for (const Case& c : {Case{"/missing", 404, "HTTP/1.1 404 Not Found", "no such pizza"},
                          Case{"/broken", 503, "HTTP/1.1 503 Service Unavailable", ""}}) {
        SCOPED_TRACE(c.path);
        auto request = WebRequest::Get(loopback_.Url(c.path));
        SendAndDeliver(*request);
        EXPECT_EQ(request->result(), Result::ProtocolError);
        EXPECT_EQ(request->responseCode(), c.code);
        EXPECT_EQ(request->error(), c.error);
        EXPECT_EQ(request->downloadHandler().text(), c.body);
    }
}

TEST_F(WebRequestTest, PostBodyAndHeadersReachTheServer) {
    // The handler fills these strings on a server thread while the test reads them on its own, so
    // both sides take the mutex.
    std::mutex seenMutex;
    std::string body, contentType, requestId, method;
    loopback_.server().Post("/rpc", [&](const httplib::Request& request, httplib::Response& response) {
        std::lock_guard lock(seenMutex);
        method = request.method;
        body = request.body;
        contentType = request.get_header_value("Content-Type");
        requestId = request.get_header_value("X-Request-Id");
        response.set_content("{}", "application/json");
    });
    loopback_.Start();
    auto request = WebRequest::Post(loopback_.Url("/rpc"), R"({"JsonRpc":"2.0","Params":{"a":1}})", "text/plain");
    // Overrides the text/plain given to Post(), which the server must then not see.
    request->SetRequestHeader("Content-Type", "application/json");
    request->SetRequestHeader("X-Request-Id", "41");
    request->SetRequestHeader("x-request-id", "42");  // replaces, whatever the case
    SendAndDeliver(*request);
    EXPECT_EQ(request->result(), Result::Success);
    std::lock_guard lock(seenMutex);
    EXPECT_EQ(method, "POST");
    EXPECT_EQ(body, R"({"JsonRpc":"2.0","Params":{"a":1}})");
    EXPECT_EQ(contentType, "application/json");
    EXPECT_EQ(requestId, "42");
}

TEST_F(WebRequestTest, RefusedConnectionIsAConnectionError) {
    // ClosedPort() binds a port and closes it again, so the connection is refused at once instead
    // of waiting for a timeout. With no reply there is no status, hence the response code 0.
    auto request = WebRequest::Get("http://127.0.0.1:" + std::to_string(testing::ClosedPort()) + "/");
    SendAndDeliver(*request);
    EXPECT_EQ(request->result(), Result::ConnectionError);
    EXPECT_EQ(request->error(), "Cannot connect to destination host");
    EXPECT_EQ(request->responseCode(), 0);
}

TEST_F(WebRequestTest, StallingServerRunsIntoTheTimeout) {
    loopback_.server().Get("/slow", [&](const httplib::Request&, httplib::Response& response) {
        // Holds the reply for up to 10 s. The server's destructor releases the handler first, so
        // ending the test does not wait out the stall.
        loopback_.StallUntilReleased();
        response.set_content("late", "text/plain");
    });
    loopback_.Start();
    auto request = WebRequest::Get(loopback_.Url("/slow"));
    // The timeout has to fire before the stall ends; otherwise the late body would arrive and the
    // request would succeed.
    request->SetTimeout(1);
    SendAndDeliver(*request);
    EXPECT_EQ(request->result(), Result::ConnectionError);
    EXPECT_EQ(request->error(), "Request timeout");
}

TEST_F(WebRequestTest, CompletionArrivesOnTheMainThreadOnlyWhenTheQueueIsDrained) {
    loopback_.server().Get("/", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("ok", "text/plain");
    });
    loopback_.Start();
    auto request = WebRequest::Get(loopback_.Url("/"));
    int raised = 0;
    bool onMainThread = false;
    auto& operation = request->SendWebRequest();
    // Adding the listener after sending cannot miss the event, because completion is raised only
    // while this thread drains the queue. For the same reason the captured variables need no lock.
    operation.completed.Add([&](AsyncOperation& done) {
        ++raised;
        onMainThread = MainThreadQueue::IsMainThread();
        EXPECT_EQ(&done, &operation);
    });
    ASSERT_TRUE(testing::WaitForPosted());  // the transfer has ended on the HTTP thread
    // The completion is posted but not yet drained, so the request must still look unfinished.
    EXPECT_FALSE(operation.isDone());
    EXPECT_EQ(request->result(), Result::InProgress);
    EXPECT_EQ(raised, 0);
    MainThreadQueue::Drain();
    EXPECT_TRUE(operation.isDone());
    EXPECT_EQ(&operation.webRequest(), request.get());
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(onMainThread);
    EXPECT_EQ(request->downloadHandler().text(), "ok");
}

// A program that waits for the transfers before each frame has every reply in
// the frame after its request, however slowly the server answers.
TEST_F(WebRequestTest, WaitingForTransfersReturnsOnceEveryReplyIsPosted) {
    WebRequest::WaitForTransfers();  // none started: returns at once
    loopback_.server().Get("/slow", [](const httplib::Request&, httplib::Response& response) {
        // Delays the reply so that the wait below has unfinished transfers to wait for.
        for (int i = 0; i < 20000; ++i) std::this_thread::yield();
        response.set_content("late", "text/plain");
    });
    loopback_.Start();
    std::vector<std::unique_ptr<WebRequest>> requests;
    for (int i = 0; i < 3; ++i) {
        requests.push_back(WebRequest::Get(loopback_.Url("/slow")));
        requests.back()->SendWebRequest();
    }
    WebRequest::WaitForTransfers();
    // One drain must be enough, since all three completions are posted by the time the wait
    // returns. Pumping in a loop here would hide a wait that returned too early.
    MainThreadQueue::Drain();
    for (auto& request : requests) {
        ASSERT_TRUE(request->isDone());
        EXPECT_EQ(request->downloadHandler().text(), "late");
    }
}

TEST_F(WebRequestTest, SeveralRequestsAreInFlightAtOnce) {
    constexpr int kRequests = 3;
    std::mutex mutex;
    std::condition_variable allArrived;
    int arrived = 0;
    // The condition variable releases the mutex while a handler waits, which lets the other
    // handlers enter and raise the count.
    loopback_.server().Get("/together", [&](const httplib::Request&, httplib::Response& response) {
        std::unique_lock lock(mutex);
        ++arrived;
        allArrived.notify_all();
        // Answers only once every request is being served at the same time.
        bool together = allArrived.wait_for(lock, std::chrono::seconds(10), [&] { return arrived == kRequests; });
        // If requests went out one at a time, the first handler would wait with the count at 1
        // until its 10 s ran out, and the 500 would fail the check below.
        response.status = together ? 200 : 500;
    });
    loopback_.Start();
    std::vector<std::unique_ptr<WebRequest>> requests;
    for (int i = 0; i < kRequests; ++i) {
        requests.push_back(WebRequest::Get(loopback_.Url("/together")));
        requests.back()->SendWebRequest();
    }
    // The default limit of 20 s is longer than the handlers' 10 s wait, so a lack of parallelism
    // shows up as a 500 before the pump gives up.
    PumpUntil([&] { return std::all_of(requests.begin(), requests.end(), [](auto& r) { return r->isDone(); }); });
    for (auto& request : requests) EXPECT_EQ(request->result(), Result::Success) << request->error();
}

TEST_F(WebRequestTest, RequestDestroyedOrAbortedInFlightEndsSafely) {
    loopback_.server().Get("/slow", [&](const httplib::Request&, httplib::Response& response) {
        loopback_.StallUntilReleased();
        response.set_content("late", "text/plain");
    });
    loopback_.server().Get("/fast", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("fast", "text/plain");
    });
    loopback_.Start();

    auto destroyed = WebRequest::Get(loopback_.Url("/slow"));
    bool raised = false;
    destroyed->SendWebRequest().completed.Add([&](AsyncOperation&) { raised = true; });
    // Destroying the request ends its transfer, but a completion is still posted. Delivering it
    // must not touch the freed request or call its listener.
    destroyed.reset();
    ASSERT_TRUE(testing::WaitForPosted());  // the aborted transfer comes back to nobody
    MainThreadQueue::Drain();
    EXPECT_FALSE(raised);

    auto aborted = WebRequest::Get(loopback_.Url("/slow"));
    aborted->SendWebRequest();
    // Unlike the destroyed request, this one still exists, so it gets a normal delivery with its
    // own error text.
    aborted->Abort();
    PumpUntil([&] { return aborted->isDone(); });
    EXPECT_EQ(aborted->result(), Result::ConnectionError);
    EXPECT_EQ(aborted->error(), "Request aborted");

    // A new request must still complete after two aborts, even while the handlers for /slow may be
    // stalled on the server.
    auto after = WebRequest::Get(loopback_.Url("/fast"));
    SendAndDeliver(*after);
    EXPECT_EQ(after->downloadHandler().text(), "fast");
}

TEST_F(WebRequestTest, RuntimeResetAbortsTransfersInFlight) {
    loopback_.server().Get("/slow", [&](const httplib::Request&, httplib::Response& response) {
        loopback_.StallUntilReleased();
        response.set_content("late", "text/plain");
    });
    loopback_.Start();
    auto request = WebRequest::Get(loopback_.Url("/slow"));
    request->SendWebRequest();
    // The request object outlives the reset, and its abort must still reach it through the queue.
    RuntimeReset::ResetAll();
    PumpUntil([&] { return request->isDone(); }, std::chrono::seconds(5));  // the server holds it for 10 s
    EXPECT_EQ(request->error(), "Request aborted");
}

TEST_F(WebRequestTest, PlainRequestsNeverReadLocalFilesNorFollowRedirectsToThem) {
    loopback_.server().Get("/to-file", [](const httplib::Request&, httplib::Response& response) {
        response.set_redirect("file:///etc/passwd");
    });
    loopback_.Start();
    // The first URL names the file scheme directly; the second is an ordinary HTTP request whose
    // reply redirects there. Both must end with the same error and no data, so checking only the
    // initial URL would not be enough.
    for (const std::string& url : {std::string("file:///etc/passwd"), loopback_.Url("/to-file")}) {
        SCOPED_TRACE(url);
        auto request = WebRequest::Get(url);
        SendAndDeliver(*request);
        EXPECT_EQ(request->result(), Result::ConnectionError);
        EXPECT_EQ(request->error(), "Unsupported protocol");
        EXPECT_TRUE(request->downloadHandler().data().empty());
    }
}

TEST_F(WebRequestTest, MalformedSettingsAreRefusedAndSettingsFreezeOnceSent) {
    WebRequest request("http://127.0.0.1:1/", "GET");
    // A line break in the value would end this header and start a second one, X-Injected, in the
    // request.
    EXPECT_THROW(request.SetRequestHeader("X-Note", "a\r\nX-Injected: 1"), ArgumentException);
    EXPECT_THROW(request.SetRequestHeader("Bad Name", "a"), ArgumentException);
    // The method is the first word of the request line, so a space in it would let the rest be
    // read as the path.
    EXPECT_THROW(request.SetMethod("GET /admin"), ArgumentException);
    EXPECT_THROW(request.SetTimeout(-1), ArgumentOutOfRangeException);
    // Nothing is pumped here: the settings freeze as soon as the request is sent, not when it
    // completes.
    request.SendWebRequest();
    EXPECT_THROW(request.SetTimeout(5), InvalidOperationException);
    EXPECT_THROW(request.SendWebRequest(), InvalidOperationException);
    request.Dispose();
    // After Dispose() the disposed state is reported ahead of the already-sent state, so the same
    // call now throws a different exception.
    EXPECT_THROW(request.SendWebRequest(), ObjectDisposedException);
}

}  // namespace
}  // namespace engine
