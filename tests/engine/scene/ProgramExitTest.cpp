// The end of a program: whatever order the C++ runtime destroys the statics in,
// no scene object reaches a freed registry, with or without the teardown. Each
// case runs in a child process that leaves through exit(), so the statics go as
// at a real exit (the sanitizer build reports any use after free there).
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/audio/AudioSource.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// The scene runtime is made first, then each registry, so the registries are
// the first statics a normal exit destroys.
void FillASceneAndLeave(bool shutDown) {
    GameObject* go = GameObject::Create("everything");
    go->AddComponent<AudioSource>();
    go->AddComponent<Camera>();
    go->AddComponent<Animator>();
    go->AddComponent<ParticleSystem>();
    go->AddComponent<BoxCollider2D>();
    GameObject::Create<RectTransform>("canvas")->AddComponent<Canvas>();
    if (shutDown) Application::Shutdown();
    std::exit(0);
}

TEST(ProgramExitDeathTest, ObjectsLeftInScenesNeverReachAFreedRegistry) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");  // a fresh process: no statics made yet
    EXPECT_EXIT(FillASceneAndLeave(false), ::testing::ExitedWithCode(0), "");
    EXPECT_EXIT(FillASceneAndLeave(true), ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace engine
