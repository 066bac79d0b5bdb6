#pragma once

#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <array>
#include <vector>

#include "engine/physics/bullet/Shape.h"

namespace vantoro {

/// Keeps one moving body out of the colliders around it.
class ContactSolver {
public:
    /// A place where the body touches a collider, or is about to.
    struct Point {
        Collider* collider;
        Gap gap;
        Vec3 impulse;
    };

    ContactSolver() { points.reserve(256); }

    void Clear() { points.clear(); }
    /// Adds where `hull` comes within `reach` of the shape.
    void Gather(const RoundedBox& hull, const Shape& shape, float reach);
    /// Changes the body's velocities so that it goes no further than the points in `seconds`, and eases it
    /// out of those it is past. Returns the points that count, with what each did.
    const std::vector<Point>& Solve(btRigidBody& body, float friction, float seconds);

private:
    static constexpr std::size_t kMostPoints = 16;

    void DropSeamsAndRepeats();

    std::vector<Point> points;
    btSequentialImpulseConstraintSolver solver;
    btCollisionObject scenery;  // Stands for every collider: none of them yields.
    std::array<btPersistentManifold, kMostPoints> manifolds;
};

}  // namespace vantoro
