#pragma once
// AndroidDialog: a native one-button alert dialog that cannot be dismissed but
// by its button. It is built and shown on Android's UI thread, where the button's
// listener also runs; the main thread polls isPressYes, which therefore is atomic.
#include <atomic>
#include <memory>
#include <string>

#include "engine/device/AndroidJavaProxy.h"

namespace OstrelCore::Utils::AndroidPermissions {

class AndroidDialog : public std::enable_shared_from_this<AndroidDialog> {
public:
    AndroidDialog(std::string title, std::string message, std::string yes)
        : _mTitle(std::move(title)), _mMessage(std::move(message)), _mYes(std::move(yes)) {}

    // Asks the UI thread to build and show the dialog; returns at once.
    void ShowDialog();

    // Set once, from false to true, when the button is pressed.
    std::atomic<bool> isPressYes{false};

private:
    void BuildAndShow();

    std::string _mTitle;
    std::string _mMessage;
    std::string _mYes;
};

// The dialog's button listener ("android.content.DialogInterface$OnClickListener").
class PositiveButtonListener : public engine::AndroidJavaProxy {
public:
    static constexpr const char* Interface = "android.content.DialogInterface$OnClickListener";

    explicit PositiveButtonListener(std::shared_ptr<AndroidDialog> dialog)
        : AndroidJavaProxy(Interface), mDialog(std::move(dialog)) {}

    // onClick(dialog, which) marks the dialog pressed.
    engine::JavaValue Invoke(const std::string& method, const engine::JavaArgs& args) override;

    std::shared_ptr<AndroidDialog> mDialog;
};

}  // namespace OstrelCore::Utils::AndroidPermissions
