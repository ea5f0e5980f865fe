#pragma once
// Steps the engine frame by frame on a fixed step, the way tests drive the game:
// construct (a fresh engine: Application::Reset), arrange, Step or RunUntil,
// assert. The destructor resets the engine again so nothing leaks into the next
// test. Logs are captured (see LogCapture): an unexpected error fails the test.
#include <functional>
#include <string>

#include "engine/scene/Application.h"
#include "engine/testing/LogCapture.h"

namespace engine::testing {

class FrameDriver {
public:
    explicit FrameDriver(float step = Application::DefaultStep);
    ~FrameDriver();
    FrameDriver(const FrameDriver&) = delete;
    FrameDriver& operator=(const FrameDriver&) = delete;

    // Runs `frames` frames.
    void Step(int frames = 1);
    // Runs frames until `done` holds (checked before each frame and after the
    // last); fails the test and returns false when it still does not hold after
    // `maxFrames` frames.
    bool RunUntil(const std::function<bool()>& done, int maxFrames = 600, const std::string& what = "condition");
    // Runs frames for `seconds` of unscaled time (rounded to whole frames).
    void RunFor(float seconds);

    int frame() const;
    float step() const { return step_; }
    LogCapture& logs() { return logs_; }

private:
    float step_;
    LogCapture logs_;
};

}  // namespace engine::testing
