/*
 * Checks who receives an event's values and when a handler may start again. The tests never step
 * the frame driver, so delivery, cancellation and disposal must take effect inside the call that
 * causes them. PendingHandlers holds handler tasks open, which exposes the contrast between the
 * two SubscribeAwait forms: the event's own starts handlers side by side, while the stream
 * extension runs them one after another.
 */
#include "utility-library/Reactive/AsyncEvent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/async/CancellationTokenSource.h"
#include "engine/async/FrameWaits.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/testing/FrameDriver.h"
#include "utility-library/Extensions/AsyncTaskExtensions.h"

namespace OstrelCore::Utils::Reactive {
namespace {

using engine::CancellationToken;
using engine::Task;

TEST(AsyncEvent, DeliversEveryLaterInvocationEqualValuesTooButNoEarlierOne) {
    engine::testing::FrameDriver driver;
    AsyncEvent<int> scored(5);
    // Invoked before anyone subscribes; the 1 must not be replayed to the later subscriber.
    scored.Invoke(1);
    std::vector<int> seen;
    auto subscription = scored.Subscribe([&](int points) { seen.push_back(points); });
    scored.Invoke(2);
    scored.Invoke(2);
    subscription.Dispose();
    scored.Invoke(3);
    EXPECT_EQ(seen, (std::vector<int>{2, 2}));
}

TEST(AsyncEvent, TwoArgumentsArriveSeparatelyAndATokenOrDisposeEndsSubscriptions) {
    engine::testing::FrameDriver driver;
    AsyncEvent<std::string, int> placed;
    engine::CancellationTokenSource source;
    std::vector<std::string> seen;
    placed.Subscribe([&](const std::string& item, int slot) { seen.push_back(item + "@" + std::to_string(slot)); },
                     source.Token());
    // This subscription has no token, so cancelling the source leaves it running: it counts olive
    // and basil, and only the event's Dispose keeps cheese from it.
    int untilDisposed = 0;
    placed.Subscribe([&](const std::string&, int) { ++untilDisposed; });

    placed.Invoke("olive", 1);
    source.Cancel();
    placed.Invoke("basil", 2);
    placed.Dispose();
    placed.Invoke("cheese", 3);

    EXPECT_EQ(seen, (std::vector<std::string>{"olive@1"}));
    EXPECT_EQ(untilDisposed, 2);
}

// A handler whose task ends only when the test says so.
struct PendingHandlers {
    // Sources stay in start order, so running[0] belongs to the first handler started.
    std::vector<engine::TaskCompletionSource<>> running;
    int started = 0;
    Task<> Start() {
        ++started;
        running.emplace_back();
        return running.back().Task();
    }
};

TEST(AsyncEvent, SubscribeAwaitStartsTheHandlerForEachInvocationWithoutWaitingForTheLastOne) {
    engine::testing::FrameDriver driver;
    AsyncEvent<> ready;
    PendingHandlers handlers;
    engine::CancellationTokenSource source;
    CancellationToken received;
    ready.SubscribeAwait(
        [&](CancellationToken token) {
            received = token;
            return handlers.Start();
        },
        source.Token());

    ready.Invoke();
    ready.Invoke();  // the first handler's task is still running
    EXPECT_EQ(handlers.started, 2);
    EXPECT_TRUE(received == source.Token());
    // Completes the tasks still open so that none outlives the test unfinished.
    for (auto& handler : handlers.running) handler.SetResult();
}

TEST(AsyncTaskExtensions, SubscribeAwaitTakesTheNextItemOnlyAfterTheHandlersTaskEnds) {
    engine::testing::FrameDriver driver;
    engine::AsyncReactiveProperty<Unit> stream;
    PendingHandlers handlers;
    auto subscription =
        Extensions::AsyncTaskExtensions::SubscribeAwait(stream, [&](CancellationToken) { return handlers.Start(); });

    stream.SetValue({});
    // Arrives while the first handler's task is open, so it has to wait; it is not dropped, as the
    // second start below shows.
    stream.SetValue({});
    EXPECT_EQ(handlers.started, 1);
    // Ending the first task lets the waiting item through at once, without a frame in between.
    handlers.running[0].SetResult();
    EXPECT_EQ(handlers.started, 2);

    subscription.Dispose();
    // With the subscription gone, neither the end of the open task nor a new value may start a
    // third handler.
    handlers.running[1].SetResult();
    stream.SetValue({});
    EXPECT_EQ(handlers.started, 2);
}

}  // namespace
}  // namespace OstrelCore::Utils::Reactive
