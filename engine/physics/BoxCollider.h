#pragma once

#include "engine/physics/Collider.h"

namespace vantoro {

class BoxCollider : public Collider {
public:
    explicit BoxCollider(Vec3 size = kOne, Vec3 center = {}) : size(size), center(center) {}

    Vec3 size, center;  ///< In the object's own space.
    /// As a body's shape: the radius of its edges in world units. Round edges slide over seams.
    float rounding = 0.05f;

private:
    std::unique_ptr<Shape> MakeShape() override;
};

}  // namespace vantoro
