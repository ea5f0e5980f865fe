#pragma once
// The Android runtime permissions the library asks for, and the outcome of one request.
namespace OstrelCore::Utils::AndroidPermissions {

enum class AndroidPermission {
    ACCESS_COARSE_LOCATION = 0,
    ACCESS_FINE_LOCATION = 1,
    CAMERA = 2,
    READ_EXTERNAL_STORAGE = 3,
    RECORD_AUDIO = 4,
    WRITE_EXTERNAL_STORAGE = 5,
};

enum class StatusPermission {
    Allow = 0,   // granted
    Cancel = 1,  // declined; the system will ask again
    Deny = 2,    // declined; the system will not ask again
};

// The enumeration names ("CAMERA", "Allow").
const char* ToString(AndroidPermission permission);
const char* ToString(StatusPermission status);

}  // namespace OstrelCore::Utils::AndroidPermissions
