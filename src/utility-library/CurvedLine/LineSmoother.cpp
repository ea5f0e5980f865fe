/*
 * Builds the denser line by sampling three curves, one for each axis, that share the point index
 * as their time. The given points are copied as they are, and only the samples between them come
 * from the curves.
 */
#include "utility-library/CurvedLine/LineSmoother.h"

#include "engine/render/AnimationCurve.h"

namespace OstrelCore::Utils::CurvedLine {
namespace {

engine::AnimationCurve AxisCurve(std::span<const engine::Vector3> points, int axis) {
    std::vector<engine::Keyframe> keys;
    keys.reserve(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) keys.emplace_back(static_cast<float>(i), points[i][axis]);
    engine::AnimationCurve curve(std::move(keys));
    // Runs after all keys are in, since a tangent depends on the neighbouring keys.
    for (int i = 0; i < curve.length(); ++i) curve.SmoothTangents(i, 0.0f);
    return curve;
}

}  // namespace

std::vector<engine::Vector3> LineSmoother::SmoothLine(std::span<const engine::Vector3> points, float segmentSize) {
    // Written as a negation so that NaN also returns the points unchanged.
    if (!(segmentSize > 0.0f)) return {points.begin(), points.end()};
    const engine::AnimationCurve x = AxisCurve(points, 0), y = AxisCurve(points, 1), z = AxisCurve(points, 2);
    std::vector<engine::Vector3> line;
    for (std::size_t i = 0; i < points.size(); ++i) {
        line.push_back(points[i]);
        if (i + 1 == points.size()) break;
        const float distance = engine::Vector3::Distance(points[i], points[i + 1]);
        // A tiny segment size (or an infinite distance) would overflow the count
        // or ask for samples without end; NaN fails the comparison too.
        const float ratio = distance / segmentSize;
        const int k = ratio < static_cast<float>(MaxSubdivisions) ? static_cast<int>(ratio) : MaxSubdivisions;
        // Distance 1 with segment size 0.3 gives k = 3 and samples at i + 1/3 and i + 2/3. Steps 0
        // and k would fall on the points themselves and duplicate them.
        for (int s = 1; s < k; ++s) {
            const float time = static_cast<float>(i) + static_cast<float>(s) / static_cast<float>(k);
            line.emplace_back(x.Evaluate(time), y.Evaluate(time), z.Evaluate(time));
        }
    }
    return line;
}

}  // namespace OstrelCore::Utils::CurvedLine
