/*
 * Checks that disposal happens once, is visible to token callbacks and raises
 * ObjectDisposedException on further use. CountingService adds a clean-up step after the base
 * class's Dispose, so the tests can see whether derived code runs when the base raises.
 * PlainResource covers the base class without a token. The token must be taken before Dispose,
 * because asking for it afterwards raises.
 */
#include "utility-library/Threading/Disposable.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Exceptions.h"
#include "engine/core/TypeRegistry.h"
#include "engine/testing/FrameDriver.h"
#include "utility-library/Threading/DisposableWithCts.h"

namespace OstrelCore::Utils::Threading::Tests {

// A service in the shape the game writes them: base first, then its own clean-up.
class CountingService : public DisposableWithCts {
public:
    void Dispose() override {
        // The base call has to come first: on a second Dispose it raises, and the clean-up below
        // is skipped.
        DisposableWithCts::Dispose();
        ++cleanUps;
    }
    int cleanUps = 0;
};

// Left out of the type registry on purpose, so its error has to take the class name from
// elsewhere.
class PlainResource : public Disposable {};

}  // namespace OstrelCore::Utils::Threading::Tests

// Gives the class the registered name that the exception reports.
ENGINE_TYPE(OstrelCore::Utils::Threading::Tests::CountingService, "Game.Services", "CountingService")

namespace OstrelCore::Utils::Threading::Tests {
namespace {

TEST(DisposableWithCts, DisposingCancelsTheTokenWhoseCallbacksAlreadySeeTheServiceDisposed) {
    engine::testing::FrameDriver driver;
    CountingService service;
    auto token = service.Token();
    bool sawDisposed = false;
    int calls = 0;
    // Reads the state from inside the callback, which shows that the service is marked disposed
    // before the token is cancelled.
    token.Register([&] {
        ++calls;
        sawDisposed = service.IsDisposed();
    });

    service.Dispose();

    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(sawDisposed);
    EXPECT_TRUE(token.IsCancellationRequested());
    EXPECT_THROW(service.Token(), engine::ObjectDisposedException);
}

TEST(DisposableWithCts, ASecondDisposeNamesTheClassAndTheDerivedCleanUpRunsOnce) {
    engine::testing::FrameDriver driver;
    CountingService service;
    service.Dispose();
    try {
        service.Dispose();
        FAIL() << "a second Dispose must raise";
    } catch (const engine::ObjectDisposedException& error) {
        EXPECT_EQ(error.ObjectName(), "CountingService");
    }
    // Stays at 1 because the second call raised before reaching the increment.
    EXPECT_EQ(service.cleanUps, 1);
}

TEST(DisposableWithCts, ATokenCallbackThatThrowsReachesTheCallerAndTheSourceIsStillReleased) {
    engine::testing::FrameDriver driver;
    CountingService service;
    // The exception leaves through Dispose, yet the service must still end up disposed and its
    // token unavailable.
    service.Token().Register([] { throw engine::InvalidOperationException("callback failed"); });
    EXPECT_THROW(service.Dispose(), engine::InvalidOperationException);
    EXPECT_TRUE(service.IsDisposed());
    EXPECT_THROW(service.Token(), engine::ObjectDisposedException);
}

TEST(Disposable, IsLiveUntilDisposedAndRefusesASecondDisposeNamingAnUnregisteredClassByItsShortName) {
    PlainResource resource;
    EXPECT_FALSE(resource.IsDisposed());
    resource.Dispose();
    EXPECT_TRUE(resource.IsDisposed());
    try {
        resource.Dispose();
        FAIL() << "a second Dispose must raise";
    } catch (const engine::ObjectDisposedException& error) {
        EXPECT_EQ(error.ObjectName(), "PlainResource");
    }
}

}  // namespace
}  // namespace OstrelCore::Utils::Threading::Tests
