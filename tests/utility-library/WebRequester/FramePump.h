#pragma once
// Drives the frame loop while real loopback transfers run: a frame is stepped
// whenever a finished transfer waits to be delivered, so the frames in which
// things happen do not depend on how fast the sockets are.
#include <chrono>
#include <functional>
#include <thread>

#include <gtest/gtest.h>

#include "engine/core/MainThreadQueue.h"
#include "engine/testing/FrameDriver.h"

namespace OstrelCore::Utils::Testing {

// Steps one frame each time something was posted to the main thread, until
// `done` holds; fails the test after a generous wall-clock bound.
inline bool DeliverUntil(engine::testing::FrameDriver& driver, const std::function<bool()>& done,
                         std::chrono::seconds limit = std::chrono::seconds(20)) {
    auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) {
            ADD_FAILURE() << "still not done after " << limit.count() << " s";
            return false;
        }
        if (engine::MainThreadQueue::HasPending())
            driver.Step();
        else
            std::this_thread::yield();
    }
    return true;
}

}  // namespace OstrelCore::Utils::Testing
