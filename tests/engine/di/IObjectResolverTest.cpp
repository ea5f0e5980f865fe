/*
 * Checks what a container disposes and what it injects. The disposal tests resolve their services
 * by hand so that they exist, dispose the container and read the order from the shared Journal.
 * Singletons and scoped services go newest first, while instances handed in and transients are
 * left alone. The injection tests use components on game objects and prefab copies, where the
 * point is that injection comes before Awake and happens once.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Journal.h"
#include "engine/core/Exceptions.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/testing/FrameDriver.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;

// Tag type for JournaledDisposable. A separate tag per service gives it its own base class and its
// own prefix in the journal.
struct EngineName {
    static constexpr const char* value = "Engine";
};
struct RadioName {
    static constexpr const char* value = "Radio";
};
// Inherits both the constructor and the Dependencies alias that describes it, so the container can
// supply the Journal without further declarations here.
class Engine : public JournaledDisposable<EngineName> {
public:
    using JournaledDisposable::JournaledDisposable;
};
class Radio : public JournaledDisposable<RadioName> {
public:
    using JournaledDisposable::JournaledDisposable;
};

class Car : public IDisposable {
public:
    using Dependencies = TypeList<std::shared_ptr<Journal>, std::shared_ptr<Engine>>;
    // The Engine is taken but not kept. Asking for it is enough to have it made before the Car,
    // which puts Car.Dispose ahead of Engine.Dispose.
    Car(std::shared_ptr<Journal> journal, std::shared_ptr<Engine>) : journal(std::move(journal)) {}
    void Dispose() override { journal->Write("Car.Dispose"); }
    std::shared_ptr<Journal> journal;
};

// Disposes its own container from inside that container's disposal, as a stage
// that disposes the resolver it was injected with does.
class SelfDisposer : public IDisposable, public IInjectable {
public:
    using Dependencies = TypeList<std::shared_ptr<Journal>>;
    explicit SelfDisposer(std::shared_ptr<Journal> journal) : journal(std::move(journal)) {}
    // The container answers for IObjectResolver with itself, so this is the same container that
    // later calls Dispose on this object.
    void Inject(IObjectResolver& r) override { resolver = r.Resolve<IObjectResolver>(); }
    void Dispose() override {
        journal->Write("SelfDisposer.Dispose");
        // Re-enters the running disposal. Services still waiting are disposed inside this call, so
        // their lines fall between the two written here.
        resolver->Dispose();
        journal->Write("SelfDisposer.Disposed");
    }
    std::shared_ptr<Journal> journal;
    std::shared_ptr<IObjectResolver> resolver;
};

class IPlayer {
public:
    virtual ~IPlayer() = default;
};
// Unrelated to IPlayer, so one Sound is reached through two different base subobjects. The virtual
// destructor makes the type polymorphic, as dynamic_cast back to Sound requires.
class IVolume {
public:
    virtual ~IVolume() = default;
};
struct SoundName {
    static constexpr const char* value = "Sound";
};
class Sound : public JournaledDisposable<SoundName>, public IPlayer, public IVolume {
public:
    using JournaledDisposable::JournaledDisposable;
};

// Has no Dependencies, so it is made with no arguments.
class Faulty : public IDisposable {
public:
    void Dispose() override { throw InvalidOperationException("faulty dispose"); }
};

// A component that records when it is injected and what it saw when it woke.
class Injected : public MonoBehaviour, public IInjectable {
public:
    void Inject(IObjectResolver& resolver) override {
        journal = resolver.Resolve<Journal>();
        journal->Write(gameObject()->name + ".Inject");
        ++injections;
    }
    void Awake() override {
        // A component added straight to an active object wakes before it can be injected, so the
        // journal may still be null and the line is skipped. An Awake line is thus proof that
        // injection came first.
        if (journal) journal->Write(gameObject()->name + ".Awake");
        if (onAwake) onAwake();
    }
    std::shared_ptr<Journal> journal;
    int injections = 0;
    std::function<void()> onAwake;
};

// Not injectable, so the walk over a game object's components has to pass over it.
class Plain : public MonoBehaviour {};

class IObjectResolverTest : public ::testing::Test {
protected:
    FrameDriver driver;
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
};

TEST_F(IObjectResolverTest, DisposesWhatItMadeNewestFirstEachOnceEvenWhenAServiceDisposesItAgain) {
    // A Dispose from inside the disposal disposes the remaining services right
    // there, in the same order; the outer disposal then has nothing left to do.
    ContainerBuilder builder;
    builder.RegisterInstance(journal);
    builder.Register<Engine>(Lifetime::Singleton);
    builder.Register<Car>(Lifetime::Singleton);
    builder.Register<SelfDisposer>(Lifetime::Singleton);
    // Scoped, yet resolved straight from this container, so it is disposed here together with the
    // singletons.
    builder.Register<Radio>(Lifetime::Scoped);
    auto container = builder.Build();

    container->Resolve<Car>();  // makes Engine, then Car
    container->Resolve<SelfDisposer>();
    container->Resolve<Radio>();
    container->Dispose();
    container->Dispose();

    // The creation order is Engine, Car, SelfDisposer, Radio. Radio goes first, then SelfDisposer,
    // whose nested call disposes Car and Engine before it writes its last line. The second outer
    // Dispose adds nothing.
    EXPECT_THAT(journal->lines, ElementsAre("Radio.Dispose", "SelfDisposer.Dispose", "Car.Dispose", "Engine.Dispose",
                                            "SelfDisposer.Disposed"));
    EXPECT_TRUE(container->IsDisposed());
}

TEST_F(IObjectResolverTest, OneSingletonUnderTwoInterfacesIsOneObjectDisposedOnce) {
    ContainerBuilder builder;
    builder.RegisterInstance(journal);
    builder.Register<Sound>(Lifetime::Singleton).As<IPlayer, IVolume>();
    auto container = builder.Build();

    auto player = container->Resolve<IPlayer>();
    auto volume = container->Resolve<IVolume>();
    // The two handles have different interface types, so both are cast back to Sound to compare
    // the object itself.
    EXPECT_EQ(dynamic_cast<Sound*>(player.get()), dynamic_cast<Sound*>(volume.get()));
    container->Dispose();
    EXPECT_THAT(journal->lines, ElementsAre("Sound.Dispose"));
}

TEST_F(IObjectResolverTest, LeavesInstancesFromOutsideAndTransientsToTheirOwners) {
    auto given = std::make_shared<Engine>(journal);
    ContainerBuilder builder;
    builder.RegisterInstance(journal);
    builder.RegisterInstance(given);
    builder.Register<Radio>(Lifetime::Transient);
    auto container = builder.Build();

    auto radio = container->Resolve<Radio>();
    EXPECT_EQ(container->Resolve<Engine>(), given);
    container->Dispose();
    // Engine was handed in and Radio is transient, so neither writes a line although both were
    // resolved from the container.
    EXPECT_TRUE(journal->lines.empty());
}

TEST_F(IObjectResolverTest, AFailingDisposeIsLoggedAndTheOthersAreStillDisposed) {
    driver.logs().ExpectErrors();
    ContainerBuilder builder;
    builder.RegisterInstance(journal);
    builder.Register<Engine>(Lifetime::Singleton);
    builder.Register<Faulty>(Lifetime::Singleton);
    auto container = builder.Build();
    container->Resolve<Engine>();
    // Made after Engine and so disposed before it. The Engine line therefore shows that disposal
    // carries on past the exception.
    container->Resolve<Faulty>();

    container->Dispose();
    EXPECT_THAT(journal->lines, ElementsAre("Engine.Dispose"));
    EXPECT_TRUE(driver.logs().Contains("faulty dispose"));
}

TEST_F(IObjectResolverTest, InjectFillsAnExistingObjectAndEveryComponentOfAGameObject) {
    ContainerBuilder builder;
    builder.RegisterInstance(journal);
    auto container = builder.Build();

    GameObject* root = GameObject::Create("root");
    auto* first = root->AddComponent<Injected>();
    root->AddComponent<Plain>();
    GameObject* child = GameObject::Create("child", root->transform());
    // Inactive on purpose: injection has to reach inactive objects and what lies beneath them.
    child->SetActive(false);
    child->AddComponent<Injected>();
    GameObject::Create("grandchild", child->transform())->AddComponent<Injected>();
    GameObject::Create("second", root->transform())->AddComponent<Injected>();

    container->InjectGameObject(root);
    // The walk is depth first: grandchild, below child, comes before second, which is child's
    // sibling. No Awake lines appear, since a component that woke did so without a journal.
    EXPECT_THAT(journal->lines, ElementsAre("root.Inject", "child.Inject", "grandchild.Inject", "second.Inject"));

    journal->lines.clear();
    // Injecting a single object does not descend to its children, so one line is added.
    container->Inject(static_cast<IInjectable&>(*first));
    EXPECT_THAT(journal->lines, ElementsAre("root.Inject"));
}

TEST_F(IObjectResolverTest, InstantiateInjectsEveryComponentOfTheCopyBeforeItWakes) {
    ContainerBuilder builder;
    builder.RegisterInstance(journal);
    auto container = builder.Build();
    Prefab leaf("Leaf", [](GameObject& root) { root.AddComponent<Injected>(); });
    Prefab tree("Tree", [&](GameObject& root) {
        root.AddComponent<Injected>();
        GameObject::Create("branch", root.transform())->AddComponent<Injected>();
        // A template that instantiates another one while it is built.
        engine::Instantiate(leaf, root.transform());
    });
    GameObject* parent = GameObject::Create("parent");

    Injected* copy = container->Instantiate<Injected>(tree, parent->transform());

    ASSERT_NE(copy, nullptr);
    // The typed call returns the component on the copy's root, which is why its parent is the
    // transform passed in.
    EXPECT_EQ(copy->transform()->parent(), parent->transform());
    // Leaf is completed while Tree's template is still running, so it is injected first. Waking
    // waits until the whole copy is injected and then follows the hierarchy: Tree, branch, Leaf.
    EXPECT_THAT(journal->lines, ElementsAre("Leaf(Clone).Inject", "Tree(Clone).Inject", "branch.Inject",
                                            "Tree(Clone).Awake", "branch.Awake", "Leaf(Clone).Awake"));
}

TEST_F(IObjectResolverTest, ACopyMadeWhileAnotherIsWakingIsInjectedOnceByItsOwnResolver) {
    auto otherJournal = std::make_shared<Journal>();
    ContainerBuilder outerBuilder;
    outerBuilder.RegisterInstance(journal);
    auto outer = outerBuilder.Build();
    ContainerBuilder innerBuilder;
    innerBuilder.RegisterInstance(otherJournal);
    auto inner = innerBuilder.Build();

    Injected* nested = nullptr;
    Prefab leaf("Leaf", [](GameObject& root) { root.AddComponent<Injected>(); });
    Prefab spawner("Spawner", [&](GameObject& root) {
        // The hook is set inside the template because Awake runs before Instantiate returns. It
        // makes the inner copy while the outer call is still in progress.
        root.AddComponent<Injected>()->onAwake = [&] { nested = inner->Instantiate<Injected>(leaf); };
    });

    outer->Instantiate(spawner);

    ASSERT_NE(nested, nullptr);
    // One injection, with the other journal, shows that the outer container did not also claim the
    // copy made during its own Instantiate.
    EXPECT_EQ(nested->injections, 1);
    EXPECT_EQ(nested->journal, otherJournal);
    // The nested copy writes to otherJournal, so this list holds the spawner's lines alone.
    EXPECT_THAT(journal->lines, ElementsAre("Spawner(Clone).Inject", "Spawner(Clone).Awake"));
}

TEST_F(IObjectResolverTest, ASceneObjectResolvesAsANullHandleOnceDestroyed) {
    auto* view = GameObject::Create("view")->AddComponent<Plain>();
    ContainerBuilder builder;
    builder.RegisterInstance(view);
    auto container = builder.Build();

    EXPECT_EQ(container->Resolve<Plain>().get(), view);
    Object::DestroyImmediate(view->gameObject());
    // Resolving still succeeds after the object is destroyed. The handle tests false, and the
    // exception comes when it is dereferenced.
    Ref<Plain> resolved = container->Resolve<Plain>();
    EXPECT_FALSE(resolved);
    EXPECT_THROW(resolved->enabled(), MissingReferenceException);
}

}  // namespace
}  // namespace engine::testing
