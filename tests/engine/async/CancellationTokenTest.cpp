/*
 * Checks the contract between a cancellation source and the tokens it hands out: when callbacks
 * run, how they are unregistered, and what is left after Dispose. Callbacks run synchronously
 * inside Cancel, so most tests cancel and compare a log straight away; only the delayed forms need
 * frames to be stepped. Linked sources are covered in both directions, since cancellation passes
 * from parent to child and not back.
 */
#include "engine/async/CancellationToken.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "FrameStepper.h"
#include "engine/async/CancellationTokenSource.h"
#include "engine/core/Exceptions.h"

namespace engine {
namespace {

using testing::AsyncTest;
using Log = std::vector<std::string>;

class CancellationTest : public AsyncTest {};

TEST_F(CancellationTest, CancelRunsCallbacksInsideTheCallInRegistrationOrderOnce) {
    CancellationTokenSource source;
    Log log;
    auto token = source.Token();
    token.Register([&] { log.push_back("first"); });
    token.Register([&] { log.push_back("second"); });
    source.Cancel();
    // This marker separates callbacks run inside the call from later ones. The second Cancel adds
    // nothing after it, so a repeated call is harmless and does not run the callbacks again.
    log.push_back("Cancel returned");
    source.Cancel();
    EXPECT_EQ(log, (Log{"first", "second", "Cancel returned"}));
    EXPECT_TRUE(token.IsCancellationRequested());
    EXPECT_TRUE(source.IsCancellationRequested());
    EXPECT_THROW(token.ThrowIfCancellationRequested(), OperationCanceledException);
}

TEST_F(CancellationTest, ARegistrationOnACancelledTokenRunsAtOnce) {
    CancellationTokenSource source;
    source.Cancel();
    bool ran = false;
    source.Token().Register([&] { ran = true; });
    EXPECT_TRUE(ran);
}

// The handle of "dropped" goes out of scope before Cancel, yet its callback runs: only an explicit
// Dispose unregisters. Disposing the same registration twice is allowed.
TEST_F(CancellationTest, OnlyADisposedRegistrationIsUnregistered) {
    CancellationTokenSource source;
    Log log;
    auto disposed = source.Token().Register([&] { log.push_back("disposed"); });
    { auto dropped = source.Token().Register([&] { log.push_back("dropped"); }); }
    disposed.Dispose();
    disposed.Dispose();
    source.Cancel();
    EXPECT_EQ(log, (Log{"dropped"}));
}

// A callback removed during Cancel is skipped if its turn has not come. Event behaves differently:
// there a raise still calls a handler that was removed midway.
TEST_F(CancellationTest, ACallbackCanUnregisterALaterOneDuringCancel) {
    CancellationTokenSource source;
    Log log;
    // Captured by reference while still empty; it receives the real registration below, before
    // Cancel runs.
    CancellationTokenRegistration later;
    source.Token().Register([&] {
        log.push_back("first");
        later.Dispose();
    });
    later = source.Token().Register([&] { log.push_back("later"); });
    source.Cancel();
    EXPECT_EQ(log, (Log{"first"}));
}

// All three callbacks run even though two throw. Cancel then rethrows the first exception, and the
// second one does not reach the caller.
TEST_F(CancellationTest, AThrowingCallbackDoesNotStopTheOthersAndIsRethrownAfterThem) {
    CancellationTokenSource source;
    Log log;
    source.Token().Register([&] { throw std::runtime_error("first fails"); });
    source.Token().Register([&] { throw std::runtime_error("second fails"); });
    source.Token().Register([&] { log.push_back("third"); });
    try {
        source.Cancel();
        // Without this line the test would pass unnoticed if Cancel returned normally.
        ADD_FAILURE() << "Cancel did not rethrow";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "first fails");
    }
    EXPECT_EQ(log, (Log{"third"}));
}

TEST_F(CancellationTest, TheEmptyTokenNeverCancels) {
    for (CancellationToken token : {CancellationToken(), CancellationToken::None()}) {
        EXPECT_FALSE(token.CanBeCanceled());
        EXPECT_FALSE(token.IsCancellationRequested());
        bool ran = false;
        // Registering on an empty token still returns an object that can be disposed, so callers
        // need no special case.
        token.Register([&] { ran = true; }).Dispose();
        EXPECT_FALSE(ran);
        EXPECT_NO_THROW(token.ThrowIfCancellationRequested());
    }
    CancellationTokenSource source;
    EXPECT_TRUE(source.Token().CanBeCanceled());
}

TEST_F(CancellationTest, ADisposedSourceRefusesTokenAndCancelButKeepsItsState) {
    CancellationTokenSource source;
    auto token = source.Token();
    bool ran = false;
    token.Register([&] { ran = true; });
    source.Dispose();
    source.Dispose();
    // Written out instead of EXPECT_THROW because the name carried by the exception is checked as
    // well.
    try {
        (void)source.Token();
        ADD_FAILURE() << "Token did not throw";
    } catch (const ObjectDisposedException& e) {
        EXPECT_EQ(e.ObjectName(), "CancellationTokenSource");
    }
    EXPECT_THROW(source.Cancel(), ObjectDisposedException);
    EXPECT_FALSE(ran);
    // The refused Cancel changed nothing: the token taken before Dispose remains usable and still
    // reports no cancellation.
    EXPECT_FALSE(token.IsCancellationRequested());
    EXPECT_TRUE(source.IsDisposed());

    // The opposite order: a source cancelled before it is disposed keeps reporting the
    // cancellation, and so does its token.
    CancellationTokenSource cancelled;
    auto cancelledToken = cancelled.Token();
    cancelled.Cancel();
    cancelled.Dispose();
    EXPECT_TRUE(cancelled.IsCancellationRequested());
    EXPECT_TRUE(cancelledToken.IsCancellationRequested());
}

// Dispose takes effect while Cancel is still going through the callbacks, and must not cut that
// round short.
TEST_F(CancellationTest, DisposingTheSourceFromACallbackStillRunsTheLaterCallbacks) {
    CancellationTokenSource source;
    std::vector<int> ran;
    source.Token().Register([&] {
        ran.push_back(1);
        source.Dispose();
    });
    source.Token().Register([&] { ran.push_back(2); });
    source.Cancel();
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    EXPECT_TRUE(source.IsDisposed());
}

TEST_F(CancellationTest, CopiesOfASourceShareOneState) {
    CancellationTokenSource source;
    CancellationTokenSource copy = source;
    copy.Cancel();
    EXPECT_TRUE(source.Token().IsCancellationRequested());
}

TEST_F(CancellationTest, ALinkedSourceIsCancelledByAnyParentButNotTheOtherWay) {
    CancellationTokenSource a, b;
    auto linked = CancellationTokenSource::CreateLinkedTokenSource(a.Token(), b.Token());
    Log log;
    linked.Token().Register([&] { log.push_back("linked"); });
    // Logs whether a was cancelled at the time of the callback. Since b is the one cancelled, "?"
    // is expected, which shows that one parent suffices and the other is left alone.
    linked.Token().Register([&] { log.push_back(a.IsCancellationRequested() ? "a" : "?"); });
    EXPECT_FALSE(linked.IsCancellationRequested());
    b.Cancel();
    EXPECT_TRUE(linked.IsCancellationRequested());
    EXPECT_EQ(log, (Log{"linked", "?"}));
    EXPECT_FALSE(a.IsCancellationRequested());

    CancellationTokenSource parent;
    auto child = CancellationTokenSource::CreateLinkedTokenSource(parent.Token());
    child.Cancel();
    EXPECT_FALSE(parent.IsCancellationRequested());
}

// The cancelled token comes second in the list, after a live one, so looking at the first parent
// alone would not be enough.
TEST_F(CancellationTest, ALinkedSourceOverACancelledTokenStartsCancelled) {
    CancellationTokenSource cancelled;
    cancelled.Cancel();
    CancellationTokenSource live;
    auto linked = CancellationTokenSource::CreateLinkedTokenSource({live.Token(), cancelled.Token()});
    EXPECT_TRUE(linked.IsCancellationRequested());
}

TEST_F(CancellationTest, ADisposedLinkedSourceIsNoLongerCancelledByItsParent) {
    CancellationTokenSource parent;
    auto linked = CancellationTokenSource::CreateLinkedTokenSource(parent.Token());
    // Taken before Dispose, because asking a disposed source for its token throws.
    auto token = linked.Token();
    linked.Dispose();
    parent.Cancel();
    EXPECT_FALSE(token.IsCancellationRequested());
}

// Half a second ends at frame 30, which is 60 frames to the second. For the replaced timer, 2
// would mean that the earlier deadline had survived.
TEST_F(CancellationTest, CancelAfterCountsLikeADelay) {
    CancellationTokenSource bySeconds, byFrames, replaced;
    bySeconds.CancelAfter(0.5f);
    byFrames.CancelAfterFrames(3);
    replaced.CancelAfterFrames(2);
    replaced.CancelAfterFrames(10);  // the later call wins
    // A callback that never runs leaves its 0 behind and fails the comparison.
    int secondsFrame = 0, framesFrame = 0, replacedFrame = 0;
    bySeconds.Token().Register([&] { secondsFrame = Time::frameCount; });
    byFrames.Token().Register([&] { framesFrame = Time::frameCount; });
    replaced.Token().Register([&] { replacedFrame = Time::frameCount; });
    // Goes past the latest expected frame, 30, so all three deadlines fall within the steps.
    testing::StepFrames(40);
    EXPECT_EQ(secondsFrame, 30);
    EXPECT_EQ(framesFrame, 3);
    EXPECT_EQ(replacedFrame, 10);
}

}  // namespace
}  // namespace engine
