/*
 * Answers spatial queries against the current physics world. Each query builds a box around the
 * space it covers, asks the world for the shapes there, and tests those precisely. Casts pass
 * through CollectNearest, which keeps the closest hits in order of distance, while overlaps are
 * gathered in the order they turn up. The caller provides the storage, and its size limits the
 * number of results.
 */
#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/physics/SphereCollider.h"
#include "engine/physics/bullet/PhysicsWorld.h"

namespace vantoro::Physics {
namespace {

// Requires a current world; there is no null check.
PhysicsWorld& World() { return *PhysicsWorld::current; }

BoundingBox RegionOf(const Ray& ray, float radius, float length) {
    return Swept(Grown({ray.origin, ray.origin}, radius), ray.direction * length);
}

/// Fills `hits` with the nearest of what `cast(const Shape&)` finds in the region.
template <class Cast>
int CollectNearest(const BoundingBox& region, QueryFilter filter, std::span<RaycastHit> hits, Cast cast) {
    std::size_t count = 0;
    World().ForEachShape(region, filter, [&](const Shape& shape) {
        const std::optional<RaycastHit> hit = cast(shape);
        if (!hit) return;
        // `hits` stays sorted by distance, and an equal distance goes after those already there.
        const auto place =
            std::ranges::upper_bound(hits.first(count), hit->distance, {}, &RaycastHit::distance);
        // The storage is full of nearer hits, or has no room at all.
        if (place == hits.end()) return;
        count = std::min(count + 1, hits.size());
        // When full, the farthest hit drops off: with room for two holding 3 and 7, a hit at 5
        // leaves 3 and 5.
        std::shift_right(place, hits.begin() + count, 1);
        *place = *hit;
    });
    return static_cast<int>(count);
}

/// Moves the sphere on by as much as is sure to be free, until it arrives or is seen to pass.
std::optional<RaycastHit> SweepToPiece(const Ray& ray, float radius, float length, const Piece& piece) {
    constexpr float kArrived = 1e-3f;
    float distance = 0;
    // The limit on steps ends grazing approaches that close in ever more slowly; running out
    // counts as a miss.
    for (int i = 0; i < 32 && distance <= length; ++i) {
        const auto gap = GapBetween(RoundedBox::Sphere(ray.At(distance), radius), piece);
        if (!gap) break;
        // A sphere that already touches at the start has no surface to arrive at, so it reports
        // distance 0 and a normal against the ray.
        if (i == 0 && gap->distance <= 0) return RaycastHit{nullptr, ray.origin, -ray.direction, 0};
        // How much of the gap closes for each unit travelled: a gap of 1 at an approach of 0.5
        // allows a step of 2.
        const float approach = -Dot(ray.direction, gap->normal);
        // Skipped on the first step, so that a sphere starting just off a surface can slide along
        // it or leave without a hit.
        if (i > 0 && gap->distance < kArrived) return RaycastHit{nullptr, gap->point, gap->normal, distance};
        if (approach <= 0) break;
        distance += gap->distance / approach;
    }
    return std::nullopt;
}

std::optional<RaycastHit> Sweep(const Ray& ray, float radius, float length, const Shape& shape) {
    std::optional<RaycastHit> nearest;
    shape.ForEachPiece(RegionOf(ray, radius, length), [&](const Piece& piece) {
        // The best distance so far becomes the limit for the remaining pieces, so a farther one
        // cannot replace it.
        if (const auto hit = SweepToPiece(ray, radius, nearest ? nearest->distance : length, piece))
            nearest = hit;
    });
    // SweepToPiece leaves the collider null, as a piece does not name its owner.
    if (nearest) nearest->collider = &shape.collider;
    return nearest;
}

}  // namespace

std::unique_ptr<System> MakeSystem() { return std::make_unique<PhysicsWorld>(); }

Vec3 Gravity() { return World().gravity; }
void SetGravity(Vec3 acceleration) { World().gravity = acceleration; }

std::optional<RaycastHit> Raycast(const Ray& ray, float length, QueryFilter filter) {
    RaycastHit hit;
    // Storage for a single hit makes RaycastAll keep just the nearest.
    return RaycastAll(ray, length, {&hit, 1}, filter) ? std::optional(hit) : std::nullopt;
}

int RaycastAll(const Ray& ray, float length, std::span<RaycastHit> hits, QueryFilter filter) {
    // A little wider than the ray, so that one along the join of two tiles asks both.
    return CollectNearest(RegionOf(ray, 0.01f, length), filter, hits,
                          [&](const Shape& shape) { return shape.Raycast(ray, length); });
}

std::optional<RaycastHit> SphereCast(const Ray& ray, float radius, float length, QueryFilter filter) {
    RaycastHit nearest;
    const int count =
        CollectNearest(RegionOf(ray, radius, length), filter, {&nearest, 1}, [&](const Shape& shape) {
            const auto hit = Sweep(ray, radius, length, shape);
            // Shapes touched at the start are dropped before collecting, or their distance of 0
            // would take the only place from the first real hit. SphereCastAll does report them.
            return hit && hit->distance > 0 ? hit : std::nullopt;
        });
    return count ? std::optional(nearest) : std::nullopt;
}

int SphereCastAll(const Ray& ray, float radius, float length, std::span<RaycastHit> hits,
                  QueryFilter filter) {
    return CollectNearest(RegionOf(ray, radius, length), filter, hits,
                          [&](const Shape& shape) { return Sweep(ray, radius, length, shape); });
}

int OverlapSphere(Vec3 center, float radius, std::span<Collider*> found, QueryFilter filter) {
    const RoundedBox sphere = RoundedBox::Sphere(center, radius);
    std::size_t count = 0;
    World().ForEachShape(sphere.Bounds(), filter, [&](const Shape& shape) {
        // Once `found` is full the remaining shapes are ignored, so a full result may be
        // incomplete.
        if (count < found.size() && shape.Overlap(sphere)) found[count++] = &shape.collider;
    });
    return static_cast<int>(count);
}

std::optional<Penetration> ComputePenetration(const SphereCollider& sphere, Vec3 position,
                                              const Collider& other) {
    // A collider that was never enabled has a null shape, so this must come before GetShape is
    // used.
    if (!other.IsLive()) return std::nullopt;
    // Tests the sphere as if its object stood at `position`, wherever it is now.
    const auto gap = other.GetShape()->Overlap(RoundedBox::Sphere(position + sphere.center, sphere.radius));
    // Overlap shows as a negative distance, so -0.2 becomes a depth of 0.2 along the normal.
    return gap ? std::optional(Penetration{gap->normal, -gap->distance}) : std::nullopt;
}

}  // namespace vantoro::Physics
