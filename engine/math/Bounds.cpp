/*
 * Fits boxes and spheres around points, and finds where a ray enters a sphere.
 */
#include "engine/math/Bounds.h"

#include <algorithm>

namespace vantoro {

BoundingBox BoundingBox::FromPoints(std::span<const Vec3> points) {
    if (points.empty()) return {};
    BoundingBox box{points[0], points[0]};
    for (const Vec3& point : points) box = {Min(box.min, point), Max(box.max, point)};
    return box;
}

BoundingSphere BoundingSphere::FromPoints(std::span<const Vec3> points) {
    BoundingSphere sphere{BoundingBox::FromPoints(points).Center()};
    for (const Vec3& point : points) sphere.radius = std::max(sphere.radius, Distance(point, sphere.center));
    return sphere;
}

std::optional<float> BoundingSphere::HitDistance(const Ray& ray) const {
    const Vec3 toCenter = center - ray.origin;
    const float outside = toCenter.SqrLength() - radius * radius;
    if (outside <= 0) return 0.f;
    // For a sphere of radius 3 centred 5 straight ahead, outside is 16, along 5 and
    // squaredHalfChord 9, so the hit is at 5 - 3 = 2.
    const float along = Dot(toCenter, ray.direction), squaredHalfChord = along * along - outside;
    // A centre behind the origin, or a line passing wide, is a miss.
    if (along < 0 || squaredHalfChord < 0) return std::nullopt;
    return along - std::sqrt(squaredHalfChord);
}

}  // namespace vantoro
