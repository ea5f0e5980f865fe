/*
 * Exercises typed signals on their own and through a hub that keeps one signal per type. A signal
 * can be reached by its type or by a string hash built from its full type name. Listeners added by
 * hash have no way to receive arguments, so they attach only to signals without any. The static
 * Signals hub is shared by tests and is reset around those using the fixture.
 */
#include "utility-library/Reusable/Signals.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/TypeRegistry.h"
#include "engine/testing/FrameDriver.h"

namespace Game::Signals {

class DoughReady : public OstrelCore::Utils::Reusable::ASignal<> {};
class ToppingPlaced : public OstrelCore::Utils::Reusable::ASignal<std::string, int> {};

}  // namespace Game::Signals

// Registers this type only, so the tests cover a hash from a registered name as well as one from
// the C++ name.
ENGINE_TYPE(Game::Signals::DoughReady, "Game.Signals", "DoughReady")

namespace OstrelCore::Utils::Reusable {
namespace {

using Game::Signals::DoughReady;
using Game::Signals::ToppingPlaced;

// Resets before and after, so signals and listeners in the static hub cannot leak from one test to
// another.
struct HubFixture {
    HubFixture() { Signals::ResetForTests(); }
    ~HubFixture() { Signals::ResetForTests(); }
    engine::testing::FrameDriver driver;
};

TEST(ASignal, RunsEachHandlerAsOftenAsItWasAddedAndRemovesTheLastOccurrence) {
    ToppingPlaced placed;
    placed.Dispatch("olive", 1);  // no listeners: nothing happens
    std::vector<std::string> seen;
    struct Counter {
        int calls = 0;
        void OnPlaced(std::string, int) { ++calls; }
    } counter;
    // A lambda cannot be compared with another, so removal goes by the returned handle; a member
    // function is matched by object and method.
    auto handle = placed.AddListener([&](std::string item, int slot) { seen.push_back(item + std::to_string(slot)); });
    placed.AddListener(&counter, &Counter::OnPlaced);
    placed.AddListener(&counter, &Counter::OnPlaced);
    placed.Dispatch("basil", 2);
    // Takes away one of the two registrations: basil counts 2 and cheese counts 1, giving 3 calls.
    placed.RemoveListener(&counter, &Counter::OnPlaced);
    placed.RemoveListener(handle);
    placed.Dispatch("cheese", 3);
    EXPECT_EQ(seen, (std::vector<std::string>{"basil2"}));
    EXPECT_EQ(counter.calls, 3);
}

TEST(SignalHub, BindingATypeTwiceLogsItsFullNameAndKeepsTheFirstSignal) {
    HubFixture f;
    // Declared before the second Bind, which is meant to log an error.
    f.driver.logs().ExpectErrors();
    SignalHub hub;
    auto first = hub.Bind<DoughReady>();
    auto second = hub.Bind<DoughReady>();
    // The second Bind hands back the signal already held, so callers of either share the same
    // listeners.
    EXPECT_EQ(first, second);
    EXPECT_EQ(f.driver.logs().Messages(engine::LogType::Error),
              (std::vector<std::string>{"Signal already registered for type Game.Signals.DoughReady"}));
    EXPECT_EQ(hub.Get<DoughReady>(), first);
}

TEST(SignalHub, FindsSignalsByTheirHashAndAddsListenersByHashOnlyToSignalsWithoutArguments) {
    HubFixture f;
    // Nothing was bound after the reset, so Get itself supplies both signals, and the hub holds
    // them before the lookups by hash.
    auto ready = Signals::Get<DoughReady>();
    auto placed = Signals::Get<ToppingPlaced>();
    EXPECT_EQ(ready->Hash(), "Game.Signals.DoughReady");
    EXPECT_EQ(placed->Hash(), "Game.Signals.ToppingPlaced");  // unregistered: from its C++ name
    EXPECT_EQ(Signals::hub().GetSignalByHash("Game.Signals.DoughReady"), ready);
    // The hash is compared with case.
    EXPECT_EQ(Signals::hub().GetSignalByHash("game.signals.doughready"), nullptr);

    int calls = 0;
    auto handle = Signals::AddListenerToHash("Game.Signals.DoughReady", [&] { ++calls; });
    Signals::AddListenerToHash("Game.Signals.ToppingPlaced", [&] { ++calls; });  // has arguments: ignored
    Signals::AddListenerToHash("Game.Signals.Missing", [&] { ++calls; });        // unknown: ignored
    ready->Dispatch();
    Signals::RemoveListenerFromHash("Game.Signals.DoughReady", handle);
    ready->Dispatch();
    // Only the first Dispatch counts; the handle was removed before the second, and the two
    // ignored listeners add nothing.
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace OstrelCore::Utils::Reusable
