#pragma once
// Draws the line renderer of its object through its CurvedLinePoint markers.
// After every frame's updates it reads the markers' positions (local ones with
// `isLocal`) and, when one of them has moved by 0.00001 or more since the line
// was last set, hands the line renderer the positions, smoothed by LineSmoother
// when `isNeedToSmooth`. The markers are gathered (active ones, on its object and
// below, depth first) while `linePoints` is empty; destroyed markers are left out.
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "utility-library/CurvedLine/CurvedLinePoint.h"

namespace OstrelCore::Utils::CurvedLine {

class CurvedLineRenderer : public engine::MonoBehaviour {
public:
    bool isLocal = false;
    float lineSegmentSize = 0.15f;
    bool showGizmos = true;
    bool isNeedToSmooth = true;
    float gizmoSize = 0.1f;
    engine::Color gizmoColor{1.0f, 0.0f, 0.0f, 0.5f};
    std::vector<engine::Ref<CurvedLinePoint>> linePoints;
    std::vector<engine::Vector3> linePositions;
    std::vector<engine::Vector3> linePositionsOld;

    void LateUpdate() override {
        GetPoints();
        SetPointsToLine();
    }
    void GetPoints();
    void SetPointsToLine();

private:
    bool Moved() const;
};

}  // namespace OstrelCore::Utils::CurvedLine
