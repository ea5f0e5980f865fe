/*
 * Carries a dialog from the calling thread to Android's UI thread and its answer back. ShowDialog
 * wraps the work in a Java Runnable, the UI thread runs it to build the alert, and the button's
 * listener sets the flag that the caller polls.
 */
#include "utility-library/AndroidPermissions/AndroidDialog.h"

#include <functional>

#include "engine/device/AndroidJavaObject.h"
#include "utility-library/DeviceData/AndroidPlayer.h"

namespace OstrelCore::Utils::AndroidPermissions {
namespace {

// Work handed to runOnUiThread.
class UiThreadRunnable : public engine::AndroidJavaProxy {
public:
    explicit UiThreadRunnable(std::function<void()> work) : AndroidJavaProxy("java.lang.Runnable"), work_(std::move(work)) {}
    engine::JavaValue Invoke(const std::string& method, const engine::JavaArgs& args) override {
        // Calls other than run, such as Object's own methods, are left to the base proxy.
        if (method != "run") return AndroidJavaProxy::Invoke(method, args);
        work_();
        return {};
    }

private:
    std::function<void()> work_;
};

}  // namespace

void AndroidDialog::ShowDialog() {
    // Needs the dialog to be owned by a shared_ptr already. The captured pointer keeps it alive
    // until the UI thread has run the work, even if the caller lets go.
    std::shared_ptr<AndroidDialog> self = shared_from_this();
    auto runnable = std::make_shared<UiThreadRunnable>([self] { self->BuildAndShow(); });
    DeviceData::AndroidPlayer::CurrentActivity().Call("runOnUiThread", engine::JavaValue(runnable));
}

void AndroidDialog::BuildAndShow() {
    engine::AndroidJavaObject activity = DeviceData::AndroidPlayer::CurrentActivity();
    engine::AndroidJavaObject builder("android.app.AlertDialog$Builder", activity);
    builder.Call<engine::JavaValue>("setTitle", _mTitle);
    builder.Call<engine::JavaValue>("setMessage", _mMessage);
    // Without this the back button could close the alert unanswered, and a poller of isPressYes
    // would wait on.
    builder.Call<engine::JavaValue>("setCancelable", false);
    auto listener = std::make_shared<PositiveButtonListener>(shared_from_this());
    builder.Call<engine::JavaValue>("setPositiveButton", _mYes, engine::JavaValue(listener));
    engine::AndroidJavaObject dialog = builder.Call<engine::AndroidJavaObject>("create");
    dialog.Call("show");
}

engine::JavaValue PositiveButtonListener::Invoke(const std::string& method, const engine::JavaArgs& args) {
    if (method != "onClick") return AndroidJavaProxy::Invoke(method, args);
    mDialog->isPressYes.store(true);
    return {};
}

}  // namespace OstrelCore::Utils::AndroidPermissions
