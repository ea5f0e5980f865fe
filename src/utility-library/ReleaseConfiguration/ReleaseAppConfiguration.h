#pragma once
// ReleaseAppConfiguration: the release build's screen and frame-rate settings,
// applied when the component starts: the screen never dims or sleeps, the target
// frame rate is targetFPS, and the component's scene object survives scene
// loads. It does not check for duplicates.
#include "engine/scene/Component.h"

namespace OstrelCore::Utils::ReleaseConfiguration {

class ReleaseAppConfiguration : public engine::MonoBehaviour {
public:
    // Set in the scene.
    int targetFPS = 60;

    // Does nothing.
    void SetAudioSession() {}

protected:
    void Start() override;
    void OnApplicationPause(bool /*paused*/) override {}
};

}  // namespace OstrelCore::Utils::ReleaseConfiguration
