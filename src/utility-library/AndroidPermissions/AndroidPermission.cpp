/*
 * Maps both enumerations to their names. The permission names do more than feed the log:
 * PermissionName() puts them after "android.permission.", so a changed spelling changes what the
 * system is asked for.
 */
#include "utility-library/AndroidPermissions/AndroidPermission.h"

namespace OstrelCore::Utils::AndroidPermissions {

const char* ToString(AndroidPermission permission) {
    switch (permission) {
        case AndroidPermission::ACCESS_COARSE_LOCATION: return "ACCESS_COARSE_LOCATION";
        case AndroidPermission::ACCESS_FINE_LOCATION: return "ACCESS_FINE_LOCATION";
        case AndroidPermission::CAMERA: return "CAMERA";
        case AndroidPermission::READ_EXTERNAL_STORAGE: return "READ_EXTERNAL_STORAGE";
        case AndroidPermission::RECORD_AUDIO: return "RECORD_AUDIO";
        case AndroidPermission::WRITE_EXTERNAL_STORAGE: return "WRITE_EXTERNAL_STORAGE";
    }
    // Reached just by a value outside the enumeration; PermissionName() would then be the bare
    // "android.permission." prefix.
    return "";
}

const char* ToString(StatusPermission status) {
    switch (status) {
        case StatusPermission::Allow: return "Allow";
        case StatusPermission::Cancel: return "Cancel";
        case StatusPermission::Deny: return "Deny";
    }
    return "";
}

}  // namespace OstrelCore::Utils::AndroidPermissions
