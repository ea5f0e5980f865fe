/*
 * Follows one singleton component through creation on demand, waking, scene loads and destruction.
 * Instance either finds an existing component or makes one, and the first to wake becomes the kept
 * one. The hooks run once per type, not per object, so static counters in TouchTracker record
 * them. That state outlives a single test, which is why the fixture clears it on both sides.
 */
#include "utility-library/Reusable/SceneSingleton.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/FrameDriver.h"

namespace Game::Touch {

// Counts its hooks, for every instance together.
class TouchTracker : public OstrelCore::Utils::Reusable::SceneSingleton<TouchTracker> {
public:
    static inline int awakened = 0;
    static inline int started = 0;
    static inline int destroyed = 0;

protected:
    void OnAwakened() override { ++awakened; }
    void OnStarted() override { ++started; }
    void OnDestroyed() override { ++destroyed; }
};

}  // namespace Game::Touch

namespace OstrelCore::Utils::Reusable {
namespace {

using Game::Touch::TouchTracker;

// The driver is a member, so it is built before the constructor body and destroyed after the
// destructor body; both resets therefore run while it is alive.
struct SingletonFixture {
    SingletonFixture() {
        SceneSingletonStatics::ResetForTests();
        TouchTracker::awakened = TouchTracker::started = TouchTracker::destroyed = 0;
        // Contains an object but no tracker, so a tracker found after loading it was carried over.
        engine::SceneManager::RegisterScene("Other", [](engine::Scene) { engine::GameObject::Create("Floor"); });
    }
    ~SingletonFixture() { SceneSingletonStatics::ResetForTests(); }
    engine::testing::FrameDriver driver;
};

TEST(SceneSingleton, InstanceWithNoneInAnySceneCreatesExactlyOneNamedObject) {
    SingletonFixture f;
    TouchTracker* tracker = TouchTracker::Instance();
    ASSERT_NE(tracker, nullptr);
    EXPECT_EQ(tracker->gameObject()->name, "__TouchTracker (Singleton)");
    // Waking happens inside the Instance call, whereas the start hook needs the frame stepped
    // below.
    EXPECT_EQ(TouchTracker::awakened, 1);
    EXPECT_TRUE(TouchTracker::IsAwakened());
    EXPECT_EQ(TouchTracker::Instance(), tracker);
    EXPECT_EQ(engine::Object::FindObjectsOfType<TouchTracker>().size(), 1u);
    f.driver.Step();
    EXPECT_EQ(TouchTracker::started, 1);
}

TEST(SceneSingleton, TheFirstToWakeIsKeptAcrossSceneLoadsAndALaterOneLosesOnlyItsComponent) {
    SingletonFixture f;
    // Filled in by the scene builder, so it is valid only once the load has run.
    engine::GameObject* second = nullptr;
    engine::SceneManager::RegisterScene("Kitchen", [&](engine::Scene) {
        engine::GameObject::Create("First")->AddComponent<TouchTracker>();
        second = engine::GameObject::Create("Second");
        second->AddComponent<TouchTracker>();
    });
    engine::SceneManager::LoadScene("Kitchen");
    f.driver.Step();
    ASSERT_EQ(TouchTracker::Instance()->gameObject()->name, "First");
    // The later object itself stays; had it been destroyed as well, this query would have nothing
    // to ask.
    EXPECT_EQ(second->GetComponent<TouchTracker>(), nullptr);
    // The duplicate ran neither hook: both counters stand at 1 although two trackers were added.
    EXPECT_EQ(TouchTracker::awakened, 1);
    EXPECT_EQ(TouchTracker::started, 1);

    engine::SceneManager::LoadScene("Other");
    f.driver.Step();
    ASSERT_NE(TouchTracker::Instance(), nullptr);
    EXPECT_EQ(TouchTracker::Instance()->gameObject()->name, "First");
    EXPECT_EQ(TouchTracker::destroyed, 0);
}

TEST(SceneSingleton, AnInstanceFoundBeforeItWakesRunsItsHookButIsNotKeptAcrossSceneLoads) {
    SingletonFixture f;
    engine::SceneManager::RegisterScene("Kitchen", [&](engine::Scene) {
        engine::GameObject::Create("Early")->AddComponent<TouchTracker>();
        // Asked while the scene is still being built, so Instance returns a component that has not
        // run its awake hook.
        EXPECT_EQ(TouchTracker::Instance()->gameObject()->name, "Early");  // found before it woke
        EXPECT_EQ(TouchTracker::awakened, 0);
    });
    engine::SceneManager::LoadScene("Kitchen");
    // No frame has been stepped: the load wakes its objects before it returns.
    EXPECT_EQ(TouchTracker::awakened, 1);

    engine::SceneManager::LoadScene("Other");
    f.driver.Step();
    // Being found early cost it the protection that the first to wake gets in the test above, so
    // the next load destroys it.
    EXPECT_EQ(TouchTracker::destroyed, 1);
    EXPECT_TRUE(TouchTracker::IsDestroyed());
}

TEST(SceneSingleton, AfterTheInstanceIsDestroyedInstanceGivesNoneAndMakesNoNewOne) {
    SingletonFixture f;
    // Instance creates the tracker here first, which is where the single awakened count comes
    // from.
    engine::Object::Destroy(TouchTracker::Instance()->gameObject());
    f.driver.Step();
    EXPECT_EQ(TouchTracker::destroyed, 1);
    // A request after destruction yields null instead of creating a replacement, as the empty
    // search below confirms.
    EXPECT_EQ(TouchTracker::Instance(), nullptr);
    EXPECT_TRUE(engine::Object::FindObjectsOfType<TouchTracker>(true).empty());

    // A later one that wakes is remembered and kept, but the once-per-type hooks do not run again.
    auto* late = engine::GameObject::Create("Late")->AddComponent<TouchTracker>();
    f.driver.Step();
    EXPECT_EQ(TouchTracker::Instance(), late);
    EXPECT_EQ(TouchTracker::awakened, 1);
    EXPECT_EQ(TouchTracker::started, 1);
}

}  // namespace
}  // namespace OstrelCore::Utils::Reusable
