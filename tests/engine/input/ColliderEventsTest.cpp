// Pointers on 2D colliders: cast through Camera::main, with the collider messages.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "PointerFixtures.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/FrameDriver.h"
#include "engine/testing/TouchDriver.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;

// Component that records the collider messages of its object in the shared log as
// "<object>.<message>", so one log shows the order across several boxes. The log is a raw pointer,
// so the log must outlive the component.
class MouseLog : public MonoBehaviour, public IMouseHandler {
public:
    explicit MouseLog(EventLog* log) : log_(log) {}
    // Starts at -2, which no touch count can equal, so a press that never arrived is distinct from
    // one that saw no touches.
    int touchesAtPress = -2;
    void OnMouseDown() override {
        touchesAtPress = Input::touchCount();
        Write("MouseDown");
    }
    void OnMouseDrag() override { Write("MouseDrag"); }
    void OnMouseUp() override { Write("MouseUp"); }
    void OnMouseUpAsButton() override { Write("MouseUpAsButton"); }

private:
    void Write(const char* what) { log_->push_back(gameObject()->name + "." + what); }
    EventLog* log_;
};

class ColliderEvents : public ::testing::Test {
protected:
    EventLog log;
    FrameDriver driver;
    TouchDriver fingers{driver};

    ColliderEvents() {
        // 1920 × 1080 screen, 100 pixels per unit, the world origin at the centre.
        GameObject* go = GameObject::Create("camera");
        go->tag = Camera::MainCameraTag;
        go->transform()->SetPosition({0, 0, -10});
        // Half the visible height in world units: 2 × 5.4 = 10.8 units over 1080 pixels gives the
        // 100 pixels per unit that the expected deltas rely on.
        go->AddComponent<Camera>()->orthographicSize = 5.4f;
    }

    GameObject* MakeBox(const std::string& name, const Vector3& at, int sortingOrder = 0) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(at);
        // Reaches one unit to each side of the centre, so a box at x = 0 covers -1 to 1.
        go->AddComponent<BoxCollider2D>()->size = {2, 2};
        go->AddComponent<SpriteRenderer>()->sortingOrder = sortingOrder;
        return go;
    }
};

TEST_F(ColliderEvents, ColliderGetsPressDragAndReleaseMessages) {
    struct Case {
        Vector3 releaseAt;
        std::vector<std::string> expected;
    };
    // A release at x = 0.5 is still inside the box and adds MouseUpAsButton. At x = 5 it is
    // outside, yet the pressed box still hears MouseUp. The two drag steps give the two MouseDrag
    // entries.
    const Case cases[] = {
        {{0.5f, 0, 0}, {"box.MouseDown", "box.MouseDrag", "box.MouseDrag", "box.MouseUp", "box.MouseUpAsButton"}},
        {{5, 0, 0}, {"box.MouseDown", "box.MouseDrag", "box.MouseDrag", "box.MouseUp"}},
    };
    for (const Case& c : cases) {
        log.clear();
        GameObject* box = MakeBox("box", {0, 0, 0});
        box->AddComponent<MouseLog>(&log);
        fingers.DragWorld({0, 0, 0}, c.releaseAt, 2);
        EXPECT_EQ(log, c.expected);
        Object::DestroyImmediate(box);
    }
}

TEST_F(ColliderEvents, PointerHandlersOnACollidersObjectGetTheDrag) {
    GameObject* box = MakeBox("item", {-2, 1, 0});
    auto* item = box->AddComponent<ItemHandler>(&log);
    fingers.DragWorld({-2, 1, 0}, {-2, 2, 0}, 2);
    EXPECT_THAT(log, ElementsAre("item.Down", "item.InitDrag", "item.BeginDrag", "item.Drag", "item.Drag", "item.Up",
                                 "item.EndDrag"));
    // One world unit is 100 pixels, split over two steps of 50. The deltas are in screen pixels,
    // not world units.
    EXPECT_THAT(item->dragDeltas, ElementsAre(Vector2(0, 50), Vector2(0, 50)));
    ASSERT_FALSE(item->seen.empty());
    EXPECT_NE(item->seen.front()->pressEventCamera(), nullptr);
}

TEST_F(ColliderEvents, TheFrontMostColliderTakesThePointer) {
    MakeBox("back", {0, 0, 0}, 1)->AddComponent<MouseLog>(&log);
    MakeBox("front", {0.5f, 0, 0}, 5)->AddComponent<MouseLog>(&log);
    // At x = 3.25 both of these boxes are hit. The one at z = -1 is 9 units from the camera and
    // the other 11, so distance decides before the sorting order, 0 against 9. The first pair
    // shares z = 0, and there the higher sorting order wins.
    MakeBox("nearer", {3, 0, -1}, 0)->AddComponent<MouseLog>(&log);
    MakeBox("farther", {3.5f, 0, 1}, 9)->AddComponent<MouseLog>(&log);
    fingers.TapWorld({0.25f, 0, 0});
    fingers.TapWorld({3.25f, 0, 0});
    EXPECT_THAT(log, ElementsAre("front.MouseDown", "front.MouseUp", "front.MouseUpAsButton", "nearer.MouseDown",
                                 "nearer.MouseUp", "nearer.MouseUpAsButton"));
}

TEST_F(ColliderEvents, PressMessageSeesEveryFingerThatIsDown) {
    auto* pizza = MakeBox("pizza", {0, 0, 0})->AddComponent<MouseLog>(&log);
    // Lands outside the box, so this finger only adds to the touch count and stays down while the
    // second one presses.
    fingers.PressWorld(0, {6, 3, 0});
    driver.Step();
    fingers.PressWorld(1, {0, 0, 0});
    driver.Step();
    EXPECT_EQ(pizza->touchesAtPress, 2) << "the second finger is the last touch";
}

TEST_F(ColliderEvents, WithoutAMainCameraCollidersAreNotHit) {
    Object::DestroyImmediate(Camera::main()->gameObject());
    MakeBox("box", {0, 0, 0})->AddComponent<MouseLog>(&log);
    // The centre of the screen, where the box at the world origin would be hit if a main camera
    // existed.
    fingers.Tap({960, 540});
    EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace engine::testing
