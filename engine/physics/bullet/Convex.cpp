/*
 * Measures the gap between a rounded box and a convex piece with Bullet's GJK, falling back on EPA
 * when they overlap. Shapes and solvers are built afresh for each query, so no state passes
 * between calls.
 */
#include "engine/physics/bullet/Convex.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>

namespace vantoro {
namespace {

Vec3 Abs(Vec3 v) { return Max(v, -v); }

}  // namespace

BoundingBox BoundsOf(Vec3 center, Quat rotation, Vec3 extents) {
    const Vec3 reach = Abs(rotation * kRight * extents.x) + Abs(rotation * kUp * extents.y) +
                       Abs(rotation * kForward * extents.z);
    return {center - reach, center + reach};
}

RoundedBox RoundedBox::Corner(int index) const {
    // Bits 0, 1 and 2 pick the sides along x, y and z: index 5 is (1, -1, 1).
    const Vec3 side{index & 1 ? 1.f : -1.f, index & 2 ? 1.f : -1.f, index & 4 ? 1.f : -1.f};
    return Sphere(center + rotation * (core * side), radius);
}

btBoxShape RoundedBox::ToShape() const {
    btBoxShape shape(ToBullet(Extents()));
    // Bullet counts the margin inside a box's half extents, so what remains within is the core.
    shape.setMargin(radius);
    return shape;
}

std::optional<Gap> GapBetween(const RoundedBox& box, const Piece& piece) {
    // Measured from the box's centre, where floats are finest.
    btGjkPairDetector::ClosestPointInput poses;
    poses.m_transformA = ToBullet({}, box.rotation);
    poses.m_transformB = piece.pose;
    poses.m_transformB.getOrigin() -= ToBullet(box.center);

    const btBoxShape shape = box.ToShape();
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver depth;
    btPointCollector nearest;
    btGjkPairDetector(&shape, &piece.shape, &simplex, &depth).getClosestPoints(poses, nearest, nullptr);
    if (!nearest.m_hasResult) return std::nullopt;
    // The piece was shifted by the box's centre, so the point is shifted back; normal and distance
    // are unaffected.
    return Gap{box.center + FromBullet(nearest.m_pointInWorld), FromBullet(nearest.m_normalOnBInWorld),
               nearest.m_distance};
}

}  // namespace vantoro
