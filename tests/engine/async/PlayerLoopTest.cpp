/*
 * Checks how the player loop runs its actions: in order of adding, once per run of their timing,
 * until they return false. The fixture's helper adds actions that log the frame they run in, and
 * the tests compare that log after stepping frames. Tests that expect an error mute the console
 * and catch the entry with a log sink, which they remove before asserting.
 */
#include "engine/async/PlayerLoop.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "FrameStepper.h"

namespace engine {
namespace {

using testing::AsyncTest;
using Log = std::vector<std::string>;

class PlayerLoopTest : public AsyncTest {
protected:
    void Add(PlayerLoopTiming timing, std::string name, int runs) {
        // The lambda is mutable so that each action counts down its own copy of `runs`. With 2 it
        // returns true after the first run and false after the second.
        PlayerLoop::AddAction(timing, [this, name, runs]() mutable {
            log.push_back(std::to_string(Time::frameCount) + " " + name);
            return --runs > 0;
        });
    }
    Log log;
};

TEST_F(PlayerLoopTest, ActionsRunInTheOrderTheyWereAddedUntilTheyAreDone) {
    Add(PlayerLoopTiming::Update, "a", 2);
    Add(PlayerLoopTiming::Update, "b", 1);
    Add(PlayerLoopTiming::LateUpdate, "late", 1);
    testing::StepFrames(3);
    EXPECT_EQ(log, (Log{"1 a", "1 b", "1 late", "2 a"}));
}

TEST_F(PlayerLoopTest, AnActionAddedDuringARunFirstRunsAtTheNextRun) {
    // Update is already running, so the action added for it waits until frame 2, while LateUpdate
    // is still to come in frame 1.
    PlayerLoop::AddAction(PlayerLoopTiming::Update, [this] {
        Add(PlayerLoopTiming::Update, "added in Update", 1);
        Add(PlayerLoopTiming::LateUpdate, "added for LateUpdate", 1);
        return false;
    });
    testing::StepFrames(2);
    EXPECT_EQ(log, (Log{"1 added for LateUpdate", "2 added in Update"}));
}

TEST_F(PlayerLoopTest, AThrowingActionIsLoggedAndDroppedWhileTheOthersRunOn) {
    Debug::SetConsoleEnabled(false);
    std::vector<LogEntry> logged;
    auto sink = Debug::AddSink([&](const LogEntry& e) { logged.push_back(e); });
    PlayerLoop::AddAction(PlayerLoopTiming::Update, []() -> bool { throw std::runtime_error("action failed"); });
    Add(PlayerLoopTiming::Update, "after", 2);
    testing::StepFrames(2);
    Debug::RemoveSink(sink);
    Debug::SetConsoleEnabled(true);
    EXPECT_EQ(log, (Log{"1 after", "2 after"}));
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0].message, "action failed");
}

TEST_F(PlayerLoopTest, ARunInsideItsOwnRunIsRefused) {
    Debug::SetConsoleEnabled(false);
    int errors = 0;
    auto sink = Debug::AddSink([&](const LogEntry& e) { errors += e.type == LogType::Error; });
    Add(PlayerLoopTiming::Update, "kept", 2);
    PlayerLoop::AddAction(PlayerLoopTiming::Update, [] {
        // The nested run only logs an error. Had it run the actions, "kept" would appear twice in
        // frame 1.
        PlayerLoop::Run(PlayerLoopTiming::Update);
        return false;
    });
    testing::StepFrames(2);
    Debug::RemoveSink(sink);
    Debug::SetConsoleEnabled(true);
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(log, (Log{"1 kept", "2 kept"}));
}

}  // namespace
}  // namespace engine
