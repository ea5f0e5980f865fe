/*
 * Checks when a LifetimeScope builds its container, where its parent and registrations come from,
 * and when it is disposed. A scope builds as it wakes, or earlier if a child needs it as parent,
 * so configure and parentReference have to be set before that. A child scope finds in its parent
 * what it does not register itself. Destroying the scope's object or unloading its scene disposes
 * the container.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "Journal.h"
#include "engine/di/ContainerException.h"
#include "engine/di/LifetimeScope.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/FrameDriver.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;

class TestScope : public LifetimeScope {
public:
    // Lets a test supply its registrations as a function instead of a subclass. Left empty, the
    // scope adds no registrations of its own.
    std::function<void(ContainerBuilder&, LifetimeScope&)> configure;

protected:
    void Configure(ContainerBuilder& builder) override {
        if (configure) configure(builder, *this);
    }
};

class Audio {};
struct GameConfig {
    // Tells two registered configs apart, so a test can see which one was resolved.
    std::string pizza;
};

class Stage : public IInitializable, public IStartable, public ITickable, public IDisposable {
public:
    using Dependencies = TypeList<std::shared_ptr<Journal>>;
    explicit Stage(std::shared_ptr<Journal> journal) : journal(std::move(journal)) {}
    void Initialize() override { journal->Write("Stage.Initialize"); }
    void Start() override { journal->Write("Stage.Start"); }
    void Tick() override { journal->Write("Stage.Tick"); }
    void Dispose() override { journal->Write("Stage.Dispose"); }
    std::shared_ptr<Journal> journal;
};

class Marker : public MonoBehaviour {
public:
    // Dereferences the journal unguarded, so whoever creates a Marker has to assign it before the
    // object wakes.
    void Awake() override { journal->Write(gameObject()->name + ".Awake"); }
    void Start() override { journal->Write(gameObject()->name + ".Start"); }
    std::shared_ptr<Journal> journal;
};

class HintView : public MonoBehaviour, public IInjectable, public IDisposable {
public:
    void Inject(IObjectResolver& resolver) override { journal = resolver.Resolve<Journal>(); }
    // Has no null check, so waking before injection would dereference a null journal. Reaching
    // this line normally is what shows the order is right.
    void Awake() override { journal->Write("HintView.Awake"); }
    void Dispose() override { journal->Write("HintView.Dispose"); }
    std::shared_ptr<Journal> journal;
};

class LifetimeScopeTest : public ::testing::Test {
protected:
    // A scope on a new root object; configured before it wakes.
    TestScope* MakeScope(const std::string& name, std::function<void(ContainerBuilder&, LifetimeScope&)> configure = {},
                         Ref<LifetimeScope> parent = nullptr) {
        GameObject* go = GameObject::Create(name);
        // On an active object AddComponent would wake the scope at once, before configure and the
        // parent are set. Reactivating it below triggers the build with both in place.
        go->SetActive(false);
        auto* scope = go->AddComponent<TestScope>();
        scope->configure = std::move(configure);
        scope->parentReference = parent;
        go->SetActive(true);
        return scope;
    }

    FrameDriver driver;
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
};

TEST_F(LifetimeScopeTest, ASceneScopeInitializesInAwakeStartsInTheStartPhaseAndIsDisposedWithItsScene) {
    SceneManager::RegisterScene("Gameplay", [this](Scene) {
        // Objects made in a scene callback wake after the callback has returned, so configure can
        // be set after AddComponent without deactivating the object.
        auto* scope = GameObject::Create("Scope")->AddComponent<TestScope>();
        scope->configure = [this](ContainerBuilder& builder, LifetimeScope&) {
            builder.RegisterInstance(journal);
            builder.RegisterEntryPoint<Stage>();
        };
        GameObject::Create("Later")->AddComponent<Marker>()->journal = journal;
    });

    SceneManager::LoadScene("Gameplay", LoadSceneMode::Additive);
    // Start is still absent. A scope holds it back for the frame's start phase, while a container
    // built directly runs it within Build.
    EXPECT_THAT(journal->lines, ElementsAre("Stage.Initialize", "Later.Awake"));
    driver.Step();
    // The first frame runs Stage.Start with the behaviours' Start, ahead of the first tick.
    EXPECT_THAT(journal->lines, ElementsAre("Stage.Initialize", "Later.Awake", "Stage.Start", "Later.Start",
                                            "Stage.Tick"));

    journal->lines.clear();
    SceneManager::UnloadSceneAsync("Gameplay");
    driver.Step();
    driver.Step();
    // The unload takes effect while frames are stepped: Stage ticks once more, is then disposed,
    // and the second frame adds no tick.
    EXPECT_THAT(journal->lines, ElementsAre("Stage.Tick", "Stage.Dispose"));
}

TEST_F(LifetimeScopeTest, AQueuedParentAndRegistrationsReachOnlyTheNextScopeBuilt) {
    auto* menu = MakeScope("Menu", [](ContainerBuilder& builder, LifetimeScope&) {
        builder.Register<Audio>(Lifetime::Singleton);
    });
    auto chosen = std::make_shared<GameConfig>(GameConfig{"Robot"});
    auto configureGameplay = [](ContainerBuilder& builder, LifetimeScope&) {
        builder.RegisterInstance(std::make_shared<GameConfig>(GameConfig{"default"}));
    };
    // Passed below as Gameplay's parent reference, so that the queued parent has something to win
    // against.
    TestScope* authored = MakeScope("AuthoredParent");
    {
        // The queued entry lasts as long as the returned handle, so both handles are kept in named
        // variables until the end of the block.
        auto parentOverride = LifetimeScope::EnqueueParent(menu);
        auto extraInstallation =
            LifetimeScope::Enqueue([chosen](ContainerBuilder& builder) { builder.RegisterInstance(chosen); });
        TestScope* gameplay = MakeScope("Gameplay", configureGameplay, authored);
        // Built while both handles are still open, yet it gets neither the parent nor the extra
        // registration, because Gameplay has used them up.
        TestScope* another = MakeScope("Another", configureGameplay);

        EXPECT_EQ(gameplay->Parent(), menu) << "a queued parent wins over the scene's parent reference";
        EXPECT_EQ(gameplay->Container()->Resolve<Audio>(), menu->Container()->Resolve<Audio>());
        EXPECT_EQ(gameplay->Container()->Resolve<GameConfig>()->pizza, "Robot") << "queued registrations win";
        EXPECT_EQ(another->Parent(), nullptr);
        EXPECT_EQ(another->Container()->Resolve<GameConfig>()->pizza, "default");
        // Audio is registered in Menu alone, and Another has no parent through which to find it.
        EXPECT_THROW(another->Container()->Resolve<Audio>(), ContainerException);
    }
    {
        // The handle closes at the end of this block with no scope built, which withdraws the
        // entry. The next scope therefore has no parent.
        auto closedBeforeAnyScope = LifetimeScope::EnqueueParent(menu);
    }
    EXPECT_EQ(MakeScope("Later")->Parent(), nullptr);
}

TEST_F(LifetimeScopeTest, AParentReferenceIsBuiltFirstAndEachScopeResolvesItself) {
    TestScope* child = nullptr;
    TestScope* parent = nullptr;
    SceneManager::RegisterScene("Nested", [&](Scene) {
        // The child comes first in the hierarchy, so it wakes before its parent.
        child = GameObject::Create("Child")->AddComponent<TestScope>();
        parent = GameObject::Create("Parent")->AddComponent<TestScope>();
        parent->configure = [](ContainerBuilder& builder, LifetimeScope&) {
            builder.Register<Audio>(Lifetime::Singleton);
        };
        // The child wakes first and has to get its parent built on demand; otherwise there would
        // be no parent container to take Audio from.
        child->parentReference = parent;
    });
    SceneManager::LoadScene("Nested", LoadSceneMode::Additive);

    ASSERT_EQ(child->Parent(), parent);
    auto childContainer = child->Container();
    EXPECT_EQ(childContainer->Resolve<Audio>(), parent->Container()->Resolve<Audio>());
    // Both scopes are resolvable as LifetimeScope, and the nearest one answers: the child's own
    // registration hides the parent's.
    EXPECT_EQ(childContainer->Resolve<LifetimeScope>().get(), child);
    EXPECT_EQ(parent->Container()->Resolve<LifetimeScope>().get(), parent);
    EXPECT_EQ(childContainer->Resolve<IObjectResolver>()->Resolve<LifetimeScope>().get(), child);
}

TEST_F(LifetimeScopeTest, AComponentInANewPrefabIsMadeOncePerScopeUnderItsTransformAndInjectedBeforeItWakes) {
    Prefab hintTemplate("Hint", [](GameObject& root) { root.AddComponent<HintView>(); });
    TestScope* root = MakeScope("Root", [&](ContainerBuilder& builder, LifetimeScope& scope) {
        builder.RegisterInstance(journal);
        // The scope here is Root, so the transform passed is Root's, even when Child resolves
        // through this inherited registration.
        builder.RegisterComponentInNewPrefab<HintView>(hintTemplate, Lifetime::Scoped).UnderTransform(scope.transform());
    });
    TestScope* child = MakeScope("Child", {}, root);

    Ref<HintView> inRoot = root->Container()->Resolve<HintView>();
    Ref<HintView> inChild = child->Container()->Resolve<HintView>();
    ASSERT_TRUE(inRoot);
    ASSERT_TRUE(inChild);
    EXPECT_EQ(root->Container()->Resolve<HintView>(), inRoot);
    EXPECT_NE(inChild, inRoot);
    EXPECT_EQ(inRoot->transform()->parent(), root->transform());
    // Three resolves made two copies: one for Root, reused by its second resolve, and one for
    // Child.
    EXPECT_THAT(journal->lines, ElementsAre("HintView.Awake", "HintView.Awake"));

    journal->lines.clear();
    // Child disposes the copy it made. Root's copy writes no line, which shows that a scoped
    // object belongs to the scope that resolved it.
    Object::DestroyImmediate(child->gameObject());
    EXPECT_THAT(journal->lines, ElementsAre("HintView.Dispose")) << "the child disposes only its own copy";
    EXPECT_TRUE(inChild) << "the copy belongs to its scene, not to the container";
}

TEST_F(LifetimeScopeTest, ADestroyedParentIsAContainerError) {
    Ref<LifetimeScope> gone(MakeScope("Parent"));
    Object::DestroyImmediate(gone->gameObject());
    GameObject* go = GameObject::Create("Orphan");
    // Stays inactive so that waking does not build the scope, and the test can call Build itself
    // and catch the error.
    go->SetActive(false);
    auto* orphan = go->AddComponent<TestScope>();
    orphan->parentReference = gone;

    // A reference to a destroyed parent is not treated like having no parent: Build throws instead
    // of making a root scope, and the scope remains unbuilt.
    EXPECT_THROW(orphan->Build(), ContainerException);
    EXPECT_FALSE(orphan->IsBuilt());
}

}  // namespace
}  // namespace engine::testing
