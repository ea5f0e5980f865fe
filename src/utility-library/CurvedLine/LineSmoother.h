#pragma once
// A polyline through the given points with extra samples of a smooth curve
// between neighbours: between points i and i + 1, d apart, k = d / segmentSize
// (truncated, in single precision) gives k − 1 samples at times i + s/k when k is
// at least 2. Each axis is a curve with one key per point (time i), its tangents
// smoothed from the neighbouring keys. A segment size of 0 or less, or not a
// number, adds nothing; k is at most MaxSubdivisions, whatever the ratio.
#include <span>
#include <vector>

#include "engine/math/Vector3.h"

namespace OstrelCore::Utils::CurvedLine {

class LineSmoother {
public:
    static constexpr int MaxSubdivisions = 1000;

    static std::vector<engine::Vector3> SmoothLine(std::span<const engine::Vector3> points, float segmentSize);
};

}  // namespace OstrelCore::Utils::CurvedLine
