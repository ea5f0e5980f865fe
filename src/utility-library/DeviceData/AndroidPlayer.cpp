/*
 * Fetches the running activity by reading the Java player class's static currentActivity on every
 * call, keeping no copy.
 */
#include "utility-library/DeviceData/AndroidPlayer.h"

#include "engine/device/AndroidJavaClass.h"

namespace OstrelCore::Utils::DeviceData {

engine::AndroidJavaObject AndroidPlayer::CurrentActivity() {
    engine::AndroidJavaClass player(ClassName);
    return player.GetStatic<engine::AndroidJavaObject>("currentActivity");
}

}  // namespace OstrelCore::Utils::DeviceData
