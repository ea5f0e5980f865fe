#pragma once
// AppStoreHandler: the facade through which a game shows another app's store
// page. This platform has no store overlay of its own: opening a page only logs
// the request, the overlay queries answer that none can show, and nothing here
// asks for a rotation, although the rotation and layout handling is in place for
// platforms whose store does.
//
// The store's answers come back as native messages to one receiver object,
// "AppStoreHandler", made by the first handler and shared by all (kept across
// scene loads; a handler made after it was destroyed makes a new one). Each
// handler listens to the receiver until it is disposed (or destroyed). The
// attribution tokens of a request are never written to the log in clear. A
// listener of OnCloseAppStore may destroy the handler.
// Main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/async/Event.h"
#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/scene/Ref.h"
#include "utility-library/NativeStore/ReceiverAnswerFromAppStore.h"
#include "utility-library/SaveAllRectPosition/RectsPositionSaver.h"
#include "utility-library/Threading/DisposableWithCts.h"

namespace OstrelCore::Utils::NativeStore {

class AppStoreHandler : public Threading::DisposableWithCts {
public:
    // Asks the loading overlay to show (true) or hide (false).
    static inline engine::Event<bool> SetLoadingScreenState;
    // Raised before the screen is turned to portrait for the store.
    engine::Event<> OnOpenAppStore;
    // Raised when the store reports that it closed.
    engine::Event<> OnCloseAppStore;

    static constexpr const char* ReceiverName = "AppStoreHandler";

    AppStoreHandler();
    ~AppStoreHandler() override;

    bool CanShowStoreOverlay() const { return false; }
    bool OverlayIsActive() const { return _skCompletionSource.has_value(); }
    engine::Task<> ShowStoreOverlay(std::string appId, std::string campaignToken, std::string providerToken);
    engine::Task<> DismissStoreOverlay();
    // Logs the request (tokens hidden) and completes; `rotateScreen` is not used here.
    engine::Task<> OpenAppInStore(std::int64_t appId, std::string campaignToken, std::string providerToken,
                                  bool rotateScreen);

    // Stops listening to the receiver; the receiver object stays.
    void Dispose() override;

    // The shared receiver, or null once its object is gone.
    static ReceiverAnswerFromAppStore* Receiver() { return _receiverAnswerFromAppStore.get(); }

    // How a token appears in the log: "***" for any value, nothing for none.
    static std::string HiddenToken(const std::string& token);

private:
    void Subscribe();
    void Unsubscribe();
    void OnStoreClosed();
    void OnSkShow();
    void OnSkHide();
    engine::Task<> RestoreAfterStoreAsync(engine::CancellationToken token);
    engine::Task<> RotateScreenToPortraitAsync(engine::CancellationToken token);

    static inline engine::Ref<ReceiverAnswerFromAppStore> _receiverAnswerFromAppStore;
    SaveAllRectPosition::RectsPositionSaver _rectsPositionSaver;
    float _delay = 0.1f;
    std::string _receiverName = ReceiverName;
    bool _rotateScreen = false;
    std::optional<engine::TaskCompletionSource<>> _appStoreCompletionSource;
    std::optional<engine::TaskCompletionSource<>> _skCompletionSource;
    bool _subscribed = false;
    // Expires with the handler, for the coroutines that run its listeners.
    std::shared_ptr<const bool> _alive = std::make_shared<const bool>(true);
};

}  // namespace OstrelCore::Utils::NativeStore
