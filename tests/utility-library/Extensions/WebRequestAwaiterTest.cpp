/*
 * Checks how coroutines and plain callbacks wait for a web request. Each request goes to a closed
 * local port, so it ends with an error and needs no outside network. Completion arrives through
 * the frames that DeliverUntil or Step runs, which lets a test look at the state before and after
 * it. The cases cover a normal resume, a request destroyed early, and how continuations are kept
 * or replaced.
 */
#include "utility-library/Extensions/WebRequestAwaiter.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/async/Task.h"
#include "engine/net/NetTestSupport.h"
#include "engine/testing/FrameDriver.h"
#include "utility-library/WebRequester/FramePump.h"

namespace OstrelCore::Utils::Extensions {
namespace {

using Testing::DeliverUntil;

class WebRequestAwaiterTest : public ::testing::Test {
protected:
    static std::unique_ptr<engine::WebRequest> Unreachable() {
        return engine::WebRequest::Get("http://127.0.0.1:" + std::to_string(engine::testing::ClosedPort()) + "/");
    }
    engine::testing::FrameDriver driver;
};

// `frameAlive` is held by the coroutine's frame as long as the frame exists.
engine::Task<> AwaitRequest(engine::WebRequest* request, bool* resumed,
                            [[maybe_unused]] std::shared_ptr<int> frameAlive = nullptr) {
    // The result of the await is not used: the caller reads success or failure from the request,
    // which it owns and must keep alive for the coroutine to resume.
    co_await ExtensionMethods::GetAwaiter(request->SendWebRequest());
    *resumed = true;
}

TEST_F(WebRequestAwaiterTest, ACoroutineResumesWhenTheRequestIsDoneAndReadsTheRequestItself) {
    auto request = Unreachable();
    bool resumed = false;
    auto task = AwaitRequest(request.get(), &resumed);
    // No frame has run yet, so the coroutine is still suspended even if the connection has already
    // been refused.
    EXPECT_FALSE(resumed);
    DeliverUntil(driver, [&] { return task.IsCompleted(); });
    EXPECT_TRUE(resumed);
    EXPECT_TRUE(task.IsCompletedSuccessfully()) << "a failed request raises nothing";
    EXPECT_EQ(request->result(), engine::WebRequest::Result::ConnectionError);
}

TEST_F(WebRequestAwaiterTest, ACoroutineOnARequestDisposedBeforeItEndsIsAbandonedNotLeftSuspended) {
    auto request = Unreachable();
    bool resumed = false;
    auto frameAlive = std::make_shared<int>(0);
    auto task = AwaitRequest(request.get(), &resumed, frameAlive);
    ASSERT_FALSE(task.IsCompleted());
    // Destroys the request while the coroutine waits on it. The task must become canceled at once,
    // before another frame runs. The use count then falls to 1, the test's own pointer, because
    // the copy in the coroutine's frame is gone.
    request.reset();
    EXPECT_TRUE(task.IsCanceled());
    EXPECT_EQ(frameAlive.use_count(), 1) << "the coroutine's frame is freed";
    // Gives a late completion the chance to arrive; it must not resume the freed coroutine.
    driver.Step(3);
    EXPECT_FALSE(resumed);
}

TEST_F(WebRequestAwaiterTest, AContinuationRunsAtTheEndEvenWhenItsAwaiterIsGoneByThen) {
    auto request = Unreachable();
    auto& operation = request->SendWebRequest();
    int ran = 0;
    // The awaiter is a temporary that dies at the end of this statement, so the continuation has
    // to be kept elsewhere until the request ends.
    ExtensionMethods::GetAwaiter(operation).OnCompleted([&] { ++ran; });
    DeliverUntil(driver, [&] { return operation.isDone(); });
    EXPECT_EQ(ran, 1);
}

TEST_F(WebRequestAwaiterTest, OnlyTheLastContinuationRunsAndNoneWhenItCameAfterTheEnd) {
    auto request = Unreachable();
    auto& operation = request->SendWebRequest();
    auto awaiter = ExtensionMethods::GetAwaiter(operation);
    int first = 0, second = 0;
    awaiter.OnCompleted([&] { ++first; });
    // Replaces the first continuation instead of joining it, so first stays 0 to the end.
    awaiter.OnCompleted([&] { ++second; });
    EXPECT_FALSE(awaiter.IsCompleted());
    DeliverUntil(driver, [&] { return operation.isDone(); });
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);

    auto late = ExtensionMethods::GetAwaiter(operation);
    EXPECT_TRUE(late.IsCompleted());
    // On a finished operation the continuation is neither run nor kept. A caller therefore has to
    // ask IsCompleted first and carry on by itself when it is true.
    late.OnCompleted([&] { ++first; });
    late.GetResult();
    EXPECT_EQ(first, 0);
}

}  // namespace
}  // namespace OstrelCore::Utils::Extensions
