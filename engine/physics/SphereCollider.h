#pragma once

#include "engine/physics/Collider.h"

namespace vantoro {

/// Stays round under an uneven scale: the largest axis counts.
class SphereCollider : public Collider {
public:
    explicit SphereCollider(float radius = 0.5f, Vec3 center = {}) : radius(radius), center(center) {}

    float radius;  ///< In the object's own space, like the centre.
    Vec3 center;

private:
    std::unique_ptr<Shape> MakeShape() override;
};

}  // namespace vantoro
