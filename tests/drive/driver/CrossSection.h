#pragma once

#include <array>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Mat4.h"

namespace vantoro {

struct MeshData;

/// Stretches across the road, measured to the right of its centre line.
class Spans {
public:
    /// Merges it with those that it overlaps or nearly meets.
    void Add(float left, float right);
    bool Empty() const { return spans.empty(); }
    void Clear() { spans.clear(); }
    /// How far `across` lies outside the nearest span; negative inside one.
    float Outside(float across) const;

private:
    struct Span {
        float left, right;
    };
    std::vector<Span> spans;
};

/// A collider's triangles in the world.
struct PlacedMesh {
    using Triangle = std::array<Vec3, 3>;

    void Place(const MeshData& mesh, const Mat4& toWorld);

    std::vector<Triangle> triangles;
    BoundingSphere bounds;
};

/// The road cut across at one point of its centre line, in world space.
struct CrossSection {
    static constexpr float kSpacing = 2;

    /// Adds the mesh's surface here to `ground`.
    void FindGround(const PlacedMesh& mesh);
    /// Adds to `found` what of the mesh a vehicle here would run into.
    void FindObstacles(const PlacedMesh& mesh, Spans& found) const;
    bool IsNear(const BoundingSphere& sphere) const;

    Vec3 center, right, up, forward;
    int room = 0;  ///< The serial number of its room.
    Spans ground, obstacles;
};

}  // namespace vantoro
