/*
 * Runs application frames by hand at a fixed step for tests, with a reset of the application
 * before and after.
 */
#include "engine/testing/FrameDriver.h"

#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/MainThreadQueue.h"
#include "engine/core/Time.h"

namespace engine::testing {

FrameDriver::FrameDriver(float step) : step_(step) {
    MainThreadQueue::BindToCurrentThread();
    Application::Reset();
}

FrameDriver::~FrameDriver() { Application::Reset(); }

void FrameDriver::Step(int frames) {
    for (int i = 0; i < frames; ++i) Application::Frame(step_);
}

bool FrameDriver::RunUntil(const std::function<bool()>& done, int maxFrames, const std::string& what) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        Step();
    }
    // Looks once more, since the last frame may have fulfilled the condition.
    if (done()) return true;
    ADD_FAILURE() << what << " did not hold after " << maxFrames << " frames";
    return false;
}

// Rounds to whole frames: 1 second at a step of 0.3 is 3.33, so 3 frames run.
void FrameDriver::RunFor(float seconds) { Step(static_cast<int>(std::lround(seconds / step_))); }

int FrameDriver::frame() const { return Time::frameCount; }

}  // namespace engine::testing
