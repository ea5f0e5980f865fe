/*
 * Checks three small views through their public events and visible state: a draggable item, a
 * scene button and a mask fade. Input is simulated by calling the pointer handlers directly with
 * hand-made event data, and pausing goes through the application. Only the fade test steps frames,
 * because its result depends on time.
 */
#include <gtest/gtest.h>

#include "Core/Runtime/CommonViews/DraggableItemView.h"
#include "Core/Runtime/CommonViews/MaskFadeView.h"
#include "Core/Runtime/CommonViews/SceneObjectButtonView.h"
#include "engine/input/PointerEventData.h"
#include "engine/scene/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/FrameDriver.h"

namespace Core::Runtime::CommonViews {
namespace {

class CommonViews : public ::testing::Test {
protected:
    engine::testing::FrameDriver driver;
};

TEST_F(CommonViews, DraggableItemReportsWorldPositionsThroughItsCamera) {
    auto* cameraObject = engine::GameObject::Create("Camera");
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    auto* item = engine::GameObject::Create("Item")->AddComponent<DraggableItemView>();
    item->AssignCamera(camera);
    std::vector<std::string> seen;
    item->DragBegin.Add([&](engine::Vector2 p) { seen.push_back("begin " + std::to_string(p.x) + "," + std::to_string(p.y)); });
    item->Dragging.Add([&](engine::Vector2 p) { seen.push_back("drag " + std::to_string(p.x) + "," + std::to_string(p.y)); });
    item->DragEnd.Add([&] { seen.push_back("end"); });

    engine::PointerEventData data;
    data.position = {960, 540};  // the middle of the 1920 × 1080 screen
    item->OnBeginDrag(data);
    // The expected point comes from the same camera, so the test does not depend on its projection
    // settings; both sides go through std::to_string and are compared as text.
    const engine::Vector3 expected = camera->ScreenToWorldPoint({1920, 1080, 0});
    data.position = {1920, 1080};
    item->OnDrag(data);
    item->OnEndDrag(data);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0], "begin 0.000000,0.000000");
    EXPECT_EQ(seen[1], "drag " + std::to_string(expected.x) + "," + std::to_string(expected.y));
    EXPECT_EQ(seen[2], "end");
    EXPECT_EQ(item->transform()->position(), engine::Vector3(0, 0, 0)) << "it moves nothing itself";
}

TEST_F(CommonViews, ButtonReleasesWhenTheApplicationPausesAndAgainWhenItResumes) {
    auto* button = engine::GameObject::Create("Button")->AddComponent<SceneObjectButtonView>();
    int clicks = 0, downs = 0, ups = 0;
    button->onClick.AddListener([&] { ++clicks; });
    button->onPointerDown.AddListener([&] { ++downs; });
    button->onPointerUp.AddListener([&] { ++ups; });
    engine::PointerEventData data;
    button->OnPointerDown(data);
    // No pointer-up is ever sent, so both counted releases come from the pause changes alone.
    engine::Application::SetPause(true);
    EXPECT_EQ(ups, 1);
    engine::Application::SetPause(false);
    EXPECT_EQ(ups, 2);
    button->OnPointerClick(data);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(downs, 1);
}

TEST_F(CommonViews, MaskFadeTweensTheAlphaOfItsOwnRendererAndANewFadeReplacesTheOld) {
    auto* object = engine::GameObject::Create("Mask");
    // The object stays inactive while components are added and configured, so the view wakes only
    // once its renderer and settings are in place.
    object->SetActive(false);
    auto* renderer = object->AddComponent<engine::SpriteRenderer>();
    auto* fade = object->AddComponent<MaskFadeView>();
    fade->Configure({.Mask = {}, .FadeInPercent = 0.8f, .FadeOutPercent = 0.0f, .FadeInDuration = 0.5f, .FadeOutDuration = 0.1f});
    object->SetActive(true);  // wakes: takes its own renderer
    renderer->SetColor({1, 1, 1, 0});
    fade->FadeIn();
    // 15 frames are 0.25 s, half of the 0.5 s fade-in, so the alpha is on its way to 0.8 and the
    // fade-out interrupts a running tween.
    driver.Step(15);
    EXPECT_GT(renderer->color().a, 0.1f);
    fade->FadeOut();
    // 6 frames are 0.1 s, the whole fade-out.
    driver.Step(6);
    EXPECT_EQ(renderer->color().a, 0.0f);
    // Another 0.5 s is longer than the 0.25 s the fade-in had left, so a surviving tween would
    // have raised the alpha again.
    driver.Step(30);
    EXPECT_EQ(renderer->color().a, 0.0f) << "the fade-in was killed";
}

}  // namespace
}  // namespace Core::Runtime::CommonViews
