/*
 * Loads and unloads scenes and checks the order of callbacks, the frame in which an operation
 * completes and which objects survive. A scene is registered as a builder callback that creates
 * its objects when the scene is loaded, and Recorder components write what happens to them into
 * the fixture's log. LoadScene takes effect before it returns, so tests look objects up right
 * after it. The asynchronous calls need driver.Step() to run a frame before their effect shows.
 * Tests that care about one phase clear the log first, so that callbacks of the load do not mix
 * in.
 */
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include "Recorder.h"
#include "engine/async/CancellationToken.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/FrameDriver.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;

class Scenes : public ::testing::Test {
protected:
    CallLog log;  // outlives the driver, whose reset still writes to it
    FrameDriver driver;

    // Creates nothing yet: the builder runs at load time, after this function has returned, so it
    // captures the name by copy. It writes through this fixture, so it must run while the fixture
    // is alive.
    void RegisterTwoObjectScene(const std::string& name) {
        SceneManager::RegisterScene(name, [this, name](Scene) {
            auto* first = GameObject::Create(name + "-first")->AddComponent<Recorder>(&log, name + "-first");
            // The first Awake can already find the second object's component.
            first->onAwake = [this, name] {
                // Recorder logs the callback before it runs this hook, so the entry lands between
                // the first object's Awake and its OnEnable. "second-missing" would mean that
                // Awake ran before the builder was through.
                log.push_back(GameObject::Find(name + "-second") ? "second-found" : "second-missing");
            };
            GameObject::Create(name + "-second")->AddComponent<Recorder>(&log, name + "-second");
        });
    }
};

TEST_F(Scenes, LoadFinishesInTheNextFrameAfterEveryObjectWasCreated) {
    RegisterTwoObjectScene("Menu");
    auto operation = SceneManager::LoadSceneAsync("Menu", LoadSceneMode::Additive);
    // Stays -1 if the completion handler is not called, which the check for frame 1 below would
    // catch.
    int doneInFrame = -1;
    operation->completed.Add([&](AsyncOperation&) { doneInFrame = driver.frame(); });
    EXPECT_FALSE(operation->isDone());
    // An empty log shows that no object has been woken before the frame runs.
    EXPECT_TRUE(log.empty());
    driver.Step();
    EXPECT_TRUE(operation->isDone());
    EXPECT_EQ(doneInFrame, 1);
    // The match is exact, so a repeated or extra callback fails too. Awake and OnEnable come as a
    // pair for each object; Start, Update and LateUpdate each run for both objects before the next
    // phase begins.
    EXPECT_THAT(log, ElementsAre("Menu-first.Awake", "second-found", "Menu-first.OnEnable", "Menu-second.Awake",
                                 "Menu-second.OnEnable", "Menu-first.Start", "Menu-second.Start",
                                 "Menu-first.Update", "Menu-second.Update", "Menu-first.LateUpdate",
                                 "Menu-second.LateUpdate"));
    Scene menu = SceneManager::GetSceneByName("Menu");
    ASSERT_TRUE(menu.isLoaded());
    auto roots = menu.GetRootGameObjects();
    ASSERT_EQ(roots.size(), 2u);
    EXPECT_EQ(roots[0]->name, "Menu-first");
    EXPECT_EQ(roots[1]->name, "Menu-second");
}

TEST_F(Scenes, UnloadDestroysTheSceneAtTheEndOfTheFrameAndCancelsDestroyTokens) {
    RegisterTwoObjectScene("Game");
    SceneManager::LoadScene("Game", LoadSceneMode::Additive);
    // A Ref turns false once its object is destroyed, so it can still be tested after the unload,
    // when a raw pointer would dangle.
    Ref<GameObject> first(GameObject::Find("Game-first"));
    // The token is taken while the component is alive; it stays usable after the component is
    // gone.
    CancellationToken token = first->GetComponent<Recorder>()->GetCancellationTokenOnDestroy();
    log.clear();
    auto operation = SceneManager::UnloadSceneAsync("Game");
    driver.Step();
    EXPECT_FALSE(first);
    EXPECT_TRUE(token.IsCancellationRequested());
    EXPECT_FALSE(operation->isDone()) << "completes in the frame after the unload";
    // The frame may log other callbacks as well, so this asks just for these four, in any order.
    // The next test pins the order.
    EXPECT_THAT(log, ::testing::IsSupersetOf({"Game-first.OnDisable", "Game-first.OnDestroy",
                                              "Game-second.OnDisable", "Game-second.OnDestroy"}));
    driver.Step();
    EXPECT_TRUE(operation->isDone());
    EXPECT_FALSE(SceneManager::GetSceneByName("Game").IsValid());
}

