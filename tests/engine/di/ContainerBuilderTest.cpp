/*
 * Checks the dependency injection container from registration to disposal. A ContainerBuilder
 * collects registrations, Build turns them into a container once, and Resolve creates or finds
 * objects by type, filling constructor arguments from each class's Dependencies list. A builder
 * given a parent makes a child container, which looks among its own registrations before its
 * parent's. The small classes at the top each stand for one shape of service, and the tests tell
 * objects apart by pointer or by the text of Greet.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/core/TypeRegistry.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/di/ContainerException.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/FrameDriver.h"

namespace engine::testing {
namespace {

// The returned text shows which implementation a container chose, without any cast.
class IGreeter {
public:
    virtual ~IGreeter() = default;
    virtual std::string Greet() const = 0;
};
class English : public IGreeter {
public:
    std::string Greet() const override { return "hello"; }
};
class French : public IGreeter {
public:
    std::string Greet() const override { return "bonjour"; }
};

// Takes its greeter through its constructor.
class Greeting {
public:
    using Dependencies = TypeList<std::shared_ptr<IGreeter>>;
    // The container passes arguments in the order of the Dependencies list, so that list has to
    // match this constructor.
    explicit Greeting(std::shared_ptr<IGreeter> greeter) : greeter(std::move(greeter)) {}
    std::shared_ptr<IGreeter> greeter;
};

// Has no content, since the tests only compare whether two resolved pointers are the same.
class Counted {};

struct PoolSettings {
    int maxSize = 0;
};
// Mixes the two sources of arguments: the greeter and the settings can be resolved, while the int
// has to come from WithParameter.
class Pool {
public:
    using Dependencies = TypeList<std::shared_ptr<IGreeter>, int, std::shared_ptr<PoolSettings>>;
    Pool(std::shared_ptr<IGreeter> greeter, int initialSize, std::shared_ptr<PoolSettings> settings)
        : greeter(std::move(greeter)), initialSize(initialSize), settings(std::move(settings)) {}
    std::shared_ptr<IGreeter> greeter;
    int initialSize;
    std::shared_ptr<PoolSettings> settings;
};

class IHintsService {
public:
    virtual ~IHintsService() = default;
};
// Interfaces names only IHintsService. AsImplementedInterfaces exposes ITickable and IDisposable
// as well, without their being listed.
class HintsService : public IHintsService, public ITickable, public IDisposable {
public:
    using Interfaces = TypeList<IHintsService>;
    void Tick() override {}
    void Dispose() override {}
};

// Field injection after construction.
class Model : public IInjectable {
public:
    // Called by the container after construction, with itself as the resolver, so both fields are
    // null until then.
    void Inject(IObjectResolver& resolver) override {
        greeter = resolver.Resolve<IGreeter>();
        // Keeps a handle to the container that owns this object, which would be an ownership cycle
        // if the handle kept the container alive.
        self = resolver.Resolve<IObjectResolver>();
    }
    std::shared_ptr<IGreeter> greeter;
    std::shared_ptr<IObjectResolver> self;
};

// Needed by Needy and left unregistered in the cases about missing registrations.
class Missing {};
class Needy {
public:
    using Dependencies = TypeList<std::shared_ptr<Missing>>;
    explicit Needy(std::shared_ptr<Missing>) {}
};
// Declared ahead because Egg and Chicken name each other in their Dependencies, which makes the
// cycle the error tests need.
class Chicken;
class Egg {
public:
    using Dependencies = TypeList<std::shared_ptr<Chicken>>;
    explicit Egg(std::shared_ptr<Chicken>) {}
};
class Chicken {
public:
    using Dependencies = TypeList<std::shared_ptr<Egg>>;
    explicit Chicken(std::shared_ptr<Egg>) {}
};

// A scene component that is also a greeter. The scene owns it, so it cannot be handed out as a
// shared_ptr to the interface.
class GreeterView : public MonoBehaviour, public IGreeter {
public:
    std::string Greet() const override { return "view"; }
};

}  // namespace
}  // namespace engine::testing

// Gives these types the short names that the expected error messages use. Pool and IGreeter have
// no entry and appear there with their full C++ names. The macro is used at global scope, hence
// the namespaces closed before it and reopened after.
ENGINE_TYPE(engine::testing::Needy, "PizzaGame.Tests", "Needy")
ENGINE_TYPE(engine::testing::Missing, "PizzaGame.Tests", "Missing")
ENGINE_TYPE(engine::testing::Egg, "PizzaGame.Tests", "Egg")
ENGINE_TYPE(engine::testing::Chicken, "PizzaGame.Tests", "Chicken")

namespace engine::testing {
namespace {

class ContainerBuilderTest : public ::testing::Test {
protected:
    FrameDriver driver;
};

TEST_F(ContainerBuilderTest, LastRegistrationWinsAndAChildPrefersItsOwnOverItsParents) {
    ContainerBuilder rootBuilder;
    rootBuilder.Register<English>(Lifetime::Singleton).As<IGreeter>();
    // A second registration of the same interface is no error; the later one answers, so the root
    // greets in French.
    rootBuilder.Register<French>(Lifetime::Singleton).As<IGreeter>();
    rootBuilder.Register<Counted>(Lifetime::Singleton);
    auto root = rootBuilder.Build();

    ContainerBuilder childBuilder(root);
    childBuilder.Register<English>(Lifetime::Singleton).As<IGreeter>();
    auto child = childBuilder.Build();

    EXPECT_EQ(root->Resolve<IGreeter>()->Greet(), "bonjour");
    EXPECT_EQ(child->Resolve<IGreeter>()->Greet(), "hello");
    EXPECT_EQ(child->Resolve<Counted>(), root->Resolve<Counted>()) << "a child resolves its parent's registrations";
}

// One lifetime with the pointer comparisons expected of it: two resolves in one container, and
// resolves in different containers.
struct LifetimeCase {
    Lifetime lifetime;
    bool sameWithinAContainer;
    bool sameInParentAndChild;
};

class LifetimeSharing : public ContainerBuilderTest, public ::testing::WithParamInterface<LifetimeCase> {};

TEST_P(LifetimeSharing, DecidesWhichContainersShareOneObject) {
    const LifetimeCase& c = GetParam();
    ContainerBuilder rootBuilder;
    rootBuilder.Register<Counted>(c.lifetime);
    auto root = rootBuilder.Build();
    ContainerBuilder firstBuilder(root), secondBuilder(root);
    auto first = firstBuilder.Build();
    auto second = secondBuilder.Build();

    // The first object stays referenced, so a new one cannot land at its address and look the same
    // by chance.
    auto inRoot = root->Resolve<Counted>();
    EXPECT_EQ(root->Resolve<Counted>() == inRoot, c.sameWithinAContainer);
    auto inFirst = first->Resolve<Counted>();
    EXPECT_EQ(first->Resolve<Counted>() == inFirst, c.sameWithinAContainer);
    EXPECT_EQ(inFirst == inRoot, c.sameInParentAndChild);
    // Two children of one root are expected to behave like parent and child: they share a
    // singleton and have separate scoped objects.
    EXPECT_EQ(second->Resolve<Counted>() == inFirst, c.sameInParentAndChild) << "sibling scopes";
}

INSTANTIATE_TEST_SUITE_P(Lifetimes, LifetimeSharing,
                         ::testing::Values(LifetimeCase{Lifetime::Transient, false, false},
                                           LifetimeCase{Lifetime::Singleton, true, true},
                                           LifetimeCase{Lifetime::Scoped, true, false}));

TEST_F(ContainerBuilderTest, ASingletonSeesItsOwnContainerAndAScopedObjectTheOneThatAsks) {
    for (Lifetime lifetime : {Lifetime::Singleton, Lifetime::Scoped}) {
        ContainerBuilder rootBuilder;
        rootBuilder.Register<English>(Lifetime::Singleton).As<IGreeter>();
        rootBuilder.Register<Greeting>(lifetime);
        auto root = rootBuilder.Build();
        ContainerBuilder childBuilder(root);
        childBuilder.Register<French>(Lifetime::Singleton).As<IGreeter>();
        auto child = childBuilder.Build();

        // Greeting is registered only in the root, but the child asks for it. As a singleton it is
        // built by the root and gets the English greeter; as a scoped object it is built by the
        // child and gets the French one.
        std::string expected = lifetime == Lifetime::Singleton ? "hello" : "bonjour";
        EXPECT_EQ(child->Resolve<Greeting>()->greeter->Greet(), expected);
    }
}

TEST_F(ContainerBuilderTest, ParametersFillConstructorArgumentsByTypeAndTheRestIsResolved) {
    auto registered = std::make_shared<PoolSettings>(PoolSettings{1});
    auto given = std::make_shared<PoolSettings>(PoolSettings{99});
    ContainerBuilder builder;
    builder.RegisterInstance(registered);
    builder.Register<English>(Lifetime::Singleton).As<IGreeter>();
    // Parameters are matched by type and not by position. Of the two ints the later, 10, is used,
    // and the settings given here replace the registered instance.
    builder.Register<Pool>(Lifetime::Transient).WithParameter(5).WithParameter(given).WithParameter(10);
    auto container = builder.Build();

    auto pool = container->Resolve<Pool>();
    EXPECT_EQ(pool->greeter->Greet(), "hello");
    EXPECT_EQ(pool->initialSize, 10) << "the last parameter of a type wins";
    EXPECT_EQ(pool->settings, given) << "a parameter wins over a registration of the same type";
}

TEST_F(ContainerBuilderTest, ExposureIsTheOwnTypeUntilAsNamesOthers) {
    ContainerBuilder builder;
    builder.Register<English>(Lifetime::Singleton);
    // Naming an interface with As takes the own type away, which is why resolving French below
    // throws.
    builder.Register<French>(Lifetime::Singleton).As<IGreeter>();
    // AsSelf brings the own type back next to the interfaces, so one singleton answers to four
    // types.
    builder.Register<HintsService>(Lifetime::Singleton).AsImplementedInterfaces().AsSelf();
    auto container = builder.Build();

    EXPECT_EQ(container->Resolve<English>()->Greet(), "hello");
    EXPECT_EQ(container->Resolve<IGreeter>()->Greet(), "bonjour");
    EXPECT_THROW(container->Resolve<French>(), ContainerException);
    auto service = container->Resolve<HintsService>();
    // With several base classes, each base can sit at its own address within the object. The cast
    // gives the address to expect if all the interfaces lead to one instance.
    EXPECT_EQ(container->Resolve<IHintsService>().get(), static_cast<IHintsService*>(service.get()));
    EXPECT_EQ(container->Resolve<ITickable>().get(), static_cast<ITickable*>(service.get()));
    EXPECT_EQ(container->Resolve<IDisposable>().get(), static_cast<IDisposable*>(service.get()));
}

TEST_F(ContainerBuilderTest, InjectableServicesAndFactoriesGetTheResolvingContainer) {
    ContainerBuilder builder;
    builder.Register<English>(Lifetime::Singleton).As<IGreeter>();
    builder.Register<Model>(Lifetime::Singleton);
    // A factory takes the place of the Dependencies list and fetches what it needs from the
    // resolver passed to it.
    builder.Register<Greeting>(
        [](IObjectResolver& resolver) { return std::make_shared<Greeting>(resolver.Resolve<IGreeter>()); },
        Lifetime::Transient);
    auto container = builder.Build();

    auto model = container->Resolve<Model>();
    ASSERT_NE(model->greeter, nullptr);
    EXPECT_EQ(model->greeter->Greet(), "hello");
    EXPECT_EQ(model->self->Resolve<Model>(), model) << "the resolver itself is resolvable";
    // Transient holds for factories too. Both results live until the comparison is done, so their
    // addresses cannot coincide.
    EXPECT_NE(container->Resolve<Greeting>(), container->Resolve<Greeting>());
}

TEST_F(ContainerBuilderTest, AServiceHoldingItsResolverDoesNotKeepTheContainerAlive) {
    // A weak pointer observes the model without keeping it alive, so its expiry shows that the
    // container let go of it.
    std::weak_ptr<Model> model;
    std::shared_ptr<IObjectResolver> kept;
    {
        ContainerBuilder builder;
        builder.Register<English>(Lifetime::Singleton).As<IGreeter>();
        builder.Register<Model>(Lifetime::Singleton);
        auto container = builder.Build();
        auto resolved = container->Resolve<Model>();
        model = resolved;
        // The handle leaves the block while the container does not. It stays valid as an object
        // but answers as disposed.
        kept = resolved->self;
    }
    EXPECT_TRUE(model.expired()) << "container -> model -> resolver must not be a cycle";
    EXPECT_TRUE(kept->IsDisposed());
    EXPECT_THROW(kept->Resolve<IGreeter>(), ObjectDisposedException);
    kept->Dispose();  // nothing left to dispose
}

// One failing setup: configure runs before Build and resolve after it, and name becomes part of
// the test's name, so it has to be a valid identifier.
struct ErrorCase {
    const char* name;
    std::function<void(ContainerBuilder&)> configure;
    std::function<void(IObjectResolver&)> resolve;
    std::string message;
};

class ResolutionErrors : public ContainerBuilderTest, public ::testing::WithParamInterface<ErrorCase> {};

TEST_P(ResolutionErrors, RaiseAContainerErrorThatNamesTheTypes) {
    const ErrorCase& c = GetParam();
    ContainerBuilder builder;
    c.configure(builder);
    auto container = builder.Build();
    try {
        c.resolve(*container);
        FAIL() << "no error";
    } catch (const ContainerException& error) {
        // The whole text is compared, so a change in wording has to be made here too. An exception
        // of another type is not caught and fails the test.
        EXPECT_EQ(std::string(error.what()), c.message);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ResolutionErrors,
    ::testing::Values(
        ErrorCase{"Unregistered", [](ContainerBuilder&) {}, [](IObjectResolver& r) { (void)r.Resolve<Missing>(); },
                  "No registration for type 'Missing'"},
        ErrorCase{"UnregisteredDependency",
                  [](ContainerBuilder& b) { b.Register<Needy>(Lifetime::Transient); },
                  [](IObjectResolver& r) { (void)r.Resolve<Needy>(); },
                  "No registration for type 'Missing', needed by 'Needy'"},
        ErrorCase{"Cycle",
                  [](ContainerBuilder& b) {
                      // Egg needs Chicken and Chicken needs Egg. The path in the message starts
                      // with the type asked for and ends where it repeats.
                      b.Register<Egg>(Lifetime::Singleton);
                      b.Register<Chicken>(Lifetime::Singleton);
                  },
                  [](IObjectResolver& r) { (void)r.Resolve<Egg>(); }, "Circular dependency: Egg -> Chicken -> Egg"},
        ErrorCase{"MissingParameter",
                  [](ContainerBuilder& b) {
                      // The greeter and the settings are registered, so the int is the only
                      // argument that cannot be filled.
                      b.Register<English>(Lifetime::Singleton).As<IGreeter>();
                      b.RegisterInstance(std::make_shared<PoolSettings>());
                      b.Register<Pool>(Lifetime::Singleton);
                  },
                  [](IObjectResolver& r) { (void)r.Resolve<Pool>(); },
                  "'engine::testing::(anonymous namespace)::Pool' needs a constructor argument of type 'int': give "
                  "it with WithParameter"},
        ErrorCase{"NullFromFactory",
                  [](ContainerBuilder& b) {
                      // The null pointer carries a type, because the lambda's return type tells
                      // the container what the factory makes.
                      b.Register<Missing>([](IObjectResolver&) { return std::shared_ptr<Missing>(); },
                                          Lifetime::Singleton);
                  },
                  [](IObjectResolver& r) { (void)r.Resolve<Missing>(); }, "The factory of 'Missing' returned null"},
        ErrorCase{"SceneObjectAsAService",
                  [](ContainerBuilder& b) {
                      // Exposed only as the interface, the component can be found but not
                      // returned, so the message points to its own type.
                      b.RegisterComponent(GameObject::Create("view")->AddComponent<GreeterView>()).As<IGreeter>();
                  },
                  [](IObjectResolver& r) { (void)r.Resolve<IGreeter>(); },
                  "'engine::testing::(anonymous namespace)::IGreeter' is registered by a scene object: resolve the "
                  "object's own type, which gives a Ref"}),
    [](const ::testing::TestParamInfo<ErrorCase>& info) { return std::string(info.param.name); });

TEST_F(ContainerBuilderTest, ACycleLeavesTheContainerUsable) {
    ContainerBuilder builder;
    builder.Register<Egg>(Lifetime::Singleton);
    builder.Register<Chicken>(Lifetime::Singleton);
    builder.Register<English>(Lifetime::Singleton).As<IGreeter>();
    auto container = builder.Build();
    EXPECT_THROW(container->Resolve<Chicken>(), ContainerException);
    // The first failure must clear the marks of what was under construction and store nothing, so
    // the second attempt reports the same kind of error.
    EXPECT_THROW(container->Resolve<Chicken>(), ContainerException) << "still a cycle, not a stale half-made object";
    EXPECT_EQ(container->Resolve<IGreeter>()->Greet(), "hello");
}

TEST_F(ContainerBuilderTest, ABuiltContainerCannotBeChangedOrBuiltAgain) {
    ContainerBuilder builder;
    // The registration handle is kept past Build to show that it can no longer be changed either.
    auto registration = builder.Register<English>(Lifetime::Singleton);
    auto container = builder.Build();
    EXPECT_THROW(registration.As<IGreeter>(), InvalidOperationException);
    EXPECT_THROW(builder.Register<French>(Lifetime::Singleton), InvalidOperationException);
    EXPECT_THROW((void)builder.Build(), InvalidOperationException);
    // The refused As left no trace: English is still exposed only as itself.
    EXPECT_THROW(container->Resolve<IGreeter>(), ContainerException);

    ContainerBuilder childBuilder(container);
    // Built while the parent is still alive, and without registrations of its own, so resolving
    // English has to go through the parent.
    auto child = childBuilder.Build();
    container->Dispose();
    EXPECT_THROW(container->Resolve<English>(), ObjectDisposedException);
    EXPECT_THROW(child->Resolve<English>(), ObjectDisposedException) << "the parent that registers it is gone";
}

}  // namespace
}  // namespace engine::testing
