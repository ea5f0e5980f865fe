/*
 * Finds the outermost item coordinate or angle by one linear pass, with the comparer deciding
 * which end is meant.
 */
#include "utility-library/Scroll/ScrollDirection.h"

namespace OstrelCore::Utils::Scroll {
namespace {

template <class Value>
float Extreme(const ScrollDirection::Comparer& comparer, const ScrollObjects& items, Value value) {
    if (items.empty()) return 0.0f;
    float kept = value(*items[0]);
    for (const auto& item : items) {
        float candidate = value(*item);
        // With std::less, values 3, -1 and 2 keep -1; equal values leave the kept one alone.
        if (comparer(candidate, kept)) kept = candidate;
    }
    return kept;
}

}  // namespace

float ScrollDirection::GetObjectPosition(const Comparer& comparer, const ScrollObjects& items, ScrollType type) const {
    return Extreme(comparer, items,
                   [type](const engine::Transform& t) { return GetCurrentVector(t.position(), type); });
}

float ScrollDirection::GetObjectRotation(const Comparer& comparer, const ScrollObjects& items) const {
    // Normalising first keeps angles around zero in order: 350 and 10 compare as -10 and 10.
    return Extreme(comparer, items, [](const engine::Transform& t) { return ClampAngle(t.eulerAngles().z); });
}

}  // namespace OstrelCore::Utils::Scroll
