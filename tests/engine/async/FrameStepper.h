#pragma once
// A stand-in for the frame loop: the task layer's part of each frame, in the
// frame's order (time, main-thread work, Update, LateUpdate, end of frame).
// Tests derive from AsyncTest, which starts and ends each test from a fresh
// runtime and fails the test on any unobserved fault.
#include <gtest/gtest.h>

#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "engine/async/PlayerLoop.h"
#include "engine/async/UnobservedFaults.h"
#include "engine/core/Debug.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/RuntimeReset.h"
#include "engine/core/Time.h"

namespace engine::testing {

inline constexpr float kStep = 1.0f / 60.0f;

inline void StepFrame(float dt = kStep) {
    Time::Advance(dt);
    MainThreadQueue::Drain();
    PlayerLoop::Run(PlayerLoopTiming::Update);
    PlayerLoop::Run(PlayerLoopTiming::LateUpdate);
    PlayerLoop::Run(PlayerLoopTiming::EndOfFrame);
}

inline void StepFrames(int count, float dt = kStep) {
    for (int i = 0; i < count; ++i) StepFrame(dt);
}

// Steps until `done` holds; false (and a test failure) after `limit` frames.
inline bool StepUntil(const std::function<bool()>& done, int limit = 600) {
    for (int i = 0; i < limit && !done(); ++i) StepFrame();
    if (done()) return true;
    ADD_FAILURE() << "condition not reached within " << limit << " frames";
    return false;
}

class AsyncTest : public ::testing::Test {
protected:
    void SetUp() override {
        RuntimeReset::ResetAll();
        Time::Reset();
        MainThreadQueue::BindToCurrentThread();
        UnobservedFaults::SetHandler(
            [](std::exception_ptr error) { ADD_FAILURE() << "unobserved fault: " << DescribeException(error); });
    }
    void TearDown() override {
        RuntimeReset::ResetAll();
        Time::Reset();
    }

    // Collects unobserved faults instead of failing on them.
    std::vector<std::string>& CaptureUnobservedFaults() {
        UnobservedFaults::SetHandler([this](std::exception_ptr error) { faults_.push_back(DescribeException(error)); });
        return faults_;
    }

private:
    std::vector<std::string> faults_;
};

}  // namespace engine::testing
