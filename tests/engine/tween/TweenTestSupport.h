#pragma once
// Shared pieces of the tween tests: a fresh engine with one object to animate,
// a behaviour that runs test code in Update or LateUpdate, and a log of events
// stamped with the frame they happened in.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/FrameDriver.h"

namespace engine::testing {

// Runs test code in the frame loop's Update (phase 5) or LateUpdate (phase 7).
class FrameScript : public MonoBehaviour {
public:
    std::function<void()> update, lateUpdate;
    void Update() override {
        if (update) update();
    }
    void LateUpdate() override {
        if (lateUpdate) lateUpdate();
    }
};

// "<event>@<frame>" entries, in the order they happened.
struct EventLog {
    std::vector<std::string> entries;
    std::function<void()> Note(std::string event) {
        return [this, event] { entries.push_back(event + "@" + std::to_string(Time::frameCount)); };
    }
    int Count(const std::string& prefix) const {
        int n = 0;
        for (const auto& e : entries)
            if (e.rfind(prefix + "@", 0) == 0) ++n;
        return n;
    }
};

class TweenFixture : public ::testing::Test {
protected:
    FrameDriver driver;
    GameObject* box = GameObject::Create("Box");
    Transform* transform = box->transform();
    EventLog log;
};

}  // namespace engine::testing
