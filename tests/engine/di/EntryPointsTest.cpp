/*
 * Pins down which calls a built container makes on services registered as entry points, in what
 * order, and what happens on failure or disposal. The services write their calls into one shared
 * Journal, and each test compares the whole list, so an extra, absent or reordered call fails it.
 * Build runs the phases up to StartAsync, FrameDriver::Step then plays frames, and Dispose ends
 * the run. Where a test looks at a later phase alone, it clears the journal first.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Journal.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/FrameWaits.h"
#include "engine/async/UnobservedFaults.h"
#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/di/ContainerException.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/FrameDriver.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;

// Supplies the line prefix at compile time. A and B turn one template into two distinct service
// types, so the order between two services can be read from the lines.
struct A {
    static constexpr const char* value = "A";
};
struct B {
    static constexpr const char* value = "B";
};

// Writes every entry-point call it receives as "<Name>.<call>".
template <class Name>
class Everything : public IInitializable,
                   public IPostInitializable,
                   public IStartable,
                   public IAsyncStartable,
                   public ITickable,
                   public ILateTickable,
                   public IDisposable {
public:
    using Dependencies = TypeList<std::shared_ptr<Journal>>;
    // The parameter hides the member of the same name and is empty after the move. Write is a
    // member function and reads the member, which is already set; using journal directly in this
    // body would dereference the moved-from parameter.
    explicit Everything(std::shared_ptr<Journal> journal) : journal(std::move(journal)) {
        ++made;
        Write("Construct");
    }

    void Initialize() override { Write("Initialize"); }
    void PostInitialize() override { Write("PostInitialize"); }
    void Start() override { Write("Start"); }
    Task<> StartAsync(CancellationToken token) override { return WaitLong(journal, Name::value, token); }
    void Tick() override {
        Write("Tick");
        // An empty std::function throws when called, hence the test. The line is written before
        // the hook runs, so whatever the hook causes is listed after "Tick".
        if (onTick) onTick();
    }
    void LateTick() override { Write("LateTick"); }
    void Dispose() override { Write("Dispose"); }

    // Static, with its arguments taken by value, so the coroutine keeps its own journal and name
    // and does not depend on the service object while it is suspended.
    static Task<> WaitLong(std::shared_ptr<Journal> journal, std::string name, CancellationToken token) {
        journal->Write(name + ".StartAsync");
        // The cancellation is caught here and does not leave the coroutine, so a cancelled start
        // ends as a normal completion and leaves a "Canceled" line as its trace.
        try {
            co_await Delay(100.0f, token);
            journal->Write(name + ".Waited");
        } catch (const OperationCanceledException&) {
            journal->Write(name + ".Canceled");
        }
    }

    void Write(const std::string& what) { journal->Write(std::string(Name::value) + "." + what); }

    std::shared_ptr<Journal> journal;
    std::function<void()> onTick;
    // There is one counter per instantiation, so Everything<A> and Everything<B> count apart. It
    // outlives a test, so a test that reads it has to reset it first.
    static inline int made = 0;
};

// Initialize and StartAsync both fail.
class Broken : public IInitializable, public IAsyncStartable {
public:
    void Initialize() override { throw InvalidOperationException("broken initialize"); }
    Task<> StartAsync(CancellationToken) override { return Fail(); }
    static Task<> Fail() {
        throw InvalidOperationException("broken start");
        // Unreachable, but it makes Fail a coroutine, so the exception is stored in the returned
        // Task. Without it the throw would leave StartAsync directly.
        co_return;
    }
};

class Unsatisfied {};
// Unsatisfied is not registered by the test that uses this class, so the constructor argument
// cannot be supplied and making the object fails.
class NeedsUnsatisfied : public IInitializable {
public:
    using Dependencies = TypeList<std::shared_ptr<Unsatisfied>>;
    explicit NeedsUnsatisfied(std::shared_ptr<Unsatisfied>) {}
    void Initialize() override {}
};

// Marks where the scene's own Update and LateUpdate fall in a frame. The journal is assigned by
// hand and has to be set before the first frame, as both methods dereference it.
class FrameProbe : public MonoBehaviour {
public:
    void Update() override { journal->Write("Behaviour.Update"); }
    void LateUpdate() override { journal->Write("Behaviour.LateUpdate"); }
    std::shared_ptr<Journal> journal;
};

class TickingView : public MonoBehaviour, public IInjectable, public IInitializable, public ITickable {
public:
    // A component is made by AddComponent, without constructor arguments, so the journal arrives
    // here. Initialize and Tick rely on this having run first.
    void Inject(IObjectResolver& resolver) override {
        journal = resolver.Resolve<Journal>();
        journal->Write("View.Inject");
    }
    void Initialize() override { journal->Write("View.Initialize"); }
    void Tick() override { journal->Write("View.Tick"); }
    std::shared_ptr<Journal> journal;
};

class EntryPointsTest : public ::testing::Test {
protected:
    FrameDriver driver;
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
};

TEST_F(EntryPointsTest, RunPhaseByPhaseInRegistrationOrderAroundTheFrame) {
    GameObject::Create("probe")->AddComponent<FrameProbe>()->journal = journal;
    ContainerBuilder builder;
    builder.RegisterInstance(journal);
    builder.RegisterEntryPoint<Everything<A>>();
    // Registered by its interfaces instead of through RegisterEntryPoint, and expected to get the
    // same calls.
    builder.Register<Everything<B>>(Lifetime::Singleton).AsImplementedInterfaces();
    auto container = builder.Build();

    // Both services finish a phase before the next one begins: B.Initialize comes before
    // A.PostInitialize. All of this happens inside Build, before a frame is played.
    EXPECT_THAT(journal->lines, ElementsAre("A.Construct", "B.Construct", "A.Initialize", "B.Initialize",
                                            "A.PostInitialize", "B.PostInitialize", "A.Start", "B.Start",
                                            "A.StartAsync", "B.StartAsync"));
    journal->lines.clear();
    // In one frame the ticks follow the behaviours' Update, and the late ticks follow their
    // LateUpdate.
    driver.Step();
    EXPECT_THAT(journal->lines, ElementsAre("Behaviour.Update", "A.Tick", "B.Tick", "Behaviour.LateUpdate",
                                            "A.LateTick", "B.LateTick"));
    journal->lines.clear();
    container->Dispose();
    EXPECT_THAT(journal->lines, ElementsAre("A.Canceled", "B.Canceled", "B.Dispose", "A.Dispose"))
        << "the start token is cancelled first, then the services are disposed newest first";
    journal->lines.clear();
    driver.Step();
    EXPECT_THAT(journal->lines, ElementsAre("Behaviour.Update", "Behaviour.LateUpdate"));
}

TEST_F(EntryPointsTest, AFailingEntryPointIsReportedAndTheOthersStillRun) {
    driver.logs().ExpectErrors();
    std::vector<std::string> unobserved;
    UnobservedFaults::SetHandler([&](std::exception_ptr error) { unobserved.push_back(DescribeException(error)); });
    ContainerBuilder builder;
    builder.RegisterInstance(journal);
    builder.RegisterEntryPoint<Broken>();
    builder.RegisterEntryPoint<Everything<A>>();
    auto container = builder.Build();
    // The handler captures a local by reference, so it is taken out before that local dies. The
    // fault therefore has to arrive during Build for the count below to be 1.
    UnobservedFaults::SetHandler({});

    // The two failures take different routes: the one from Initialize is logged, the one from
    // StartAsync goes to the unobserved handler. That the second occurs at all shows Broken is
    // still started after its Initialize failed.
    EXPECT_TRUE(driver.logs().Contains("broken initialize"));
    ASSERT_EQ(unobserved.size(), 1u);
    EXPECT_NE(unobserved[0].find("broken start"), std::string::npos);
    EXPECT_THAT(journal->lines, ElementsAre("A.Construct", "A.Initialize", "A.PostInitialize", "A.Start",
                                            "A.StartAsync"));
}

TEST_F(EntryPointsTest, ABuildThatCannotMakeAnEntryPointFailsAndDisposesWhatItMade) {
    ContainerBuilder builder;
    builder.RegisterInstance(journal);
    builder.RegisterEntryPoint<Everything<A>>();
    builder.RegisterEntryPoint<NeedsUnsatisfied>();
    EXPECT_THROW((void)builder.Build(), ContainerException);
    // A was already made when NeedsUnsatisfied failed, so it is disposed without having been
    // initialized. No "A.Canceled" appears because StartAsync was not reached.
    EXPECT_THAT(journal->lines, ElementsAre("A.Construct", "A.Dispose"));
    driver.Step();
    EXPECT_THAT(journal->lines, ElementsAre("A.Construct", "A.Dispose")) << "nothing of it ticks";
}

TEST_F(EntryPointsTest, BuildInjectsComponentsThenRunsCallbacksThenMakesAndInitializesEntryPoints) {
    auto* view = GameObject::Create("view")->AddComponent<TickingView>();
    ContainerBuilder builder;
    builder.RegisterInstance(journal);
    builder.RegisterComponent(view).AsImplementedInterfaces();
    builder.RegisterEntryPoint<Everything<A>>();
    builder.RegisterBuildCallback([this](IObjectResolver& resolver) {
        journal->Write("Callback");
        EXPECT_EQ(resolver.Resolve<Journal>(), journal);
    });
    auto container = builder.Build();

    // The view exists before the build, so it is injected first, while A is constructed after the
    // callback. View.Initialize precedes A.Initialize because the view was registered earlier.
    EXPECT_THAT(journal->lines, ElementsAre("View.Inject", "Callback", "A.Construct", "View.Initialize",
                                            "A.Initialize", "A.PostInitialize", "A.Start", "A.StartAsync"));
    Object::DestroyImmediate(view->gameObject());
    journal->lines.clear();
    driver.Step();
    EXPECT_THAT(journal->lines, ElementsAre("A.Tick", "A.LateTick")) << "a destroyed component is not ticked";
}

TEST_F(EntryPointsTest, AContainerDisposedFromATickStopsTickingAtOnce) {
    ContainerBuilder builder;
    builder.RegisterInstance(journal);
    // AsSelf makes the concrete type resolvable, which the test needs to reach onTick.
    builder.RegisterEntryPoint<Everything<A>>().AsSelf();
    builder.RegisterEntryPoint<Everything<B>>();
    auto container = builder.Build();
    IObjectResolver* resolver = container.get();
    // The hook lives inside a service the container holds, so it captures a raw pointer; an owning
    // one would tie the two into a cycle.
    container->Resolve<Everything<A>>()->onTick = [resolver] { resolver->Dispose(); };
    journal->lines.clear();

    driver.Step();
    driver.Step();
    // The disposal happens within A.Tick, so B, next in the same phase, is skipped, and so are the
    // late ticks. The second frame adds nothing.
    EXPECT_THAT(journal->lines, ElementsAre("A.Tick", "A.Canceled", "B.Canceled", "B.Dispose", "A.Dispose"));
}

TEST_F(EntryPointsTest, ATransientEntryPointIsOneObjectForEveryPhaseAndTheContainerDisposesIt) {
    Everything<B>::made = 0;
    ContainerBuilder builder;
    builder.RegisterInstance(journal);
    builder.RegisterEntryPoint<Everything<B>>(Lifetime::Transient);
    auto container = builder.Build();
    driver.Step();
    container->Dispose();

    // One construction serves all the phases, even though a transient is otherwise made anew per
    // resolve.
    EXPECT_EQ(Everything<B>::made, 1);
    EXPECT_THAT(journal->lines, ElementsAre("B.Construct", "B.Initialize", "B.PostInitialize", "B.Start",
                                            "B.StartAsync", "B.Tick", "B.LateTick", "B.Canceled", "B.Dispose"));
}

}  // namespace
}  // namespace engine::testing
