#pragma once
// A behaviour that writes each lifecycle callback it receives into a shared log,
// as "<name>.<callback>", so tests can assert the order of callbacks.
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"

namespace engine::testing {

using CallLog = std::vector<std::string>;

class Recorder : public MonoBehaviour {
public:
    Recorder(CallLog* log, std::string label) : log_(log), label_(std::move(label)) {}

    std::function<void()> onAwake, onStart, onUpdate, onDestroy;

    void Awake() override { Write("Awake", onAwake); }
    void OnEnable() override { Write("OnEnable", nullptr); }
    void Start() override { Write("Start", onStart); }
    void Update() override { Write("Update", onUpdate); }
    void LateUpdate() override { Write("LateUpdate", nullptr); }
    void OnDisable() override { Write("OnDisable", nullptr); }
    void OnDestroy() override { Write("OnDestroy", onDestroy); }
    void OnApplicationFocus(bool focus) override { log_->push_back(label_ + ".Focus" + (focus ? "1" : "0")); }

private:
    void Write(const char* what, const std::function<void()>& then) {
        log_->push_back(label_ + "." + what);
        if (then) then();
    }
    CallLog* log_;
    std::string label_;
};

}  // namespace engine::testing
