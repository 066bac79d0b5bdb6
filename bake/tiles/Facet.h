#pragma once

#include <vector>

#include "engine/assets/MeshData.h"

namespace vantoro {

/// What the tile shaders paint a face as: the z of uv channel 0.
enum class Surface { RoadTop, Rail, RoadSide, Body, Trim, Boost, Gate, Sign };

/// Keeps the points with Dot(normal, point) <= offset.
struct Plane {
    Vec3 normal;
    float offset = 0;

    /// Keeps what is nearer to `own` than to `other`.
    static Plane Between(Vec3 own, Vec3 other);
    float Beyond(Vec3 point) const { return Dot(normal, point) - offset; }
    Plane Flipped() const { return {-normal, -offset}; }
};

/// A convex outline.
using Polygon = std::vector<Vec3>;

/// Empty when no area is left.
Polygon Clip(const Polygon& polygon, const Plane& plane);
Vec3 MeanOf(const Polygon& points);
/// Along the side from which the outline runs clockwise, and twice its area long.
Vec3 AreaVector(const Polygon& polygon);

/// One flat face of a tile. Its corners may run either way round.
struct Facet {
    Polygon corners;
    Vec3 normal;
    Surface surface = Surface::Body;
    bool inner = false;     ///< It shows only where the tile has broken.
    std::vector<Vec2> uvs;  ///< For each corner of a road's face: across, and along.
    int part = 0;           ///< Parts may overlap, so their faces share no vertices.
};
using Facets = std::vector<Facet>;

/// One mesh in which every vertex knows its shard's pivot, and whether it lies on an inner face.
MeshData MergeShards(const std::vector<Facets>& shards);
/// Only positions and triangles, with neighbouring faces sharing their vertices.
MeshData ColliderFrom(const Facets& facets);

}  // namespace vantoro
