/*
 * Pins down the order in which behaviours receive their callbacks, from waking through the frame
 * steps to destruction. Recorder components append "label.Callback" entries to a shared log, and
 * tests compare that log after stepping the driver. Waking happens at once when an active object
 * gets a component, Start waits for the next frame, and Destroy takes effect at the end of the
 * frame. Many tests clear the log after a warm-up frame so that Start entries do not mix with the
 * steady order.
 */
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include "Recorder.h"
#include "engine/async/CancellationToken.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/FrameDriver.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;

class Lifecycle : public ::testing::Test {
protected:
    CallLog log;  // outlives the driver, whose reset still writes to it
    FrameDriver driver;

    // On an active object the Awake and OnEnable entries are already in the log when this returns,
    // so a hook set on the result is too late for them.
    Recorder* Make(const std::string& label, Transform* parent = nullptr) {
        GameObject* go = GameObject::Create(label, parent);
        return go->AddComponent<Recorder>(&log, label);
    }
};

TEST_F(Lifecycle, AwakeAndOnEnableRunInsideAddComponentAndStartBeforeTheFirstUpdate) {
    Make("a");
    EXPECT_THAT(log, ElementsAre("a.Awake", "a.OnEnable"));
    driver.Step();
    EXPECT_THAT(log, ElementsAre("a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"));
}

