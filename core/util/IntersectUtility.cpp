/*
 * Tests a list of bounding spheres against another list, a single sphere or a ray of limited
 * length. Two lists are compared by running the single-sphere test for each sphere of the first,
 * so the cost can grow with the product of their lengths. Every test stops at its first hit, and
 * an empty list hits nothing.
 */
#include "core/util/IntersectUtility.h"

#include <algorithm>

namespace vantoro::IntersectUtility {

bool Intersect(std::span<const BoundingSphere> boundSphereList1,
               std::span<const BoundingSphere> boundSphereList2) {
    return std::ranges::any_of(
        boundSphereList1, [&](const BoundingSphere& sphere) { return Intersect(boundSphereList2, sphere); });
}

bool Intersect(std::span<const BoundingSphere> boundSphereList1, const BoundingSphere& boundSphere) {
    return std::ranges::any_of(boundSphereList1,
                               [&](const BoundingSphere& sphere) { return sphere.Intersects(boundSphere); });
}

bool IntersectSphereAndRayWithLength(std::span<const BoundingSphere> boundSphereList1, const Ray& ray,
                                     float rayLength) {
    return std::ranges::any_of(boundSphereList1, [&](const BoundingSphere& sphere) {
        const auto distance = sphere.HitDistance(ray);
        // A hit exactly at rayLength still counts.
        return distance && *distance <= rayLength;
    });
}

}  // namespace vantoro::IntersectUtility
