#pragma once

#include "engine/math/Bounds.h"

namespace vantoro::IntersectUtility {

bool Intersect(std::span<const BoundingSphere> boundSphereList1,
               std::span<const BoundingSphere> boundSphereList2);
bool Intersect(std::span<const BoundingSphere> boundSphereList1, const BoundingSphere& boundSphere);
/// A ray that starts inside a sphere hits it.
bool IntersectSphereAndRayWithLength(std::span<const BoundingSphere> boundSphereList1, const Ray& ray,
                                     float rayLength);

}  // namespace vantoro::IntersectUtility
