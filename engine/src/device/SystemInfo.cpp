/*
 * Reports the device model, type and operating system from stored values that start with desktop
 * defaults. The platform is not queried: the operating system reads "Linux" until a setter changes
 * it.
 */
#include "engine/device/SystemInfo.h"

#include "engine/core/RuntimeReset.h"

namespace engine {
namespace {

struct State {
    std::string model = "Desktop";
    DeviceType type = DeviceType::Desktop;
    std::string operatingSystem = "Linux";
};

State& Current() {
    static State& state = RuntimeReset::Keep<State>();
    return state;
}

}  // namespace

const char* ToString(DeviceType type) {
    switch (type) {
        case DeviceType::Unknown: return "Unknown";
        case DeviceType::Handheld: return "Handheld";
        case DeviceType::Console: return "Console";
        case DeviceType::Desktop: return "Desktop";
    }
    // Covers values outside the enumeration, which match no case.
    return "Unknown";
}

std::string SystemInfo::deviceModel() { return Current().model; }
DeviceType SystemInfo::deviceType() { return Current().type; }
std::string SystemInfo::operatingSystem() { return Current().operatingSystem; }

// The three values are independent: setting the type to Handheld leaves the model at "Desktop"
// until it is set as well.
void SystemInfo::SetDeviceModel(std::string model) { Current().model = std::move(model); }
void SystemInfo::SetDeviceType(DeviceType type) { Current().type = type; }
void SystemInfo::SetOperatingSystem(std::string description) { Current().operatingSystem = std::move(description); }

}  // namespace engine
