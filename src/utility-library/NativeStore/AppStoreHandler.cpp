/*
 * Connects handlers to one shared receiver object that reports store events, and puts the
 * application's screen back when the store closes. A handler subscribes on construction and
 * unsubscribes in Dispose or, failing that, in its destructor. A close event starts a coroutine
 * that restores orientation and layout where rotation is enabled, then raises OnCloseAppStore and
 * completes a pending source. The store operations themselves only log or return a default task
 * here.
 */
#include "utility-library/NativeStore/AppStoreHandler.h"

#include "engine/async/FrameWaits.h"
#include "engine/core/Debug.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"

namespace OstrelCore::Utils::NativeStore {

AppStoreHandler::AppStoreHandler() {
    // The receiver is made when none exists and is then reused by later handlers. It must survive
    // scene loads, or store events would have no object to arrive at.
    if (!_receiverAnswerFromAppStore) {
        engine::GameObject* object = engine::GameObject::Create(_receiverName);
        engine::Object::DontDestroyOnLoad(object);
        _receiverAnswerFromAppStore = object->AddComponent<ReceiverAnswerFromAppStore>();
    }
    Subscribe();
}

// A handler that goes without Dispose must not stay on the receiver's lists.
AppStoreHandler::~AppStoreHandler() { Unsubscribe(); }

void AppStoreHandler::Dispose() {
    DisposableWithCts::Dispose();
    Unsubscribe();
}

void AppStoreHandler::Subscribe() {
    ReceiverAnswerFromAppStore* receiver = Receiver();
    receiver->OnReceiveCallback.Add(this, &AppStoreHandler::OnStoreClosed);
    receiver->OnSkShow.Add(this, &AppStoreHandler::OnSkShow);
    receiver->OnSkHide.Add(this, &AppStoreHandler::OnSkHide);
    _subscribed = true;
}

void AppStoreHandler::Unsubscribe() {
    // Dispose followed by the destructor comes here twice; the flag turns the second call into a
    // no-op.
    if (!_subscribed) return;
    _subscribed = false;
    // Handlers made before the receiver was replaced listen to the old one, which is gone.
    ReceiverAnswerFromAppStore* receiver = Receiver();
    if (!receiver) return;
    receiver->OnReceiveCallback.Remove(this, &AppStoreHandler::OnStoreClosed);
    receiver->OnSkShow.Remove(this, &AppStoreHandler::OnSkShow);
    receiver->OnSkHide.Remove(this, &AppStoreHandler::OnSkHide);
}

// An empty token stays empty, so the log shows whether one was given without revealing it.
std::string AppStoreHandler::HiddenToken(const std::string& token) { return token.empty() ? "" : "***"; }

engine::Task<> AppStoreHandler::ShowStoreOverlay(std::string, std::string, std::string) { return engine::Task<>(); }

engine::Task<> AppStoreHandler::DismissStoreOverlay() { return engine::Task<>(); }

engine::Task<> AppStoreHandler::OpenAppInStore(std::int64_t appId, std::string campaignToken,
                                               std::string providerToken, bool) {
    engine::Debug::Log("[AppStoreHandler] App id: " + std::to_string(appId) + "\nCampaign Token: " +
                       HiddenToken(campaignToken) + "\nProvider Token: " + HiddenToken(providerToken));
    return engine::Task<>();
}

void AppStoreHandler::OnSkShow() { engine::Debug::Log("[AppStoreHandler] Appstore SKShowStart"); }

void AppStoreHandler::OnSkHide() { engine::Debug::Log("[AppStoreHandler] Appstore SKDismissFinish"); }

// The event does not wait for the restoration: the coroutine runs detached, with its own copy of
// the token.
void AppStoreHandler::OnStoreClosed() { RestoreAfterStoreAsync(Token()).Forget(); }

// A listener may destroy the handler: after each wait and each event the
// coroutine looks at `alive` before it touches a member again.
engine::Task<> AppStoreHandler::RestoreAfterStoreAsync(engine::CancellationToken token) {
    // The weak pointer is copied into the coroutine's own frame, because reading the member after
    // the handler is destroyed would itself touch freed memory.
    const std::weak_ptr<const bool> alive = _alive;
    if (_rotateScreen) {
        // The orientation is released first, and the saved rectangles are reverted only after the
        // delay. SetLoadingScreenState then reports false, before listeners hear that the store
        // has closed.
        engine::Screen::SetOrientation(engine::ScreenOrientation::AutoRotation);
        co_await engine::Delay(_delay, token);
        if (alive.expired()) co_return;
        _rectsPositionSaver.RevertRects().Forget();
        SetLoadingScreenState.Invoke(false);
        if (alive.expired()) co_return;
    }
    OnCloseAppStore.Invoke();
    // The alive test comes first because the completion source is a member and a listener of
    // OnCloseAppStore may have destroyed the handler. The log line after it uses no member and
    // needs no test.
    if (!alive.expired() && _appStoreCompletionSource) _appStoreCompletionSource->TrySetResult();
    engine::Debug::Log("[AppStoreHandler] Appstore closed.");
}

// For platforms whose store page shows in portrait; nothing calls it here.
engine::Task<> AppStoreHandler::RotateScreenToPortraitAsync(engine::CancellationToken token) {
    // Saving starts before the rotation, so that RevertRects has the earlier layout to return to.
    _rectsPositionSaver.SaveProperties().Forget();
    OnOpenAppStore.Invoke();
    co_await engine::Delay(_delay, token);
    engine::Screen::SetOrientation(engine::ScreenOrientation::Portrait);
    // The task ends only after this second delay, so a caller awaiting it continues some time
    // after the switch to portrait.
    co_await engine::Delay(_delay, token);
}

}  // namespace OstrelCore::Utils::NativeStore