// What going out sets off (a drag's end) still finds every object of the scene.
TEST_F(Scenes, AnUnloadTellsEveryBehaviourOfTheSceneItGoesOutBeforeAnyIsDestroyed) {
    RegisterTwoObjectScene("Game");
    SceneManager::LoadScene("Game", LoadSceneMode::Additive);
    log.clear();
    SceneManager::UnloadSceneAsync("Game");
    driver.Step();
    // Keeps the callbacks whose name begins with "On" and drops Start, Update and LateUpdate. The
    // OnEnable entries of the load went with log.clear().
    std::vector<std::string> ends;
    for (const std::string& entry : log)
        if (entry.find(".On") != std::string::npos) ends.push_back(entry);
    EXPECT_THAT(ends, ElementsAre("Game-first.OnDisable", "Game-second.OnDisable", "Game-first.OnDestroy",
                                  "Game-second.OnDestroy"));
}

TEST_F(Scenes, AdditiveLoadKeepsTheActiveSceneAndNewObjectsGoThere) {
    SceneManager::RegisterScene("Services", [](Scene) { GameObject::Create("services"); });
    SceneManager::RegisterScene("Menu", [](Scene) { GameObject::Create("menu"); });
    SceneManager::LoadScene("Services");
    SceneManager::LoadScene("Menu", LoadSceneMode::Additive);
    // The additive load leaves "Services" active; the switch takes an explicit SetActiveScene,
    // after which "late", created outside any builder, belongs to "Menu".
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Services");
    ASSERT_TRUE(SceneManager::SetActiveScene(SceneManager::GetSceneByName("Menu")));
    EXPECT_EQ(GameObject::Create("late")->scene().name(), "Menu");
}

TEST_F(Scenes, SingleLoadReplacesLoadedScenesButNotDontDestroyOnLoadObjects) {
    SceneManager::RegisterScene("A", [](Scene) { GameObject::Create("a"); });
    SceneManager::RegisterScene("B", [](Scene) { GameObject::Create("b"); });
    SceneManager::LoadScene("A");
    // Created while "A" is the active scene, so it would go with "A" if the next line did not move
    // it out.
    GameObject* keeper = GameObject::Create("keeper");
    Object::DontDestroyOnLoad(keeper);
    Ref<GameObject> a(GameObject::Find("a"));
    SceneManager::LoadScene("B");
    // No Step is needed here: "a" is already gone when LoadScene returns.
    EXPECT_FALSE(a);
    ASSERT_NE(GameObject::Find("keeper"), nullptr);
    EXPECT_EQ(keeper->scene().name(), "DontDestroyOnLoad");
    EXPECT_FALSE(SceneManager::GetSceneByName("A").IsValid());
}

TEST_F(Scenes, FindObjectOfTypeWalksScenesInLoadOrderDepthFirst) {
    SceneManager::RegisterScene("One", [this](Scene) {
        GameObject* root = GameObject::Create("root1");
        // "deep" is a child of root1 and comes before the root object root2 in the result; a walk
        // level by level would give root2 first.
        GameObject::Create("deep", root->transform())->AddComponent<Recorder>(&log, "deep");
        GameObject::Create("root2")->AddComponent<Recorder>(&log, "root2");
    });
    SceneManager::RegisterScene("Two", [this](Scene) { GameObject::Create("two")->AddComponent<Recorder>(&log, "two"); });
    SceneManager::LoadScene("One");
    SceneManager::LoadScene("Two", LoadSceneMode::Additive);
    auto all = Object::FindObjectsOfType<Recorder>();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0]->gameObject()->name, "deep");
    EXPECT_EQ(all[1]->gameObject()->name, "root2");
    EXPECT_EQ(all[2]->gameObject()->name, "two");
    EXPECT_EQ(Object::FindObjectOfType<Recorder>(), all[0]);
}

TEST_F(Scenes, LoadingAnUnknownSceneFailsAtOnce) {
    // The call itself throws, so no operation is handed back and no frame has to run.
    EXPECT_THROW(SceneManager::LoadSceneAsync("Nowhere"), ArgumentException);
}

}  // namespace
}  // namespace engine::testing
