#pragma once
// A marker of a curved line: a child object of the CurvedLineRenderer. The
// marker's look is for the editor only.
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace OstrelCore::Utils::CurvedLine {

class CurvedLinePoint : public engine::MonoBehaviour {
public:
    bool showGizmo = true;
    float gizmoSize = 0.1f;
    engine::Color gizmoColor{1.0f, 0.0f, 0.0f, 0.5f};
};

}  // namespace OstrelCore::Utils::CurvedLine
