/*
 * Checks two components that set themselves up once they are added to an object and a frame has
 * run. One applies application-wide settings and keeps its object alive through a scene load; the
 * other allows a single holder.
 */
#include "utility-library/ReleaseConfiguration/ReleaseAppConfiguration.h"

#include <gtest/gtest.h>

#include "engine/render/Screen.h"
#include "engine/scene/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/FrameDriver.h"
#include "utility-library/ApplicationSoundFixer/AudioSessionSetter.h"

namespace OstrelCore::Utils {
namespace {

TEST(ReleaseAppConfiguration, OnStartKeepsTheScreenAwakeSetsSixtyFramesAndSurvivesSceneLoads) {
    engine::testing::FrameDriver driver;
    // The builder creates nothing, so an object found after the load must have survived from
    // before it.
    engine::SceneManager::RegisterScene("Other", [](engine::Scene) {});
    auto* object = engine::GameObject::Create("Release");
    object->AddComponent<ReleaseConfiguration::ReleaseAppConfiguration>();
    driver.Step();
    EXPECT_EQ(engine::Screen::sleepTimeout(), engine::SleepTimeout::NeverSleep);
    EXPECT_EQ(engine::Application::targetFrameRate, 60);

    // The reference is tested after the load, where a raw pointer could not tell whether its
    // object still exists.
    engine::Ref<engine::GameObject> kept = object;
    engine::SceneManager::LoadScene("Other");
    driver.Step();
    EXPECT_TRUE(kept);
}

TEST(AudioSessionSetter, KeepsTheFirstOneAndRemovesTheComponentOfALaterOne) {
    engine::testing::FrameDriver driver;
    auto* first = engine::GameObject::Create("First");
    first->AddComponent<ApplicationSoundFixer::AudioSessionSetter>();
    auto* second = engine::GameObject::Create("Second");
    second->AddComponent<ApplicationSoundFixer::AudioSessionSetter>();
    driver.Step();
    EXPECT_NE(first->GetComponent<ApplicationSoundFixer::AudioSessionSetter>(), nullptr);
    // Only the component goes; the second object is still there to be queried.
    EXPECT_EQ(second->GetComponent<ApplicationSoundFixer::AudioSessionSetter>(), nullptr);
}

}  // namespace
}  // namespace OstrelCore::Utils
