#pragma once
// A polyline (state only): positions in world space (useWorldSpace) or in the
// object's local space, a width and a colour from start to end.
#include <span>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Renderer.h"

namespace engine {

class LineRenderer : public Renderer {
public:
    bool useWorldSpace = true;
    bool loop = false;
    float startWidth = 1.0f;
    float endWidth = 1.0f;
    float widthMultiplier = 1.0f;
    Color startColor = Color::white;
    Color endColor = Color::white;

    int positionCount() const { return static_cast<int>(positions_.size()); }
    // Grows with zero positions or drops the last ones; a negative count gives 0.
    void SetPositionCount(int count);
    // A bad index logs an error: GetPosition gives zero, SetPosition changes nothing.
    Vector3 GetPosition(int index) const;
    void SetPosition(int index, const Vector3& position);
    // Writes the first min(positionCount, positions.size()) positions; the count
    // itself is not changed (set it first). Returns how many were written.
    int SetPositions(std::span<const Vector3> positions);
    const std::vector<Vector3>& positions() const { return positions_; }

    // The box around the positions (carried into the world when local), grown by
    // half the larger width in x and y.
    Bounds bounds() const override;

private:
    std::vector<Vector3> positions_;
};

}  // namespace engine
