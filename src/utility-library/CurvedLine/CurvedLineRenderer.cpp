/*
 * Gathers the marker positions each frame and feeds the line renderer only when they differ from
 * those last drawn. GetPoints must run before SetPointsToLine, which compares the fresh
 * linePositions with linePositionsOld.
 */
#include "utility-library/CurvedLine/CurvedLineRenderer.h"

#include "engine/render/LineRenderer.h"
#include "engine/scene/GameObject.h"
#include "utility-library/CurvedLine/LineSmoother.h"

namespace OstrelCore::Utils::CurvedLine {

void CurvedLineRenderer::GetPoints() {
    // Markers added later are not noticed until linePoints is emptied.
    if (linePoints.empty())
        for (CurvedLinePoint* point : GetComponentsInChildren<CurvedLinePoint>()) linePoints.emplace_back(point);
    linePositions.clear();
    for (const auto& point : linePoints) {
        if (!point) continue;
        engine::Transform* t = point->transform();
        linePositions.push_back(isLocal ? t->localPosition() : t->position());
    }
}

// Indexes both lists with one counter, so they must have the same length; SetPointsToLine sees to
// that first.
bool CurvedLineRenderer::Moved() const {
    for (std::size_t i = 0; i < linePositions.size(); ++i)
        if (engine::Vector3::Distance(linePositions[i], linePositionsOld[i]) >= 0.00001f) return true;
    return false;
}

void CurvedLineRenderer::SetPointsToLine() {
    if (linePositionsOld.size() != linePositions.size())
        linePositionsOld.assign(linePositions.size(), engine::Vector3::zero);
    if (!Moved()) return;
    auto* line = GetComponent<engine::LineRenderer>();
    if (!line) return;
    const std::vector<engine::Vector3> positions =
        isNeedToSmooth ? LineSmoother::SmoothLine(linePositions, lineSegmentSize) : linePositions;
    line->SetPositionCount(static_cast<int>(positions.size()));
    line->SetPositions(positions);
    // Stored only once the line is set, so without a LineRenderer the next frame tries again.
    linePositionsOld = linePositions;
}

}  // namespace OstrelCore::Utils::CurvedLine
