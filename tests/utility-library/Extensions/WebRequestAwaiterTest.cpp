#include "utility-library/Extensions/WebRequestAwaiter.h"

#include <gtest/gtest.h>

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

engine::Task<> AwaitRequest(engine::WebRequest* request, bool* resumed) {
    co_await ExtensionMethods::GetAwaiter(request->SendWebRequest());
    *resumed = true;
}

TEST_F(WebRequestAwaiterTest, ACoroutineResumesWhenTheRequestIsDoneAndReadsTheRequestItself) {
    auto request = Unreachable();
    bool resumed = false;
    auto task = AwaitRequest(request.get(), &resumed);
    EXPECT_FALSE(resumed);
    DeliverUntil(driver, [&] { return task.IsCompleted(); });
    EXPECT_TRUE(resumed);
    EXPECT_TRUE(task.IsCompletedSuccessfully()) << "a failed request raises nothing";
    EXPECT_EQ(request->result(), engine::WebRequest::Result::ConnectionError);
}

TEST_F(WebRequestAwaiterTest, OnlyTheLastContinuationRunsAndNoneWhenItCameAfterTheEnd) {
    auto request = Unreachable();
    auto& operation = request->SendWebRequest();
    auto awaiter = ExtensionMethods::GetAwaiter(operation);
    int first = 0, second = 0;
    awaiter.OnCompleted([&] { ++first; });
    awaiter.OnCompleted([&] { ++second; });
    EXPECT_FALSE(awaiter.IsCompleted());
    DeliverUntil(driver, [&] { return operation.isDone(); });
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);

    auto late = ExtensionMethods::GetAwaiter(operation);
    EXPECT_TRUE(late.IsCompleted());
    late.OnCompleted([&] { ++first; });
    late.GetResult();
    EXPECT_EQ(first, 0);
}

}  // namespace
}  // namespace OstrelCore::Utils::Extensions
