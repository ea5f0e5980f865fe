/*
 * Applies engine-wide settings once, from Start: targetFPS is copied there, so changing it
 * afterwards has no effect on the frame rate already set.
 */
#include "utility-library/ReleaseConfiguration/ReleaseAppConfiguration.h"

#include "engine/render/Screen.h"
#include "engine/scene/Application.h"
#include "engine/scene/GameObject.h"

namespace OstrelCore::Utils::ReleaseConfiguration {

void ReleaseAppConfiguration::Start() {
    engine::Screen::SetSleepTimeout(engine::SleepTimeout::NeverSleep);
    engine::Application::targetFrameRate = targetFPS;
    engine::Object::DontDestroyOnLoad(gameObject());
}

}  // namespace OstrelCore::Utils::ReleaseConfiguration
