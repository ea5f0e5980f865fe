#pragma once
// One configured permission: whether the start-up check insists on it, and the
// localization terms of the two dialogs that explain it.
#include <string>

#include "utility-library/AndroidPermissions/AndroidPermission.h"

namespace OstrelCore::Utils::AndroidPermissions {

// Terms, translated into the current language when a dialog is built.
struct TextsForDialog {
    std::string TitleTerm;
    std::string MessageTerm;
    std::string YesTextTerm;
};

struct PermissionProperty {
    bool IsCritical = false;
    AndroidPermission PermissionType = AndroidPermission::ACCESS_COARSE_LOCATION;
    TextsForDialog TextsForDenied;  // shown when the system will no longer ask
    TextsForDialog TextsForAsk;     // shown before asking again

    // "android.permission." and the enumeration name ("android.permission.CAMERA").
    std::string PermissionName() const { return std::string("android.permission.") + ToString(PermissionType); }
};

}  // namespace OstrelCore::Utils::AndroidPermissions