TEST_F(Lifecycle, ComponentAddedDuringUpdateStartsBeforeItsFirstUpdateInTheNextFrame) {
    Recorder* a = Make("a");
    a->onUpdate = [&] {
        // The guard keeps the second frame's Update from creating another "b".
        if (!GameObject::Find("b")) Make("b");
    };
    driver.Step();
    log.clear();
    driver.Step();
    EXPECT_THAT(log, ElementsAre("b.Start", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"));
}

TEST_F(Lifecycle, UpdatesRunInCreationOrder) {
    Make("first");
    Make("second");
    Make("third");
    driver.Step();
    log.clear();
    driver.Step();
    // Every Update of the frame finishes before the first LateUpdate begins.
    EXPECT_THAT(log, ElementsAre("first.Update", "second.Update", "third.Update", "first.LateUpdate",
                                 "second.LateUpdate", "third.LateUpdate"));
}

TEST_F(Lifecycle, ABehaviourStartedLaterStillUpdatesInCreationOrderAndOneDestroyedMeanwhileIsSkipped) {
    GameObject* asleep = GameObject::Create("asleep");
    // Switched off before the component is added, so "early" is created first but wakes and starts
    // last. Its place in the order must still come from its creation.
    asleep->SetActive(false);
    asleep->AddComponent<Recorder>(&log, "early");
    Recorder* middle = Make("middle");
    Recorder* late = Make("late");
    driver.Step();
    asleep->SetActive(true);
    driver.Step();
    log.clear();
    driver.Step();
    EXPECT_THAT(log, ElementsAre("early.Update", "middle.Update", "late.Update", "early.LateUpdate",
                                 "middle.LateUpdate", "late.LateUpdate"));

    // "late" comes after "middle" in the order, so it is destroyed in the same frame before its
    // turn. The loop must skip it and still go on to the LateUpdate calls.
    middle->onUpdate = [&] { Object::DestroyImmediate(late); };
    log.clear();
    driver.Step();
    EXPECT_THAT(log, ::testing::Not(::testing::Contains("late.Update")));
    EXPECT_THAT(log, ::testing::Contains("early.LateUpdate"));
}

// Only LateUpdate of its own: the runtime stops calling its empty Update.
class LateOnly : public MonoBehaviour {
public:
    // Filled in after AddComponent returns, which is early enough because nothing reads it until
    // the first LateUpdate.
    CallLog* log = nullptr;
    void LateUpdate() override { log->push_back(gameObject()->name + ".LateUpdate"); }
};

TEST_F(Lifecycle, ABehaviourWithoutAStepOfItsOwnKeepsTheOthersInOrderAndCanStillBeDestroyed) {
    Make("first");
    GameObject* lateOnly = GameObject::Create("lateOnly");
    lateOnly->AddComponent<LateOnly>()->log = &log;
    GameObject* plain = GameObject::Create("plain");
    plain->AddComponent<MonoBehaviour>();
    Make("last");
    // Several frames pass so that the runtime has met the empty steps and stopped calling them
    // before the order is checked.
    for (int frame = 0; frame < 3; ++frame) driver.Step();
    log.clear();
    driver.Step();
    EXPECT_THAT(log, ElementsAre("first.Update", "last.Update", "first.LateUpdate", "lateOnly.LateUpdate",
                                 "last.LateUpdate"));

    // Both objects have already dropped out of some step lists; removing them now must not disturb
    // the entries that remain or the one added next.
    Object::DestroyImmediate(plain);
    Object::DestroyImmediate(lateOnly);
    Make("after");
    log.clear();
    driver.Step();
    // The first frame after "after" was made contains its Start, so its entries are discarded.
    log.clear();
    driver.Step();
    EXPECT_THAT(log, ElementsAre("first.Update", "last.Update", "after.Update", "first.LateUpdate", "last.LateUpdate",
                                 "after.LateUpdate"));
}

TEST_F(Lifecycle, DestroyedHandleReadsAsNullOnlyAfterTheEndOfTheFrame) {
    Recorder* r = Make("victim");
    Ref<GameObject> handle(r->gameObject());
    Ref<Recorder> component(r);
    Object::Destroy(r->gameObject());
    EXPECT_TRUE(handle) << "still alive until the end of the frame";
    EXPECT_EQ(handle->name, "victim");
    driver.Step();
    EXPECT_FALSE(handle);
    EXPECT_FALSE(component);
    EXPECT_TRUE(handle.IsDestroyed());
    EXPECT_THROW((void)handle->name, MissingReferenceException);
    try {
        (void)handle->name;
    } catch (const MissingReferenceException& e) {
        // The message names the destroyed object, so the handle's error must still know the name
        // once the object is gone.
        EXPECT_THAT(e.what(), ::testing::HasSubstr("victim"));
    }
    EXPECT_THAT(log, ::testing::Contains("victim.OnDisable"));
    EXPECT_THAT(log, ::testing::Contains("victim.OnDestroy"));
}

TEST_F(Lifecycle, OnDestroyRunsOnlyForComponentsThatWoke) {
    GameObject* go = GameObject::Create("sleeper");
    go->SetActive(false);
    go->AddComponent<Recorder>(&log, "sleeper");
    Object::Destroy(go);
    driver.Step();
    EXPECT_TRUE(log.empty()) << "an object never activated gets neither Awake nor OnDestroy";
}

TEST_F(Lifecycle, ActivationWakesOnceAndTogglesEnableCallbacks) {
    GameObject* parent = GameObject::Create("parent");
    parent->SetActive(false);
    // The child's own flag is on, but its parent is inactive, so nothing wakes yet.
    Make("child", parent->transform());
    EXPECT_TRUE(log.empty());
    parent->SetActive(true);
    parent->SetActive(false);
    parent->SetActive(true);
    EXPECT_THAT(log, ElementsAre("child.Awake", "child.OnEnable", "child.OnDisable", "child.OnEnable"));
}

TEST_F(Lifecycle, DisabledBehaviourWakesButGetsNeitherOnEnableNorUpdate) {
    GameObject* go = GameObject::Create("go");
    go->SetActive(false);
    auto* r = go->AddComponent<Recorder>(&log, "r");
    r->SetEnabled(false);
    go->SetActive(true);
    driver.Step();
    // Start is held back along with Update; it runs in the first frame after the behaviour is
    // enabled.
    EXPECT_THAT(log, ElementsAre("r.Awake"));
    r->SetEnabled(true);
    driver.Step();
    EXPECT_THAT(log, ElementsAre("r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.LateUpdate"));
}

TEST_F(Lifecycle, DestroyTokenIsCancelledAfterOnDestroy) {
    Recorder* r = Make("owner");
    CancellationToken token = r->GetCancellationTokenOnDestroy();
    // Starts as true so that the test also fails if the OnDestroy hook never runs.
    bool cancelledDuringOnDestroy = true;
    r->onDestroy = [&] { cancelledDuringOnDestroy = token.IsCancellationRequested(); };
    Object::Destroy(r);
    EXPECT_FALSE(token.IsCancellationRequested());
    driver.Step();
    EXPECT_FALSE(cancelledDuringOnDestroy);
    // The token is held separately from its owner and can still be asked after the component is
    // destroyed.
    EXPECT_TRUE(token.IsCancellationRequested());
}

TEST_F(Lifecycle, DestroyingAComponentLeavesItsObject) {
    Recorder* r = Make("host");
    GameObject* go = r->gameObject();
    Ref<GameObject> handle(go);
    Object::Destroy(r);
    driver.Step();
    EXPECT_TRUE(handle);
    // The object pointer was fetched before the destruction, since the component must not be used
    // after the step.
    EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
}

TEST_F(Lifecycle, FocusReachesEveryLiveBehaviour) {
    Make("a");
    GameObject* off = GameObject::Create("off");
    off->AddComponent<Recorder>(&log, "off");
    off->SetActive(false);
    log.clear();
    Application::SetFocus(false);
    // The call arrives at once, without a frame step, and the inactive object gets nothing.
    EXPECT_THAT(log, ElementsAre("a.Focus0"));
}

TEST_F(Lifecycle, TemplateHierarchyIsBuiltBeforeAnyOfItWakes) {
    int childrenSeenInAwake = -1;
    Prefab prefab("Box", [&](GameObject& root) {
        auto* r = root.AddComponent<Recorder>(&log, "root");
        // The hook is set after AddComponent and still catches Awake, because the template stays
        // asleep while it is being built. The transform is copied into the hook, which runs after
        // the builder's own variables are gone.
        r->onAwake = [&, t = root.transform()] { childrenSeenInAwake = t->childCount(); };
        GameObject::Create("lid", root.transform())->AddComponent<Recorder>(&log, "lid");
    });
    GameObject* copy = Instantiate(prefab);
    EXPECT_EQ(copy->name, "Box(Clone)");
    // The root wakes first, yet it already sees the lid that was added after it.
    EXPECT_EQ(childrenSeenInAwake, 1);
    EXPECT_THAT(log, ElementsAre("root.Awake", "root.OnEnable", "lid.Awake", "lid.OnEnable"));
    GameObject* second = Instantiate(prefab);
    EXPECT_NE(second, copy);
    // The builder runs afresh for the second copy, which gets one lid of its own.
    EXPECT_EQ(second->transform()->childCount(), 1);
}

TEST_F(Lifecycle, TemplateWithPositionWakesInPlace) {
    Vector3 seen;
    Prefab prefab("Dot", [&](GameObject& root) {
        auto* r = root.AddComponent<Recorder>(&log, "dot");
        r->onAwake = [&, t = root.transform()] { seen = t->position(); };
    });
    // The position is applied before Awake, so the hook reads (1, 2, 3) and not the origin.
    Instantiate(prefab, Vector3(1, 2, 3), Quaternion::identity);
    EXPECT_EQ(seen, Vector3(1, 2, 3));
}

}  // namespace
}  // namespace engine::testing
