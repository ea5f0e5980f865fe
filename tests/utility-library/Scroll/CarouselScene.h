/*
 * Gives the carousel tests their common ground: a fixture that builds a carousel of a chosen
 * component type, and a view that counts the notices it gets. Build wires configuration, input,
 * root and items together while the carousel is inactive, then activates it, so a test's settings
 * are in place before the carousel starts. The test then drives the behaviour or the touch driver
 * and reads back item transforms, view counters and the ids gathered in `changes`. Build appends
 * to `views` and does not empty it, so a test that builds again clears it first.
 */
#pragma once
// A carousel scene for the tests: an orthographic main camera (100 pixels per
// world unit, the origin at the screen's centre), a carousel object with its
// configuration, a drag area (a 2D collider with the ScrollInput) and a root
// with recording items.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/FrameDriver.h"
#include "engine/testing/TouchDriver.h"
#include "utility-library/Scroll/BaseScroll.h"
#include "utility-library/Scroll/BaseScrollBehaviour.h"
#include "utility-library/Scroll/IContentView.h"

namespace OstrelCore::Utils::Scroll::testing {

class RecordingView : public engine::MonoBehaviour, public IContentView {
public:
    int id = -1;
    int centered = 0;
    int started = 0;
    int ended = 0;
    // Keeps the callback the carousel hands over, so a test can call it in place of a tap on this
    // item.
    ScrollToTargetCallback tap;

    void SetIdOfObject(int value) override { id = value; }
    void OnStartScroll() override { ++started; }
    void OnEndScroll() override { ++ended; }
    void OnCenterPosition() override { ++centered; }
    void SubscribeToTap(ScrollToTargetCallback callback) override { tap = std::move(callback); }
    engine::Transform* GetTransform() override { return transform(); }
};

class CarouselScene : public ::testing::Test {
protected:
    engine::testing::FrameDriver driver;
    engine::testing::TouchDriver fingers{driver};
    engine::GameObject* carousel = nullptr;
    BaseScrollConfiguration* config = nullptr;
    ScrollInput* input = nullptr;
    engine::Transform* root = nullptr;
    std::vector<RecordingView*> views;
    std::vector<int> changes;  // every ChangedCurrentObjectId

    CarouselScene() {
        engine::GameObject* camera = engine::GameObject::Create("camera");
        camera->tag = engine::Camera::MainCameraTag;
        camera->transform()->SetPosition({0, 0, -10});
        // Half the height of the view: 10.8 world units from top to bottom, the same as the drag
        // area built below.
        camera->AddComponent<engine::Camera>()->orthographicSize = 5.4f;
    }

    // Builds the carousel inactive, lets `configure` set its fields, then wakes it.
    template <class Carousel, class Configure>
    Carousel* Build(int items, Configure&& configure) {
        carousel = engine::GameObject::Create("carousel");
        carousel->SetActive(false);
        config = carousel->AddComponent<BaseScrollConfiguration>();
        engine::GameObject* area = engine::GameObject::Create("drag area", carousel->transform());
        area->AddComponent<engine::BoxCollider2D>()->size = {19.2f, 10.8f};
        input = area->AddComponent<ScrollInput>();
        root = engine::GameObject::Create("root", carousel->transform())->transform();
        for (int i = 0; i < items; ++i) {
            engine::GameObject* item = engine::GameObject::Create("item " + std::to_string(i), root);
            views.push_back(item->AddComponent<RecordingView>());
        }
        auto* scroll = carousel->AddComponent<Carousel>();
        scroll->_scrollConfiguration = config;
        scroll->_rootTransform = root;
        scroll->_scrollInput = input;
        configure(*config);
        carousel->SetActive(true);
        // Subscribed after activation, so ids announced while the carousel starts up do not reach
        // `changes`.
        if (auto behaviour = Behaviour(scroll))
            behaviour->ChangedCurrentObjectId().Add([this](int id) { changes.push_back(id); });
        return scroll;
    }

    static std::shared_ptr<BaseScrollBehaviour> Behaviour(BaseScroll* scroll) {
        return std::dynamic_pointer_cast<BaseScrollBehaviour>(scroll->GetScrollBehaviour());
    }

    // `id` is an index into `views`: creation order, until a test erases an entry and the later
    // ones move down.
    engine::Transform& Item(int id) { return *views[id]->transform(); }
    bool Active(int id) { return views[id]->gameObject()->activeSelf(); }
};

}  // namespace OstrelCore::Utils::Scroll::testing
