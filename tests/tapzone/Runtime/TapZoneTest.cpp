/*
 * Puts scripted fingers on a tap zone installed through the container and follows each one to the
 * particle emitter it is given. Pointer events enter through the receiver in the zone's template,
 * and emitters appear as children of the root, where the tests look for them. An emission rate of
 * 40 marks an emitter at work and 0 a silent one. Emitters are reused through a pool, which the
 * last test drives alone. Most tests resolve nothing, so the zone has to work as soon as the
 * container is built.
 */
#include "tapzone/Runtime/TapZoneExtensions.h"

#include <memory>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "Runtime/Utils/GameplayTestScene.h"
#include "tapzone/Runtime/ComponentPool.h"
#include "tapzone/Runtime/ITapZoneService.h"
#include "tapzone/Runtime/TapZoneParticlesView.h"
#include "tapzone/Runtime/TapZoneView.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/input/EventInterfaces.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/testing/FrameDriver.h"
#include "engine/testing/TouchDriver.h"
#include "engine/testing/VectorAssertions.h"
#include "engine/ui/RectTransform.h"

namespace TapZone {
namespace {

using engine::Vector3;
using engine::testing::Near;
using PizzaGame::Testing::ScreenOf;

// OnValidate is called last, when the canvas and the receiver child are both in place for the view
// to see.
engine::Prefab ZoneTemplate() {
    return engine::Prefab(
        "TapZone",
        [](engine::GameObject& root) {
            auto* canvas = root.AddComponent<engine::Canvas>();
            canvas->renderMode = engine::RenderMode::ScreenSpaceCamera;
            auto* view = root.AddComponent<TapZoneView>();
            engine::GameObject::Create<engine::RectTransform>("receiver", root.transform())
                ->AddComponent<TapZoneEventProxyComponent>();
            view->OnValidate();
        },
        engine::MakeTransform<engine::RectTransform>());
}

engine::Prefab ParticlesTemplate() {
    // This name is also the key under which the pool keeps its idle copies; the pool test counts
    // them by it.
    return engine::Prefab("FingerParticles", [](engine::GameObject& root) {
        root.AddComponent<engine::ParticleSystem>();
        root.AddComponent<TapZoneParticlesView>();
    });
}

// A collider of the game under the fingers, to show that it still gets them.
struct GamePiece : engine::MonoBehaviour, engine::IPointerDownHandler {
    int presses = 0;
    void OnPointerDown(engine::PointerEventData&) override { ++presses; }
};

// Members are built in the order they are declared, so the driver stands before the fingers that
// are constructed from it, and the camera and root exist before the constructor body hands them to
// the zone.
class TapZoneTest : public ::testing::Test {
protected:
    engine::testing::FrameDriver driver;
    engine::testing::TouchDriver fingers{driver};
    PizzaGame::Views::MainCameraHolder* camera = PizzaGame::Testing::MakeMainCamera();
    engine::Transform* root = engine::GameObject::Create("gameplay scope")->transform();
    TapZoneConfig config;
    std::shared_ptr<engine::IObjectResolver> container;

    TapZoneTest() {
        // Both templates must be in the config before UseTapZone receives it.
        config.TapZoneView = ZoneTemplate();
        config.ParticlesView = ParticlesTemplate();
        engine::ContainerBuilder builder;
        TapZoneExtensions::UseTapZone(builder, config, root, camera->Value().get());
        container = builder.Build();
    }

