/*
 * Checks that Event calls its handlers in the order they were added and over a snapshot taken when
 * the raise begins. Handlers come in two forms, removed in different ways: an object with a member
 * function by naming the pair again, a lambda through the handle that Add returned.
 */
#include "engine/async/Event.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

using Log = std::vector<std::string>;

// Supplies the object and member function pair; the name tells apart two listeners writing to the
// same log.
struct Listener {
    Log* log;
    std::string name;
    void OnRaised(int value) { log->push_back(name + " " + std::to_string(value)); }
};

TEST(EventTest, RaisingAnEmptyEventDoesNothing) {
    Event<int> event;
    EXPECT_NO_THROW(event.Invoke(1));
    EXPECT_TRUE(event.Empty());
}

TEST(EventTest, HandlersRunInTheOrderTheyWereAdded) {
    Log log;
    Event<int> event;
    Listener a{&log, "a"}, b{&log, "b"};
    event.Add(&a, &Listener::OnRaised);
    event.Add([&](int v) { log.push_back("lambda " + std::to_string(v)); });
    event.Add(&b, &Listener::OnRaised);
    event.Invoke(3);
    EXPECT_EQ(log, (Log{"a 3", "lambda 3", "b 3"}));
}

TEST(EventTest, ARaiseRunsOverASnapshot) {
    Log log;
    Event<> event;
    EventHandle second;
    event.Add([&] {
        log.push_back("first");
        event.Remove(second);
        event.Add([&] { log.push_back("added during raise"); });
    });
    second = event.Add([&] { log.push_back("second"); });
    event.Invoke();
    EXPECT_EQ(log, (Log{"first", "second"}));  // removed, but it was in the snapshot
    log.clear();
    // The first raise left "first" and one added handler. This raise adds another, which is not
    // called yet, and removing the handle that is already gone does no harm.
    event.Invoke();
    EXPECT_EQ(log, (Log{"first", "added during raise"}));
}

TEST(EventTest, RemovingByObjectAndMemberRemovesTheLastOccurrence) {
    Log log;
    Event<int> event;
    Listener a{&log, "a"}, b{&log, "b"};
    event.Add(&a, &Listener::OnRaised);
    event.Add(&b, &Listener::OnRaised);
    event.Add(&a, &Listener::OnRaised);
    // The handlers a, b, a become a, b. Removing the first occurrence instead would log b before
    // a.
    event.Remove(&a, &Listener::OnRaised);
    event.Invoke(1);
    EXPECT_EQ(log, (Log{"a 1", "b 1"}));
    event.Remove(&b, &Listener::OnRaised);
    event.Remove(&b, &Listener::OnRaised);  // nothing left to remove
    log.clear();
    event.Invoke(2);
    EXPECT_EQ(log, (Log{"a 2"}));
}

TEST(EventTest, ALambdaIsRemovedThroughItsHandle) {
    int calls = 0;
    Event<> event;
    auto handle = event.Add([&] { ++calls; });
    event.Add([&] { calls += 10; });
    EXPECT_TRUE(event.Contains(handle));
    event.Remove(handle);
    event.Invoke();
    // The handlers add 1 and 10, so the total shows which of them ran: 11 would mean that the
    // removed one was still called.
    EXPECT_EQ(calls, 10);
    EXPECT_FALSE(event.Contains(handle));
}

}  // namespace
}  // namespace engine
