#pragma once
// The engine's Android player class and its current activity, through which the
// library's bridges reach Android (package manager, dialogs, settings, context).
#include "engine/device/AndroidJavaObject.h"

namespace OstrelCore::Utils::DeviceData {

struct AndroidPlayer {
    // The Java class whose static currentActivity is the running activity.
    static constexpr const char* ClassName = "engine.Player";

    // A new reference to the current activity. A failure of the Java bridge
    // raises engine::AndroidJavaException.
    static engine::AndroidJavaObject CurrentActivity();
};

}  // namespace OstrelCore::Utils::DeviceData
