#pragma once
// Facts about the device that the game reports (analytics, the support mail).
// The headless desktop answers fixed values, so that runs are the same on every
// machine: model "Desktop", type Desktop, operating system "Linux". Tests and the
// runner set others; RuntimeReset restores these.
#include <string>

namespace engine {

enum class DeviceType { Unknown, Handheld, Console, Desktop };

// "Unknown", "Handheld", "Console", "Desktop".
const char* ToString(DeviceType type);

class SystemInfo {
public:
    static std::string deviceModel();
    static DeviceType deviceType();
    // The operating system's description, "Android OS 11 / API-30 (...)" on a phone.
    static std::string operatingSystem();

    static void SetDeviceModel(std::string model);
    static void SetDeviceType(DeviceType type);
    static void SetOperatingSystem(std::string description);
};

}  // namespace engine