    // The emitters under the root, in the order they were made.
    std::vector<TapZoneParticlesView*> Emitters() const {
        std::vector<TapZoneParticlesView*> found;
        // Looks at direct children only and skips those without the particles component, such as
        // the zone's own view.
        for (engine::Transform* child : root->children())
            if (auto* emitter = child->gameObject()->GetComponent<TapZoneParticlesView>()) found.push_back(emitter);
        return found;
    }
    static float Rate(TapZoneParticlesView* emitter) { return emitter->_particleSystem->emission().rateOverTime(); }
};

TEST_F(TapZoneTest, InstallsItsViewUnderTheRootAndRegistersViewAndService) {
    engine::Ref<TapZoneView> view = container->Resolve<TapZoneView>();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->transform()->parent(), root);
    EXPECT_EQ(view->_canvas->worldCamera.get(), camera->Value().get());
    EXPECT_NE(container->Resolve<ITapZoneService>(), nullptr);
}

TEST_F(TapZoneTest, EveryFingerGetsItsOwnEmitterThatFollowsItWhileItIsDown) {
    fingers.Press(0, ScreenOf({-2, 1, 0}));
    fingers.Press(1, ScreenOf({3, -1, 0}));
    driver.Step();
    // The list is read once and used to the end: index 0 belongs to the finger pressed first, and
    // the pointers stay valid because a release silences an emitter without destroying it.
    auto emitters = Emitters();
    ASSERT_EQ(emitters.size(), 2u);
    EXPECT_TRUE(Near(emitters[0]->transform()->position(), {-2, 1, 0})) << "z is 0, not the camera's depth";
    EXPECT_TRUE(Near(emitters[1]->transform()->position(), {3, -1, 0}));
    EXPECT_FLOAT_EQ(Rate(emitters[0]), 40.0f);
    EXPECT_FLOAT_EQ(Rate(emitters[1]), 40.0f);

    fingers.MoveInSteps(0, ScreenOf({-2, 3, 0}), 4);
    EXPECT_TRUE(Near(emitters[0]->transform()->position(), {-2, 3, 0}));
    // Finger 1 did not move, so its emitter must stay put: moves are matched to emitters by
    // finger.
    EXPECT_TRUE(Near(emitters[1]->transform()->position(), {3, -1, 0}));

    fingers.Release(0);
    driver.Step();
    EXPECT_FLOAT_EQ(Rate(emitters[0]), 0.0f);
    EXPECT_TRUE(emitters[0]->gameObject()->activeSelf()) << "its particles fade out by themselves";
    EXPECT_FLOAT_EQ(Rate(emitters[1]), 40.0f);
}

TEST_F(TapZoneTest, APressAfterAReleaseReusesTheIdleEmitter) {
    // A tap is a press and a release, which leaves one emitter idle.
    fingers.Tap(ScreenOf({0, 0, 0}));
    ASSERT_EQ(Emitters().size(), 1u);
    TapZoneParticlesView* first = Emitters()[0];
    // Another finger number is used on purpose: an idle emitter is not tied to the finger that had
    // it before.
    fingers.Press(2, ScreenOf({4, 2, 0}));
    driver.Step();
    ASSERT_EQ(Emitters().size(), 1u);
    EXPECT_EQ(Emitters()[0], first);
    EXPECT_TRUE(Near(first->transform()->position(), {4, 2, 0}));
    EXPECT_FLOAT_EQ(Rate(first), 40.0f);
}

TEST_F(TapZoneTest, APauseStopsEveryEmitterAndTheLaterReleaseChangesNothing) {
    fingers.Press(0, ScreenOf({0, 0, 0}));
    driver.Step();
    // The finger is still down after the pause, yet the zone has let go of it, so its later moves
    // and its release find no emitter.
    fingers.Pause(true);
    fingers.Pause(false);
    TapZoneParticlesView* emitter = Emitters().at(0);
    EXPECT_FLOAT_EQ(Rate(emitter), 0.0f);

    fingers.MoveInSteps(0, ScreenOf({2, 2, 0}), 3);
    EXPECT_TRUE(Near(emitter->transform()->position(), {0, 0, 0})) << "a forgotten finger moves nothing";
    // This release must not return the emitter a second time, or two fingers could later be handed
    // the same one.
    fingers.Release(0);
    driver.Step();
    fingers.Press(0, ScreenOf({1, 1, 0}));
    driver.Step();
    EXPECT_EQ(Emitters().size(), 1u) << "the emitter went back to the pool once";
    EXPECT_FLOAT_EQ(Rate(emitter), 40.0f);
}

TEST_F(TapZoneTest, TheGameUnderTheZoneStillGetsTheFingers) {
    engine::GameObject* piece = engine::GameObject::Create("dough");
    piece->AddComponent<engine::BoxCollider2D>();
    auto* handler = piece->AddComponent<GamePiece>();
    fingers.Tap(ScreenOf({0, 0, 0}));
    // One tap reaches both sides: the piece counts its press, and the zone makes its emitter.
    EXPECT_EQ(handler->presses, 1);
    EXPECT_EQ(Emitters().size(), 1u);
}

TEST_F(TapZoneTest, TheServiceCanSilenceTheEmittersAndSwitchTheReceiverOff) {
    auto service = container->Resolve<ITapZoneService>();
    fingers.Press(0, ScreenOf({0, 0, 0}));
    driver.Step();
    // Unlike a pause, this only stops the emission: the finger keeps its emitter, as the move
    // below shows.
    service->ResetParticles();
    TapZoneParticlesView* emitter = Emitters().at(0);
    EXPECT_FLOAT_EQ(Rate(emitter), 0.0f);
    fingers.MoveInSteps(0, ScreenOf({1, 0, 0}), 2);
    EXPECT_TRUE(Near(emitter->transform()->position(), {1, 0, 0})) << "it still follows its finger";

    service->DisableEventProxyComponent();
    fingers.Release(0);
    fingers.Press(1, ScreenOf({-3, 0, 0}));
    driver.Step();
    EXPECT_EQ(Emitters().size(), 1u) << "no pointer event arrives any more";
}

TEST(ComponentPool, IdleComponentsComeBackOldestFirstAndTheDestroyedOnesArePassedOver) {
    engine::testing::FrameDriver driver;
    ComponentPool<TapZoneParticlesView> pool(ParticlesTemplate());
    // Nothing is idle yet, so these three calls make three separate objects.
    engine::Ref<TapZoneParticlesView> a = pool.Get();
    engine::Ref<TapZoneParticlesView> b = pool.Get();
    engine::Ref<TapZoneParticlesView> c = pool.Get();
    EXPECT_EQ(a->gameObject()->name, "FingerParticles") << "named after its template, to find its queue";
    // The idle queue becomes a, b, c. Returned with true, a is switched off while it waits.
    pool.Return(a, true);
    pool.Return(b, false);
    pool.Return(c, false);
    EXPECT_FALSE(a->gameObject()->activeSelf());
    EXPECT_EQ(pool.IdleCount("FingerParticles"), 3);

    // Destroyed while first in the queue, a must be skipped: the next calls give b, then c, and
    // the third finds nothing left and makes a new component.
    engine::Object::DestroyImmediate(a->gameObject());
    pool.Return(a, false);  // gone: ignored
    EXPECT_EQ(pool.Get().get(), b.get());
    EXPECT_EQ(pool.Get().get(), c.get());
    EXPECT_NE(pool.Get().get(), nullptr) << "an empty queue makes a new one";

    // A pool without a template can be constructed; the failure comes with the first Get that
    // would have to make something.
    ComponentPool<TapZoneParticlesView> withoutTemplate;
    EXPECT_THROW((void)withoutTemplate.Get(), engine::ArgumentNullException);
}

}  // namespace
}  // namespace TapZone
