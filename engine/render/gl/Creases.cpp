/*
 * Finds the lines to draw on a mesh by pairing the sides of its triangles. AppendSides gives each
 * side a key that does not depend on its direction or on vertex indices, sorting brings equal keys
 * together, and FindCreases compares neighbours and emits two vertices for each pair that forms a
 * crease.
 */
#include "engine/render/gl/Creases.h"

#include <algorithm>
#include <array>

namespace vantoro {
namespace {

// The cosine of 32 degrees: the facets of a bend stay below it.
constexpr float kFlatEnough = 0.85f;

using Place = std::array<int, 3>;

// Rounds to a grid of 1/4096 unit, so that duplicated vertices with slight rounding errors compare
// equal: 0.50001 and 0.5 both become 2048.
Place Snap(Vec3 point) {
    constexpr float kStepsPerUnit = 4096;
    return {RoundToInt(point.x * kStepsPerUnit), RoundToInt(point.y * kStepsPerUnit),
            RoundToInt(point.z * kStepsPerUnit)};
}

/// One side of one triangle.
struct Side {
    std::array<Place, 3> key;  // The piece's pivot and the two ends, in order.
    int from, to;
    float surface;
    Vec3 normal;
};

void AppendSides(const MeshData& data, const int* three, std::vector<Side>& sides) {
    const Vertex corners[] = {Vertex::Of(data, three[0]), Vertex::Of(data, three[1]),
                              Vertex::Of(data, three[2])};
    const Vec3 across =
        Cross(corners[1].position - corners[0].position, corners[2].position - corners[0].position);
    // A triangle without area has no normal to divide out, and its first corner decides for the
    // whole of it whether it is inner.
    if (corners[0].IsInner() || across.Length() == 0) return;
    for (int i = 0; i < 3; ++i) {
        const int next = (i + 1) % 3;
        const Place a = Snap(corners[i].position), b = Snap(corners[next].position);
        if (a == b) continue;
        // Neighbouring triangles run along a shared side in opposite directions; ordering the ends
        // gives both the same key.
        const std::array key{Snap(corners[i].uv2.Xyz()), std::min(a, b), std::max(a, b)};
        sides.push_back({key, three[i], three[next], corners[i].uv0.z, across / across.Length()});
    }
}

void AppendLine(const MeshData& data, const Side& side, const Side& other, std::vector<Vertex>& ends) {
    // Maps each component from -1..1 to 0..1, as a colour cannot be negative: -1 becomes 0, and 0
    // becomes 0.5.
    const Vec3 packed = other.normal * 0.5f + kOne * 0.5f;
    for (const int index : {side.from, side.to}) {
        Vertex end = Vertex::Of(data, index);
        end.normal = side.normal;
        end.uv0.w = other.surface;
        end.color = Color32::From({packed.x, packed.y, packed.z});
        ends.push_back(end);
    }
}

}  // namespace

std::vector<Vertex> FindCreases(const MeshData& data) {
    std::vector<Side> sides;
    for (const auto& indices : data.subMeshes)
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) AppendSides(data, &indices[i], sides);
    // Being stable, the sort keeps sides with equal keys in mesh order, which decides ties below.
    std::ranges::stable_sort(sides, {}, &Side::key);

    std::vector<Vertex> ends;
    for (std::size_t i = 0; i + 1 < sides.size(); ++i) {
        const Side &one = sides[i], &other = sides[i + 1];
        // A side without a partner, as on an open border, gives no line.
        if (one.key != other.key) continue;
        // Facets 30 degrees apart have a cosine of 0.87 and are skipped; at 45 degrees it is 0.71,
        // and they get a line. After a skip, the second side can still pair with a third of the
        // same key.
        if (Dot(one.normal, other.normal) > kFlatEnough && one.surface == other.surface) continue;
        if (one.surface >= other.surface)
            AppendLine(data, one, other, ends);
        else
            AppendLine(data, other, one, ends);
        // Both sides are used up by the line, so the second is not paired again.
        ++i;
    }
    return ends;
}

}  // namespace vantoro
