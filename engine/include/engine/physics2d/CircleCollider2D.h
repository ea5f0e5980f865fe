#pragma once
// A circle of `radius` around `offset`. The radius scales with the larger of the
// transform's |x| and |y| world scale, so the shape stays a circle.
#include "engine/physics2d/Collider2D.h"

namespace engine {

class CircleCollider2D : public Collider2D {
public:
    float radius = 0.5f;  // local units

    void BuildWorldShape(detail::Shape2D& shape) const override;
};

}  // namespace engine
