/*
 * Drives store handlers through the messages that the native side would send. Handlers share one
 * receiver component on a scene object found by name; a message to it fans out to the live
 * handlers, which log it and, for a close, raise their own OnCloseAppStore. The tests cover
 * handlers and receivers that go away at awkward moments, and the page and overlay calls, which
 * here complete at once and change nothing but the log.
 */
#include "utility-library/NativeStore/AppStoreHandler.h"

#include <gtest/gtest.h>

#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/FrameDriver.h"

namespace OstrelCore::Utils::NativeStore {
namespace {

using engine::LogType;

// Delivers a message as the store's native side does: to the object found by its name.
void SendNative(void (ReceiverAnswerFromAppStore::*message)(const std::string&)) {
    // The lookup goes by name, so the receiver object has to keep exactly this name. ASSERT_NE
    // returns from this helper only, not from the calling test.
    engine::GameObject* object = engine::GameObject::Find(AppStoreHandler::ReceiverName);
    ASSERT_NE(object, nullptr);
    (object->GetComponent<ReceiverAnswerFromAppStore>()->*message)("unused");
}

// Counts root objects in the loaded scenes; children are not searched.
int ObjectsNamed(const std::string& name) {
    int count = 0;
    for (int i = 0; i < engine::SceneManager::sceneCount(); ++i)
        for (engine::GameObject* root : engine::SceneManager::GetSceneAt(i).GetRootGameObjects())
            count += root->name == name;
    return count;
}

struct StoreFixture : testing::Test {
    // Matches the whole message, so other handler lines do not count. Handlers log separately,
    // which makes the result the number of handlers that heard a close.
    int Closed(const std::string& line = "[AppStoreHandler] Appstore closed.") const {
        int count = 0;
        for (const std::string& message : driver.logs().Messages(LogType::Log)) count += message == line;
        return count;
    }
    // Mutable so that the const Closed() can read the logs through it.
    mutable engine::testing::FrameDriver driver;
};

TEST_F(StoreFixture, TwoHandlersShareOneReceiverAndBothHearOneCloseMessage) {
    AppStoreHandler first;
    AppStoreHandler second;
    EXPECT_EQ(ObjectsNamed("AppStoreHandler"), 1);
    int firstClosed = 0, secondClosed = 0;
    first.OnCloseAppStore.Add([&] { ++firstClosed; });
    second.OnCloseAppStore.Add([&] { ++secondClosed; });

    SendNative(&ReceiverAnswerFromAppStore::AppStoreClosed);
    EXPECT_EQ(firstClosed, 1);
    EXPECT_EQ(secondClosed, 1);
    EXPECT_EQ(Closed(), 2);

    driver.Step();  // scene loads keep the receiver
    engine::SceneManager::RegisterScene("Next", [](engine::Scene) {});
    engine::SceneManager::LoadScene("Next");
    driver.Step();
    // After the scene change the static accessor and the lookup by name must still lead to the
    // same component.
    EXPECT_EQ(AppStoreHandler::Receiver(), engine::GameObject::Find("AppStoreHandler")
                                               ->GetComponent<ReceiverAnswerFromAppStore>());
}

TEST_F(StoreFixture, ADisposedOrDestroyedHandlerHearsNoMoreMessages) {
    // Stays alive throughout, so the message has a listener and the receiver has a reason to log.
    AppStoreHandler kept;
    int closed = 0;
    {
        AppStoreHandler disposed;
        disposed.OnCloseAppStore.Add([&] { ++closed; });
        disposed.Dispose();
        auto gone = std::make_unique<AppStoreHandler>();
        gone->OnCloseAppStore.Add([&] { ++closed; });
        // Destroyed without Dispose: the destructor alone has to end the subscription.
        gone.reset();
        SendNative(&ReceiverAnswerFromAppStore::AppStoreClosed);
        // A second Dispose raises, yet the destructor still runs quietly on the disposed handler
        // when the block ends.
        EXPECT_THROW(disposed.Dispose(), engine::ObjectDisposedException);
    }
    EXPECT_EQ(closed, 0);
    EXPECT_EQ(Closed(), 1) << "only the live handler logs";
    EXPECT_NE(engine::GameObject::Find("AppStoreHandler"), nullptr) << "the receiver stays";
}

TEST_F(StoreFixture, AHandlerDestroyedByItsOwnCloseListenerIsNotTouchedAfterwards) {
    auto handler = std::make_unique<AppStoreHandler>();
    AppStoreHandler other;
    int otherClosed = 0;
    // The listener destroys the handler, and with it the event that is being raised, so neither
    // may be used once the listener returns.
    handler->OnCloseAppStore.Add([&] { handler.reset(); });
    other.OnCloseAppStore.Add([&] { ++otherClosed; });

    SendNative(&ReceiverAnswerFromAppStore::AppStoreClosed);
    EXPECT_EQ(handler, nullptr);
    EXPECT_EQ(otherClosed, 1) << "the other handler still hears the message";
    // Includes the line of the handler that was destroyed during the message.
    EXPECT_EQ(Closed(), 2);
    SendNative(&ReceiverAnswerFromAppStore::AppStoreClosed);
    EXPECT_EQ(otherClosed, 2);
}

TEST_F(StoreFixture, OverlayMessagesAreLoggedAndAReceiverThatWasDestroyedIsMadeAgain) {
    {
        AppStoreHandler handler;
        SendNative(&ReceiverAnswerFromAppStore::SkShowStart);
        SendNative(&ReceiverAnswerFromAppStore::SkDismissFinish);
        EXPECT_TRUE(driver.logs().Contains(LogType::Log, "[AppStoreHandler] Appstore SKShowStart"));
        EXPECT_TRUE(driver.logs().Contains(LogType::Log, "[AppStoreHandler] Appstore SKDismissFinish"));
        // The step after this lets the removal take effect; Receiver() must then give null and not
        // a stale pointer.
        engine::Object::Destroy(engine::GameObject::Find("AppStoreHandler"));
        driver.Step();
        EXPECT_EQ(AppStoreHandler::Receiver(), nullptr);
    }  // leaving a receiver that is gone is harmless
    // With no receiver left, constructing a handler makes a new one under the same name.
    AppStoreHandler later;
    EXPECT_EQ(ObjectsNamed("AppStoreHandler"), 1);
    int closed = 0;
    later.OnCloseAppStore.Add([&] { ++closed; });
    SendNative(&ReceiverAnswerFromAppStore::AppStoreClosed);
    EXPECT_EQ(closed, 1);
}

TEST_F(StoreFixture, OpeningAPageLogsTheRequestWithTheTokensHiddenAndTouchesNothingElse) {
    AppStoreHandler handler;
    int overlayRequests = 0;
    // The event is static and the lambda refers to a local counter, so the listener has to be
    // removed before the test returns.
    auto listener = AppStoreHandler::SetLoadingScreenState.Add([&](bool) { ++overlayRequests; });
    int opened = 0;
    handler.OnOpenAppStore.Add([&] { ++opened; });
    const auto orientation = engine::Screen::orientation();

    // The id needs more than 32 bits, so a narrowing on the way to the log would show.
    auto open = handler.OpenAppInStore(1234567890123LL, "camp-secret", "prov-secret", true);
    EXPECT_TRUE(open.IsCompletedSuccessfully());
    EXPECT_TRUE(driver.logs().Contains(LogType::Log, "[AppStoreHandler] App id: 1234567890123\nCampaign Token: ***\n"
                                                     "Provider Token: ***"));
    // Both tokens contain this word, so one search covers the two of them.
    EXPECT_FALSE(driver.logs().Contains("secret"));
    handler.OpenAppInStore(7, "", "", false).Forget();
    // Empty tokens are printed as empty, without the stars, so the log still tells whether one was
    // given.
    EXPECT_TRUE(driver.logs().Contains(LogType::Log, "App id: 7\nCampaign Token: \nProvider Token: "));

    // Gives work deferred to later frames the chance to show itself before the checks.
    driver.Step(30);
    EXPECT_EQ(engine::Screen::orientation(), orientation);
    EXPECT_EQ(overlayRequests, 0);
    EXPECT_EQ(opened, 0);
    EXPECT_FALSE(handler.CanShowStoreOverlay());
    EXPECT_TRUE(handler.ShowStoreOverlay("1", "c", "p").IsCompletedSuccessfully());
    EXPECT_FALSE(handler.OverlayIsActive());
    EXPECT_TRUE(handler.DismissStoreOverlay().IsCompletedSuccessfully());
    AppStoreHandler::SetLoadingScreenState.Remove(listener);
}

}  // namespace
}  // namespace OstrelCore::Utils::NativeStore
