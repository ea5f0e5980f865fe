#pragma once
// AndroidPermissionsResolver: the one component through which a game gets
// Android runtime permissions.
//
// At start it walks the configured permissions and insists on every critical
// one: it asks the system; when the person at the device declines, it explains
// why in a native dialog and asks again, or, when the system will no longer ask,
// explains how to allow it, opens the app's settings page and asks again once
// the player is back. Each poll of the wait also asks whether the permission is
// granted by now, so one granted on the settings page or in the system dialog
// after the read-out ends the wait too. When every critical permission is
// granted, _resolvedEvent is raised (at once when the check is switched off).
//
// RequestPermission reports the outcome of one request once, read 1 s after the
// request and not before the system's dialog has closed (the game has its focus
// back); it reports nothing for a permission that is already granted.
//
// All of it runs on the main thread as frame-stepped routines that end with the
// component; only the dialogs' buttons are pressed on Android's UI thread.
#include <functional>
#include <memory>
#include <string>

#include "engine/async/CancellationToken.h"
#include "engine/async/Event.h"
#include "engine/async/Task.h"
#include "utility-library/AndroidPermissions/AndroidPermission.h"
#include "utility-library/AndroidPermissions/PermissionProperty.h"
#include "utility-library/AndroidPermissions/PermissionsConfiguration.h"
#include "utility-library/Reusable/SceneSingleton.h"

namespace OstrelCore::Utils::AndroidPermissions {

class AndroidPermissionsResolver : public Reusable::SceneSingleton<AndroidPermissionsResolver> {
public:
    // The class that answers whether Android would show a rationale.
    static constexpr const char* ActivityCompatClass = "android.support.v4.app.ActivityCompat";
    // Seconds between a request and the reading of its outcome.
    static constexpr float OutcomeDelay = 1.0f;
    // Intent flag: start the activity in a new task.
    static constexpr int FlagActivityNewTask = 268435456;

    // Set in the scene.
    bool _requestCriticalPermissions = true;
    engine::UIEvent<> _resolvedEvent;

    void RequestPermission(PermissionProperty permission, std::function<void(StatusPermission)> statusPermission);
    // The first configured entry of that type; an entry with every field at its
    // default when none has it.
    PermissionProperty GetPermission(AndroidPermission type) const;
    // Shows a one-button dialog with the translated texts; `action` (may be
    // empty) runs once its button has been pressed.
    void ShowDialog(TextsForDialog textsForDialog, std::function<void()> action);
    // Opens the system settings page of this application.
    void OpenSettings();

    static bool IsGranted(const PermissionProperty& permission);

protected:
    void OnAwakened() override;
    void OnStarted() override;

private:
    engine::Task<> CheckCriticalPermissionsAsync(engine::CancellationToken token);
    // Asks for one entry and reacts to its outcome as the start-up check does.
    void AskAtStartUp(PermissionProperty entry);
    engine::Task<> ReadOutcomeAsync(PermissionProperty permission, std::function<void(StatusPermission)> statusPermission,
                                    engine::CancellationToken token);
    engine::Task<> WaitForPressAsync(std::shared_ptr<class AndroidDialog> dialog, std::function<void()> action,
                                     engine::CancellationToken token);
    // Runs `action` once the application has lost its focus and regained it.
    engine::Task<> WaitForReturnAsync(std::function<void()> action, engine::CancellationToken token);
    static bool ShouldShowRequestPermissionRationale(const std::string& permission);

    std::shared_ptr<PermissionsConfiguration> _permissionsConfig;
    // The permission the start-up check waits for, and whether it was allowed.
    std::string _askedPermission;
    bool _isAllowOnePermission = false;
    float _waitStep = 0.1f;
};

}  // namespace OstrelCore::Utils::AndroidPermissions
