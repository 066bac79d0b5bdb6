#pragma once

#include <optional>
#include <span>

#include "engine/math/Vec.h"

namespace vantoro {

struct Ray {
    Vec3 origin;
    Vec3 direction;  ///< Of unit length.

    constexpr Vec3 At(float distance) const { return origin + direction * distance; }
};

/// Axis-aligned.
struct BoundingBox {
    Vec3 min, max;

    /// No points give a box of no size at the origin.
    static BoundingBox FromPoints(std::span<const Vec3> points);
    constexpr Vec3 Center() const { return (min + max) * 0.5f; }
    constexpr Vec3 Extents() const { return (max - min) * 0.5f; }
    constexpr Vec3 Size() const { return max - min; }
};

struct BoundingSphere {
    Vec3 center;
    float radius = 0;

    /// Centred on the points' box, and reaching the farthest of them.
    static BoundingSphere FromPoints(std::span<const Vec3> points);
    /// Touching counts.
    constexpr bool Intersects(const BoundingSphere& other) const {
        return (center - other.center).SqrLength() <= (radius + other.radius) * (radius + other.radius);
    }
    /// How far along the ray it is first met: 0 from inside, nothing on a miss.
    std::optional<float> HitDistance(const Ray& ray) const;
};

}  // namespace vantoro
