#pragma once
// A rectangle of `size` around `offset`, turned and scaled with the transform (under
// a rotated parent with uneven scale it becomes the parallelogram the transform
// makes of it).
#include "engine/physics2d/Collider2D.h"

namespace engine {

class BoxCollider2D : public Collider2D {
public:
    Vector2 size{1.0f, 1.0f};  // local units; negative sizes count as positive

    void BuildWorldShape(detail::Shape2D& shape) const override;
};

}  // namespace engine
