/*
 * Turns flat facets into indexed meshes and supplies the plane geometry for cutting them. For a
 * visible tile, each shard's facets are welded, centred on a pivot and simplified, and then the
 * shards are merged into one mesh. A collider takes the same welding but ignores shading, so it
 * shares more vertices.
 */
#include "bake/tiles/Facet.h"

#include <algorithm>
#include <map>

#include "presentation/meshes/FracturedMeshes.h"

namespace vantoro {
namespace {

// Distances within this of a plane count as lying on it.
constexpr float kOnPlane = 1e-5f;

/// Gives equal vertices one index, so that the simplifier finds the flat regions.
class MeshBuilder {
public:
    MeshData mesh{.subMeshes = {{}, {}}};  // The outer faces, then the inner ones.

    void Add(const Facet& facet, bool shaded) {
        std::vector<int> ring;
        // Part and inner side go into the group, so shaded vertices are never shared across them.
        // A collider passes the same blanks for each corner and welds by position alone.
        for (std::size_t i = 0; i < facet.corners.size(); ++i)
            ring.push_back(
                shaded ? IndexOf(facet.corners[i], facet.normal, UvOf(facet, i), facet.part * 2 + facet.inner)
                       : IndexOf(facet.corners[i], {}, {}, 0));
        // Corners may come either way round; this makes each ring run clockwise as seen from the
        // side its normal points to.
        if (Dot(AreaVector(facet.corners), facet.normal) < 0) std::ranges::reverse(ring);
        // A fan from the first corner, which relies on the outline being convex. Corners welded
        // together would give triangles without area, so those are dropped.
        for (std::size_t i = 2; i < ring.size(); ++i)
            if (ring[0] != ring[i - 1] && ring[0] != ring[i] && ring[i - 1] != ring[i])
                for (int index : {ring[0], ring[i - 1], ring[i]})
                    mesh.subMeshes[facet.inner].push_back(index);
    }

private:
    static Vec3 UvOf(const Facet& facet, std::size_t corner) {
        const Vec2 uv = facet.uvs.empty() ? Vec2{} : facet.uvs[corner];
        return {uv.x, uv.y, static_cast<float>(facet.surface)};
    }

    int IndexOf(Vec3 position, Vec3 normal, Vec3 uv, int group) {
        // Values are rounded to steps of 1/20000, so 0.5 and 0.50001 both become 10000 and share a
        // vertex.
        std::array<long, 10> key{group};
        for (int i = 0; i < 9; ++i)
            key[i + 1] = std::lround(std::array{position, normal, uv}[i / 3][i % 3] * 2e4f);
        const auto [entry, isNew] = indices.try_emplace(key, static_cast<int>(mesh.vertices.size()));
        if (isNew) {
            mesh.vertices.push_back(position);
            mesh.normals.push_back(normal);
            mesh.uvs[0].push_back(WithW(uv, 0));
        }
        return entry->second;
    }

    std::map<std::array<long, 10>, int> indices;
};

struct Shard {
    MeshData mesh;  ///< Around its pivot.
    Vec3 pivot;
};

Shard Prepared(const Facets& facets) {
    MeshBuilder builder;
    for (const Facet& facet : facets) builder.Add(facet, true);
    Shard shard{FracturedMeshes::CombineSubmeshesIntoOne(builder.mesh, FracturedMeshes::kPivotChannel),
                builder.mesh.Bounds().Center()};
    // Has to happen before simplifying, while the vertices still match the builder's one to one.
    shard.mesh.uvs[0] = builder.mesh.uvs[0];
    for (Vec3& vertex : shard.mesh.vertices) vertex -= shard.pivot;
    FracturedMeshes::SimplifyRepeatedly(shard.mesh);
    return shard;
}

}  // namespace

// The two points have to differ. For x = 0 and x = 2 the plane lies at x = 1.
Plane Plane::Between(Vec3 own, Vec3 other) {
    const Vec3 normal = (other - own).Normalized();
    return {normal, Dot(normal, (own + other) / 2)};
}

Polygon Clip(const Polygon& polygon, const Plane& plane) {
    Polygon kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec3 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        // A corner on the plane is kept once and adds no crossing. Otherwise a crossing is placed
        // by distance: -1 and 3 put it at 1 / 4 of the way from a to b.
        const float pastA = plane.Beyond(a), pastB = plane.Beyond(b);
        if (pastA <= kOnPlane) kept.push_back(a);
        if (std::min(pastA, pastB) < -kOnPlane && std::max(pastA, pastB) > kOnPlane)
            kept.push_back(Lerp(a, b, pastA / (pastA - pastB)));
    }
    return kept.size() < 3 ? Polygon{} : kept;
}

// Needs at least one point.
Vec3 MeanOf(const Polygon& points) {
    Vec3 sum;
    for (Vec3 point : points) sum += point;
    return sum / static_cast<float>(points.size());
}

Vec3 AreaVector(const Polygon& polygon) {
    Vec3 sum;
    for (std::size_t i = 2; i < polygon.size(); ++i)
        sum += Cross(polygon[i - 1] - polygon[0], polygon[i] - polygon[0]);
    return sum;
}

MeshData MergeShards(const std::vector<Facets>& facetsOfShards) {
    std::vector<Shard> shards;
    for (const Facets& facets : facetsOfShards)
        if (!facets.empty()) shards.push_back(Prepared(facets));

    std::vector<FracturedMeshes::Piece> pieces;
    // Pieces point into shards, so that vector must not grow from here on.
    for (const Shard& shard : shards) pieces.push_back({&shard.mesh, shard.pivot});
    MeshData merged = FracturedMeshes::CombineFracturedMeshes(pieces, FracturedMeshes::kPivotChannel);
    // The combiner keeps the vertices in order, but only its own channel.
    for (const Shard& shard : shards) std::ranges::copy(shard.mesh.uvs[0], std::back_inserter(merged.uvs[0]));
    return merged;
}

MeshData ColliderFrom(const Facets& facets) {
    MeshBuilder builder;
    for (const Facet& facet : facets) builder.Add(facet, false);
    // Submesh 0 holds the outer faces; inner ones add no triangles to the collider.
    return {.vertices = builder.mesh.vertices, .subMeshes = {builder.mesh.subMeshes[0]}};
}

}  // namespace vantoro
