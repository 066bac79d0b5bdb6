#include "engine/physics/bullet/ContactSolver.h"

#include <algorithm>

namespace vantoro {
namespace {

/// Sliding over a join between triangles or tiles, the edge ahead looks like a low kerb. It is told from a
/// real one by not standing out of the surface that the body is nearer to.
bool IsSeam(const Gap& gap, const Gap& nearer) {
    constexpr float kFlush = 0.02f, kParallel = 0.9999f;
    return Dot(gap.normal, nearer.normal) < kParallel &&
           Dot(gap.point - nearer.point, nearer.normal) < kFlush;
}

bool IsRepeat(const Gap& gap, const Gap& nearer) { return (gap.point - nearer.point).SqrLength() < 1e-4f; }

btManifoldPoint ToBullet(const Gap& gap, float friction) {
    btManifoldPoint point({0, 0, 0}, {0, 0, 0}, ToBullet(gap.normal), gap.distance);
    point.m_positionWorldOnA = ToBullet(gap.point + gap.normal * gap.distance);
    point.m_positionWorldOnB = ToBullet(gap.point);
    point.m_combinedFriction = friction;
    return point;
}

Vec3 ImpulseOf(const btManifoldPoint& point) {
    return FromBullet(point.m_normalWorldOnB * point.m_appliedImpulse +
                      point.m_lateralFrictionDir1 * point.m_appliedImpulseLateral1);
}

btContactSolverInfo SettingsFor(float seconds) {
    btContactSolverInfo settings;
    settings.m_timeStep = seconds;
    settings.m_numIterations = 40;
    settings.m_solverMode = SOLVER_USE_WARMSTARTING;  // Only then are the impulses written back.
    // Overlap is undone without adding speed, so it never counts as a blow.
    settings.m_splitImpulsePenetrationThreshold = 0;
    return settings;
}

}  // namespace

void ContactSolver::Gather(const RoundedBox& hull, const Shape& shape, float reach) {
    const auto add = [&](const RoundedBox& part, const Piece& piece) {
        const auto gap = GapBetween(part, piece);
        if (!gap || gap->distance > reach) return false;
        points.push_back({&shape.collider, *gap});
        return true;
    };
    shape.ForEachPiece(Grown(hull.Bounds(), reach), [&](const Piece& piece) {
        // One point would let a flat side rock, so the corners are added.
        if (add(hull, piece) && hull.core != Vec3{})
            for (int corner = 0; corner < 8; ++corner) add(hull.Corner(corner), piece);
    });
}

void ContactSolver::DropSeamsAndRepeats() {
    std::ranges::sort(points, {}, [](const Point& point) { return point.gap.distance; });
    std::size_t kept = 0;
    for (const Point& point : points) {
        const auto hides = [&](const Point& nearer) {
            return IsSeam(point.gap, nearer.gap) || IsRepeat(point.gap, nearer.gap);
        };
        if (kept < kMostPoints && std::none_of(points.begin(), points.begin() + kept, hides))
            points[kept++] = point;
    }
    points.resize(kept);
}

const std::vector<ContactSolver::Point>& ContactSolver::Solve(btRigidBody& body, float friction,
                                                              float seconds) {
    DropSeamsAndRepeats();
    if (points.empty()) return points;

    std::array<btPersistentManifold*, kMostPoints> used;
    for (std::size_t i = 0; i < points.size(); ++i) {
        manifolds[i] = btPersistentManifold(&body, &scenery, 0, BT_LARGE_FLOAT, BT_LARGE_FLOAT);
        manifolds[i].addManifoldPoint(ToBullet(points[i].gap, friction));
        used[i] = &manifolds[i];
    }
    btCollisionObject* moving = &body;
    solver.solveGroup(&moving, 1, used.data(), static_cast<int>(points.size()), nullptr, 0,
                      SettingsFor(seconds), nullptr, nullptr);
    for (std::size_t i = 0; i < points.size(); ++i)
        points[i].impulse = ImpulseOf(manifolds[i].getContactPoint(0));
    return points;
}

}  // namespace vantoro
