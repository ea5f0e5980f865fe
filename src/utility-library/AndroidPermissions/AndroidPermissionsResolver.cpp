/*
 * Drives permission requests as routines that poll rather than block. A request starts a delayed
 * read of its outcome, which goes to a callback; at start-up that callback opens a dialog whose
 * button, or the return from another screen, leads to the next request. The start-up check runs
 * beside this chain and watches the grant itself, so it can finish while a dialog or an outcome is
 * still pending. The configuration is loaded on awakening and must be there before the check or
 * GetPermission reads it.
 */
#include "utility-library/AndroidPermissions/AndroidPermissionsResolver.h"

#include <exception>

#include "engine/async/FrameWaits.h"
#include "engine/core/Debug.h"
#include "engine/device/AndroidJavaClass.h"
#include "engine/device/Permission.h"
#include "engine/device/Resources.h"
#include "engine/localization/LocalizationManager.h"
#include "engine/scene/Application.h"
#include "utility-library/AndroidPermissions/AndroidDialog.h"
#include "utility-library/DeviceData/AndroidPlayer.h"

namespace OstrelCore::Utils::AndroidPermissions {
namespace {

// A term without a translation is shown as it is, so a dialog still has text when the localization
// lacks an entry.
std::string Translate(const std::string& term) {
    return engine::LocalizationManager::GetTranslation(term).value_or(term);
}

}  // namespace

void AndroidPermissionsResolver::OnAwakened() {
    _permissionsConfig = engine::Resources::Load<PermissionsConfiguration>(PermissionsConfiguration::AssetName);
    if (!_permissionsConfig) {
        engine::Debug::LogErrorFormat("[AndroidPermissionsResolver] No asset \"{0}\"; no permission is configured",
                                      PermissionsConfiguration::AssetName);
        // An empty configuration keeps the later dereferences valid; the start-up check then finds
        // nothing to ask for and raises the event.
        _permissionsConfig = std::make_shared<PermissionsConfiguration>();
    }
}

void AndroidPermissionsResolver::OnStarted() {
    if (_requestCriticalPermissions)
        CheckCriticalPermissionsAsync(GetCancellationTokenOnDestroy()).Forget();
    else
        _resolvedEvent.Invoke();
}

bool AndroidPermissionsResolver::IsGranted(const PermissionProperty& permission) {
    return engine::Permission::HasUserAuthorizedPermission(permission.PermissionName());
}

// Handles one entry at a time, in configured order. With CAMERA critical and not granted, then
// RECORD_AUDIO not critical, it asks for CAMERA, polls every 0.1 s until that is allowed, skips
// RECORD_AUDIO and raises the event.
engine::Task<> AndroidPermissionsResolver::CheckCriticalPermissionsAsync(engine::CancellationToken token) {
    engine::Debug::Log("Begin check permissions");
    // A copy, so the loop does not depend on the configuration's own vector across its waits.
    const std::vector<PermissionProperty> entries = _permissionsConfig->Permission();
    for (const PermissionProperty& entry : entries) {
        if (!entry.IsCritical || IsGranted(entry)) continue;
        // The name and the cleared flag must be in place before asking, because the outcome
        // callback compares the one and sets the other.
        _askedPermission = entry.PermissionName();
        _isAllowOnePermission = false;
        AskAtStartUp(entry);
        while (!_isAllowOnePermission && !IsGranted(entry)) co_await engine::Delay(_waitStep, token);
    }
    // No permission name is empty, so an outcome that arrives from here on matches nothing and
    // leaves the flag alone.
    _askedPermission.clear();
    engine::Debug::Log("All critical permissions was granted");
    _resolvedEvent.Invoke();
}

// Calls itself again through the dialogs until the permission is granted. The entry is captured by
// value because the callbacks run long after this call has returned. If the permission has been
// granted by the time of a repeat, RequestPermission calls nothing back and the chain ends there;
// the check's own poll notices the grant.
void AndroidPermissionsResolver::AskAtStartUp(PermissionProperty entry) {
    RequestPermission(entry, [this, entry](StatusPermission status) {
        switch (status) {
            case StatusPermission::Allow:
                // An outcome read after the check moved on must not let the next entry pass.
                if (_askedPermission == entry.PermissionName()) _isAllowOnePermission = true;
                break;
            case StatusPermission::Cancel:
                // The explanation comes first and the system is asked again once its button is
                // pressed.
                ShowDialog(entry.TextsForAsk, [this, entry] { AskAtStartUp(entry); });
                break;
            case StatusPermission::Deny:
                ShowDialog(entry.TextsForDenied, [this] { OpenSettings(); });
                // Waits beside the dialog, not behind its button: losing and regaining focus in
                // whatever way brings the next request, whether or not the settings page was
                // opened from here.
                WaitForReturnAsync([this, entry] { AskAtStartUp(entry); }, GetCancellationTokenOnDestroy()).Forget();
                break;
        }
    });
}

void AndroidPermissionsResolver::RequestPermission(PermissionProperty permission,
                                                   std::function<void(StatusPermission)> statusPermission) {
    const std::string name = permission.PermissionName();
    engine::Debug::Log("***** Request : " + name);
    // The callback is not called here, so a caller that must act on an existing grant has to test
    // IsGranted itself.
    if (IsGranted(permission)) return;
    engine::Permission::RequestUserPermission(name);
    ReadOutcomeAsync(std::move(permission), std::move(statusPermission), GetCancellationTokenOnDestroy()).Forget();
}

engine::Task<> AndroidPermissionsResolver::ReadOutcomeAsync(PermissionProperty permission,
                                                            std::function<void(StatusPermission)> statusPermission,
                                                            engine::CancellationToken token) {
    // The request call hands back no result, so the outcome is read from the system's state later.
    // The delay gives the system's dialog time to appear and take the focus; without it the focus
    // test below could pass before the dialog is up.
    co_await engine::Delay(OutcomeDelay, token);
    // The system's dialog takes the focus while it is up.
    while (!engine::Application::isFocused()) co_await engine::NextFrame(token);
    const std::string name = permission.PermissionName();
    // Granted gives Allow. Otherwise Android's rationale answer decides: true gives Cancel, false
    // gives Deny. Android also answers false for a permission that was never asked for, so the
    // answer tells the two apart only after a request.
    StatusPermission status = StatusPermission::Allow;
    if (!IsGranted(permission))
        status = ShouldShowRequestPermissionRationale(name) ? StatusPermission::Cancel : StatusPermission::Deny;
    if (statusPermission) statusPermission(status);
    engine::Debug::Log("***** " + name + " permission is " + ToString(status));
}

bool AndroidPermissionsResolver::ShouldShowRequestPermissionRationale(const std::string& permission) {
    try {
        engine::AndroidJavaClass activityCompat(ActivityCompatClass);
        engine::AndroidJavaObject activity = DeviceData::AndroidPlayer::CurrentActivity();
        return activityCompat.CallStatic<bool>("shouldShowRequestPermissionRationale", activity, permission);
    } catch (const std::exception& e) {
        // Asking again is the safe answer.
        engine::Debug::LogWarning("[AndroidPermissionsResolver] " + std::string(e.what()));
        // True turns into Cancel, so a failed Java call leads to the asking dialog and not to the
        // settings page.
        return true;
    }
}

PermissionProperty AndroidPermissionsResolver::GetPermission(AndroidPermission type) const {
    for (const PermissionProperty& entry : _permissionsConfig->Permission())
        if (entry.PermissionType == type) return entry;
    return PermissionProperty{};
}

void AndroidPermissionsResolver::ShowDialog(TextsForDialog textsForDialog, std::function<void()> action) {
    auto dialog = std::make_shared<AndroidDialog>(Translate(textsForDialog.TitleTerm),
                                                  Translate(textsForDialog.MessageTerm),
                                                  Translate(textsForDialog.YesTextTerm));
    // The wait shares ownership of the dialog, and the flag stays true once set, so a press
    // between two polls is not lost. If this component is destroyed first, the wait ends and the
    // action does not run.
    WaitForPressAsync(dialog, std::move(action), GetCancellationTokenOnDestroy()).Forget();
    dialog->ShowDialog();
}

engine::Task<> AndroidPermissionsResolver::WaitForPressAsync(std::shared_ptr<AndroidDialog> dialog,
                                                             std::function<void()> action,
                                                             engine::CancellationToken token) {
    while (!dialog->isPressYes.load()) co_await engine::Delay(_waitStep, token);
    if (action) action();
}

// Two phases in a fixed order: focus must be lost before its return counts. With the second loop
// alone the action would run at once, while the player is still in the game.
engine::Task<> AndroidPermissionsResolver::WaitForReturnAsync(std::function<void()> action,
                                                              engine::CancellationToken token) {
    co_await engine::Delay(_waitStep, token);
    while (engine::Application::isFocused()) co_await engine::WaitForEndOfFrame(token);
    while (!engine::Application::isFocused()) co_await engine::WaitForEndOfFrame(token);
    action();
}

void AndroidPermissionsResolver::OpenSettings() {
    engine::AndroidJavaObject activity = DeviceData::AndroidPlayer::CurrentActivity();
    const std::string packageName = activity.Call<std::string>("getPackageName");
    engine::AndroidJavaClass uriClass("android.net.Uri");
    // Builds "package:" followed by the package name, the form of address by which the settings
    // action finds the application's page.
    engine::AndroidJavaObject uri =
        uriClass.CallStatic<engine::AndroidJavaObject>("fromParts", "package", packageName, engine::JavaValue());
    engine::AndroidJavaObject intent("android.content.Intent", "android.settings.APPLICATION_DETAILS_SETTINGS", uri);
    intent.Call<engine::JavaValue>("addCategory", "android.intent.category.DEFAULT");
    // setFlags replaces the intent's whole flag set, so a further flag has to be combined into
    // this value.
    intent.Call<engine::JavaValue>("setFlags", FlagActivityNewTask);
    activity.Call("startActivity", intent);
}

}  // namespace OstrelCore::Utils::AndroidPermissions
