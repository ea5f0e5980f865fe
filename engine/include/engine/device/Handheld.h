#pragma once
// The device's vibrator. The desktop has none: every vibration is recorded (tests
// and the runner read them) and nothing else happens.
#include <vector>

namespace engine {

struct Vibration {
    float seconds = 0.0f;
    float intensity = 1.0f;  // 0..1
    float sharpness = 1.0f;  // 0..1

    friend bool operator==(const Vibration&, const Vibration&) = default;
};

class Handheld {
public:
    // Length of the platform's plain vibration.
    static constexpr float DefaultSeconds = 0.5f;

    // The platform's plain vibration: DefaultSeconds at full intensity and sharpness.
    static void Vibrate();
    // Intensity and sharpness are clamped to 0..1. A duration that is not a
    // positive number, or a value that is not a number, is bad data: it is logged
    // as a warning and nothing vibrates.
    static void Vibrate(float seconds, float intensity = 1.0f, float sharpness = 1.0f);

    // Vibrations since the start or the last Clear, in order.
    static const std::vector<Vibration>& Vibrations();
    static void ClearVibrations();
};

}  // namespace engine
