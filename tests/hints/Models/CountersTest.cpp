// The two counters of the hint library: ClickCounterModel (counts to a capacity)
// and the counted events of HintsModel (first call, then every third).
#include <gtest/gtest.h>

#include "engine/core/Exceptions.h"
#include "hints/Runtime/Models/ClickCounterModel.h"
#include "hints/Runtime/Models/HintsModel.h"

namespace Hints::Models {
namespace {

// Drives the two counters directly, with no container or frame driver, because they raise their
// events synchronously inside the counting calls. The click counter goes back to zero once it
// raises its event, while the hints model keeps a separate running count for each of its two
// events until it is disposed. The handlers record what they see at the moment they are called, so
// the order of event and state change is checked as well as the number of calls.
TEST(ClickCounterModel, TheFourthIncrementRaisesResetsAndMarksCounted) {
    auto config = std::make_shared<Config::HintsConfig>();
    ClickCounterModel counter(config);
    ASSERT_EQ(counter.Capacity, 4);
    int raised = 0;
    bool countedWhenRaised = true;
    counter.OnCountedEvent.Add([&] {
        ++raised;
        countedWhenRaised = counter.IsCounted();
    });

    for (int i = 0; i < 3; ++i) counter.Increment();
    EXPECT_EQ(counter.ClicksCount(), 3);
    EXPECT_EQ(raised, 0);
    counter.Increment();
    EXPECT_EQ(raised, 1);
    EXPECT_FALSE(countedWhenRaised) << "IsCounted is set after the event";
    EXPECT_EQ(counter.ClicksCount(), 0);
    EXPECT_TRUE(counter.IsCounted());

    counter.Increment();
    counter.Reset();
    EXPECT_EQ(counter.ClicksCount(), 0);
    EXPECT_FALSE(counter.IsCounted());
}

TEST(ClickCounterModel, ACapacityLoweredBelowTheCountRaisesAtTheNextIncrement) {
    ClickCounterModel counter(std::make_shared<Config::HintsConfig>());
    for (int i = 0; i < 3; ++i) counter.Increment();
    // Three clicks now stand against a capacity of 2, and the next click makes 4. The event has to
    // come from an at-or-above comparison, since a test for equality would miss it.
    counter.Capacity = 2;
    int raised = 0;
    counter.OnCountedEvent.Add([&] { ++raised; });
    counter.Increment();
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(counter.ClicksCount(), 0);
}

TEST(HintsModel, CountedEventsFireOnTheFirstCallAndEveryThirdAfterItEachCountingApart) {
    HintsModel model;
    std::vector<int> inactivityCalls, incorrectCalls;
    int call = 0;
    model.InactivityCounted.Add([&] { inactivityCalls.push_back(call); });
    model.IncorrectClickCounted.Add([&] { incorrectCalls.push_back(call); });

    // The handlers capture `call` by reference, so the loop variable itself tells them which call
    // raised the event.
    for (call = 1; call <= 7; ++call) model.OnClickCounted();
    EXPECT_EQ(inactivityCalls, (std::vector<int>{1, 4, 7}));
    EXPECT_TRUE(incorrectCalls.empty());

    call = 100;
    model.OnIncorrect();
    EXPECT_EQ(incorrectCalls, (std::vector<int>{100}));
}

TEST(HintsModel, DisposeResetsTheCountersDropsHandlersAndRefusesASecondCall) {
    HintsModel model;
    int raised = 0;
    model.InactivityCounted.Add([&] { ++raised; });
    model.OnClickCounted();
    model.OnClickCounted();
    auto token = model.Token();

    model.Dispose();
    EXPECT_TRUE(token.IsCancellationRequested());
    model.OnClickCounted();
    EXPECT_EQ(raised, 1) << "the old handler is gone";

    int raisedAfter = 0;
    model.InactivityCounted.Add([&] { ++raisedAfter; });
    model.OnClickCounted();
    EXPECT_EQ(raisedAfter, 0) << "the counter restarted at -1, so its first call was the one above";
    model.OnClickCounted();
    // Counted from the disposal this is the fourth call, the same place as call 4 in the 1, 4, 7
    // pattern.
    model.OnClickCounted();
    EXPECT_EQ(raisedAfter, 1);
    EXPECT_THROW(model.Dispose(), engine::ObjectDisposedException);
}

}  // namespace
}  // namespace Hints::Models
