/*
 * Records each accepted vibration in a list that callers can inspect and clear; no hardware is
 * driven here.
 */
#include "engine/device/Handheld.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/RuntimeReset.h"

namespace engine {
namespace {

std::vector<Vibration>& Recorded() {
    static std::vector<Vibration>& recorded = RuntimeReset::Keep<std::vector<Vibration>>();
    return recorded;
}

}  // namespace

void Handheld::Vibrate() { Vibrate(DefaultSeconds); }

void Handheld::Vibrate(float seconds, float intensity, float sharpness) {
    // NaN has to be refused here because std::clamp would pass it through into the record. An
    // infinite intensity or sharpness is accepted and clamped to 0 or 1.
    if (!std::isfinite(seconds) || seconds <= 0.0f || std::isnan(intensity) || std::isnan(sharpness)) {
        Debug::LogWarningFormat("[Handheld] vibration of {0} s (intensity {1}, sharpness {2}) ignored", seconds,
                                intensity, sharpness);
        return;
    }
    Recorded().push_back({seconds, std::clamp(intensity, 0.0f, 1.0f), std::clamp(sharpness, 0.0f, 1.0f)});
}

// Refers to the live list, so later Vibrate and ClearVibrations calls show through it.
const std::vector<Vibration>& Handheld::Vibrations() { return Recorded(); }

void Handheld::ClearVibrations() { Recorded().clear(); }

}  // namespace engine
