#pragma once

#include <BulletCollision/CollisionShapes/btBoxShape.h>

#include <optional>

#include "engine/math/Bounds.h"
#include "engine/math/Quat.h"

namespace vantoro {

// Bullet works unchanged in our left-handed axes.
inline btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
inline btTransform ToBullet(Vec3 position, Quat rotation) {
    return btTransform({rotation.x, rotation.y, rotation.z, rotation.w}, ToBullet(position));
}
inline Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quat FromBullet(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }

inline BoundingBox Grown(const BoundingBox& box, float by) {
    return {box.min - kOne * by, box.max + kOne * by};
}
/// All that the box covers on its way.
inline BoundingBox Swept(const BoundingBox& box, Vec3 travel) {
    return {Min(box.min, box.min + travel), Max(box.max, box.max + travel)};
}
/// The axis-aligned box around a turned one.
BoundingBox BoundsOf(Vec3 center, Quat rotation, Vec3 extents);

/// A triangle, a box or a sphere, placed in the world.
struct Piece {
    const btConvexShape& shape;
    btTransform pose;
};

/// Every point within `radius` of a box. With no core it is a sphere.
struct RoundedBox {
    Vec3 center;
    Quat rotation;
    Vec3 core;  ///< Half the inner box's size.
    float radius = 0;

    static RoundedBox Sphere(Vec3 center, float radius) { return {.center = center, .radius = radius}; }
    Vec3 Extents() const { return core + kOne * radius; }
    BoundingBox Bounds() const { return Grown(BoundsOf(center, rotation, core), radius); }
    /// The sphere in one of its eight corners.
    RoundedBox Corner(int index) const;
    btBoxShape ToShape() const;
};

/// How a rounded box and a piece lie to each other.
struct Gap {
    Vec3 point;      ///< The piece's nearest.
    Vec3 normal;     ///< From the piece towards the box.
    float distance;  ///< Negative when they overlap.
};
/// Nothing in the rare poses that Bullet cannot resolve.
std::optional<Gap> GapBetween(const RoundedBox& box, const Piece& piece);

}  // namespace vantoro
