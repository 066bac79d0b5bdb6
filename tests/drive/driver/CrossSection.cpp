/*
 * Cuts collider meshes across the road and records which stretches, to the left and right of its
 * centre line, they cover. PlacedMesh::Place puts a mesh's triangles in world space; Slice then
 * turns them into a section's own axes, clips them to a box and merges their sideways extent into
 * Spans. Ground and obstacles take the same path with a different box and the opposite test of
 * slope. Place must run first, as Slice reads only the placed triangles and bounds.
 */
#include "tests/drive/driver/CrossSection.h"

#include <algorithm>

#include "engine/assets/MeshData.h"

namespace vantoro {
namespace {

constexpr float kWidest = 40;  // To either side: enough for the far lane of a fork.
// In a section's own axes. The second is the hull's height, and its length with room to spare.
constexpr BoundingBox kSurface{{-kWidest, -2.5f, -0.3f}, {kWidest, 2.5f, 0.3f}};
constexpr BoundingBox kHullWay{{-kWidest, 0.45f, -2.8f}, {kWidest, 1.6f, 2.8f}};
constexpr float kSteepestGround = 0.7f;  // As a cosine.

/// A triangle with some of its corners cut off.
struct Polygon {
    // Three corners, plus at most one more from each of the six clips in Slice, make nine at most.
    std::array<Vec3, 10> corners;
    int count = 0;

    /// Keeps the part where `axis` times `side` is at least `limit` times `side`.
    Polygon Clipped(int axis, float side, float limit) const {
        Polygon kept;
        for (int i = 0; i < count; ++i) {
            const Vec3 from = corners[i], to = corners[(i + 1) % count];
            // Zero or more on the kept side, whichever way `side` points. With limit 40 and side
            // -1, an edge from 38 to 44 gives 2 and -4, so it is cut a third of the way along, at
            // 40.
            const float fromInside = (from[axis] - limit) * side, toInside = (to[axis] - limit) * side;
            if (fromInside >= 0) kept.corners[kept.count++] = from;
            if ((fromInside >= 0) != (toInside >= 0))
                kept.corners[kept.count++] = Lerp(from, to, fromInside / (fromInside - toInside));
        }
        return kept;
    }
};

void Slice(const CrossSection& section, const PlacedMesh& mesh, const BoundingBox& box, bool ground,
           Spans& found) {
    if (!section.IsNear(mesh.bounds)) return;
    for (const auto& triangle : mesh.triangles) {
        const auto ahead = [&](int corner) {
            return Dot(triangle[corner] - section.center, section.forward);
        };
        const auto [nearest, farthest] = std::minmax({ahead(0), ahead(1), ahead(2)});
        if (nearest > box.max.z || farthest < box.min.z) continue;
        const Vec3 normal = Cross(triangle[1] - triangle[0], triangle[2] - triangle[0]).Normalized();
        // The normal's sign counts, so the underside of a level slab is an obstacle and not
        // ground.
        if ((Dot(normal, section.up) > kSteepestGround) != ground) continue;

        Polygon part;
        for (const Vec3 corner : triangle) {
            const Vec3 offset = corner - section.center;
            part.corners[part.count++] = {Dot(offset, section.right), Dot(offset, section.up),
                                          Dot(offset, section.forward)};
        }
        for (const int axis : {1, 2, 0})
            part = part.Clipped(axis, 1, box.min[axis]).Clipped(axis, -1, box.max[axis]);
        if (part.count == 0) continue;
        const auto [left, right] =
            std::ranges::minmax(std::span(part.corners).first(part.count), {}, &Vec3::x);
        found.Add(left.x, right.x);
    }
}

}  // namespace

void Spans::Add(float left, float right) {
    constexpr float kCrack = 0.3f;
    // The range grows while the spans are scanned. Adding 1.2 to 2.8 to {0, 1} and {3, 4} swallows
    // both and leaves {0, 4}. One pass is enough because the stored spans are always more than
    // kCrack apart.
    std::erase_if(spans, [&](const Span& span) {
        if (span.left > right + kCrack || span.right < left - kCrack) return false;
        left = std::min(left, span.left);
        right = std::max(right, span.right);
        return true;
    });
    spans.push_back({left, right});
}

// The result is capped at kWidest, which is also the answer when there are no spans. In a span
// from -4 to 4, 3 gives -1: the distance to the nearer edge.
float Spans::Outside(float across) const {
    float least = kWidest;
    for (const Span& span : spans) least = std::min(least, std::max(span.left - across, across - span.right));
    return least;
}

void PlacedMesh::Place(const MeshData& mesh, const Mat4& toWorld) {
    // Mirroring reverses the winding, and with it the normals that Slice sorts by, so the corners
    // are then stored in reverse.
    const bool mirrored =
        Dot(Cross(toWorld.Vector(kRight), toWorld.Vector(kUp)), toWorld.Vector(kForward)) < 0;
    triangles.clear();
    bounds = {toWorld.Point(mesh.Bounds().Center())};
    for (const auto& indices : mesh.subMeshes)
        for (std::size_t i = 0; i < indices.size(); i += 3) {
            Triangle& triangle = triangles.emplace_back();
            for (int corner = 0; corner < 3; ++corner) {
                const Vec3 point = toWorld.Point(mesh.vertices[indices[i + corner]]);
                triangle[mirrored ? 2 - corner : corner] = point;
                bounds.radius = std::max(bounds.radius, Distance(point, bounds.center));
            }
        }
}

// A coarse test for both boxes: half the hull's length, 2.8, is also more than either box's reach
// in height.
bool CrossSection::IsNear(const BoundingSphere& sphere) const {
    const Vec3 offset = sphere.center - center;
    const float reach = sphere.radius + kHullWay.max.z;
    return std::abs(Dot(offset, forward)) < reach && std::abs(Dot(offset, up)) < reach &&
           std::abs(Dot(offset, right)) < reach + kWidest;
}

void CrossSection::FindGround(const PlacedMesh& mesh) { Slice(*this, mesh, kSurface, true, ground); }

void CrossSection::FindObstacles(const PlacedMesh& mesh, Spans& found) const {
    Slice(*this, mesh, kHullWay, false, found);
}

}  // namespace vantoro
