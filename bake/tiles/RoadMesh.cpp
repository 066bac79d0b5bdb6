/*
 * Cuts each lane of a tile while it is spread flat, and bends the pieces into place last. A Ribbon
 * samples the lane into stations and records where its flat faces begin and end; cells and patches
 * are cut in the flat x-z plane, and Ribbon::Point then lifts their corners onto the curved road.
 * In the drawn mesh, every irregular cell becomes a shard with top, underside and walls. The
 * collider takes the patches whole and has walls along its two long sides.
 */
#include "bake/tiles/RoadMesh.h"

#include <algorithm>

#include "bake/tiles/Facet.h"
#include "engine/math/Random.h"

namespace vantoro {
namespace {

constexpr float kRailShare = 0.03f;  // Of the road's width.
constexpr float kRailHeight = 0.012f;
// A collider's underside, as a share of its width. A hovering vehicle would cling to an upright side.
constexpr float kUndercut = 0.6f;
constexpr int kShardsAcross = 3;

/// How closely flat faces follow the road.
struct Fineness {
    float degreesPerStrip, fewestStripsPerTile;
    int bandsWhenTwisted;
};
// A lane of length 1.5 that bends by 90 degrees gets max(90 / 5, 1.5 * 4) = 18 strips when drawn,
// and max(90 / 2, 1.5 * 8) = 45 when driven on.
constexpr Fineness kDrawn{5, 4, 4}, kDriven{2, 8, 6};

enum class Side { Top, Bottom };

/// A lane, spread flat to be cut up: x runs from -0.5 to 0.5 across it, and z is the distance along it.
/// Strips across it and bands along it part it into faces.
class Ribbon {
public:
    Ribbon(const Route& lane, Fineness fineness, bool hasRails, bool keepsRailWidth)
        : length(lane.Length()), hasRails(hasRails), keepsRailWidth(keepsRailWidth) {
        const auto [bend, twist] = TurningOf(lane);
        const float needed = std::max(bend / fineness.degreesPerStrip, length * fineness.fewestStripsPerTile);
        const int strips = bend < 1 ? 1 : RoundToInt(needed);
        for (int i = 0; i <= strips; ++i) {
            stripEdges.push_back(length * i / strips);
            stations.push_back(lane.At(stripEdges.back()));
        }
        const int bands = twist > 5 ? fineness.bandsWhenTwisted : 1;
        const float inner = hasRails ? 0.5f - kRailShare : 0.5f;
        // Four bands between rails have the edges -0.47, -0.235, 0, 0.235 and 0.47. The rails then
        // add -0.5 in front and 0.5 behind, which keeps the edges ascending for Patches.
        for (int i = 0; i <= bands; ++i) bandEdges.push_back(inner * (2.f * i / bands - 1));
        if (hasRails) {
            bandEdges.insert(bandEdges.begin(), -0.5f);
            bandEdges.push_back(0.5f);
        }
    }

    Vec3 Point(Vec3 flat, Side side) const {
        // The stations are evenly spaced, so the share of the length gives the strip. The clamp
        // matters at the far end: with 5 stations, z = length gives place 4, which becomes strip 3
        // at share 1 instead of reaching past the last station.
        const float place = flat.z / length * (stations.size() - 1);
        const int strip = Clamp(static_cast<int>(place), 0, static_cast<int>(stations.size()) - 2);
        return Lerp(OnStation(stations[strip], flat.x, side), OnStation(stations[strip + 1], flat.x, side),
                    place - strip);
    }

    /// Along the road it counts whole tiles, so that a pattern runs on into the next tile.
    Vec2 Uv(Vec3 flat) const { return {flat.x * 2, flat.z / length * std::max(1, RoundToInt(length))}; }

    Polygon Outline() const { return Rectangle(-0.5f, 0.5f, 0, length); }

    std::vector<Polygon> Patches() const {
        std::vector<Polygon> patches;
        for (std::size_t s = 1; s < stripEdges.size(); ++s)
            for (std::size_t b = 1; b < bandEdges.size(); ++b)
                patches.push_back(
                    Rectangle(bandEdges[b - 1], bandEdges[b], stripEdges[s - 1], stripEdges[s]));
        return patches;
    }

    /// The line's ends, and between them the places where it passes from one patch to the next.
    Polygon Crossings(Vec3 from, Vec3 to) const {
        // Edges that the line just touches or runs along are passed over, which keeps the divisor
        // away from zero. From x = -0.2 to x = 0.3, the edge at 0 gives the share 0.2 / 0.5 = 0.4.
        // Both axes add to one list, hence the sort.
        std::vector<float> shares{0, 1};
        for (auto [axis, edges] : {std::pair{0, &bandEdges}, {2, &stripEdges}})
            for (float edge : *edges)
                if (std::min(from[axis], to[axis]) < edge - 1e-4f &&
                    std::max(from[axis], to[axis]) > edge + 1e-4f)
                    shares.push_back((edge - from[axis]) / (to[axis] - from[axis]));
        std::ranges::sort(shares);
        Polygon points;
        for (float share : shares) points.push_back(Lerp(from, to, share));
        return points;
    }

    bool IsBorder(Vec3 flat) const {
        return std::abs(flat.x) > 0.4999f || flat.z < 1e-4f || flat.z > length - 1e-4f;
    }
    bool IsRail(Vec3 flat) const { return hasRails && std::abs(flat.x) > 0.5f - kRailShare; }

    const float length;

private:
    // The order of the corners matters: Overlap reads the lowest at index 0 and the highest at
    // index 2, and RoadCollider takes 0 to 1 and 2 to 3 as the long sides.
    static Polygon Rectangle(float left, float right, float near, float far) {
        return {{left, 0, near}, {left, 0, far}, {right, 0, far}, {right, 0, near}};
    }

    /// All the degrees that the lane turns through, and those of them that are about its own direction.
    static std::pair<float, float> TurningOf(const Route& lane) {
        float bend = 0, twist = 0;
        for (std::size_t i = 1; i < lane.frames.size(); ++i) {
            // The vector part of a unit quaternion is as long as the sine of half its angle, so
            // for small steps twice that is nearly the angle: 10 degrees count as 9.99. Lengths
            // are summed, so the halves of an S-bend do not cancel out.
            const Quat step = lane.frames[i - 1].rotation.Inverse() * lane.frames[i].rotation;
            bend += Vec3{step.x, step.y, step.z}.Length() * 2 * kRadToDeg;
            twist += std::abs(step.z) * 2 * kRadToDeg;
        }
        return {bend, twist};
    }

    // With rails, the top at x = 0.47 lies one rail's width inside the edge at road height, and at
    // x = 0.5 on the edge at full rail height, so a rail is a slope rising outwards. The undercut
    // applies to a ribbon without rails.
    Vec3 OnStation(const RoadFrame& station, float x, Side side) const {
        const bool top = side == Side::Top;
        if (!hasRails)
            return station.Point(
                {x * 2 * station.halfWidth * (top ? 1 : kUndercut), top ? 0 : -kRoadThickness, 0});
        const float inner = 0.5f - kRailShare, upRail = InverseLerp(inner, 0.5f, std::abs(x));
        const float rail = kRailShare * (keepsRailWidth ? kRoadWidth : station.halfWidth * 2);
        const float across =
            Clamp(x / inner, -1.f, 1.f) * (station.halfWidth - rail) + Sign(x) * upRail * rail;
        return station.Point({across, top ? upRail * kRailHeight : -kRoadThickness, 0});
    }

    const bool hasRails, keepsRailWidth;
    std::vector<RoadFrame> stations;
    std::vector<float> stripEdges, bandEdges;
};

Vec3 UnitNormal(const Polygon& polygon) { return (AreaVector(polygon) * 1e4f).Normalized(); }

Facet Lifted(const Ribbon& ribbon, const Polygon& flat, Side side) {
    Facet facet;
    for (Vec3 corner : flat) {
        facet.corners.push_back(ribbon.Point(corner, side));
        facet.uvs.push_back(ribbon.Uv(corner));
    }
    return facet;
}

/// The part takes the normal of its whole patch, so that the cuts do not show while the tile is whole.
Facet Face(const Ribbon& ribbon, const Polygon& part, const Polygon& patch, Side side) {
    Facet facet = Lifted(ribbon, part, side);
    facet.normal = UnitNormal(Lifted(ribbon, patch, side).corners) * (side == Side::Top ? 1.f : -1.f);
    // A band edge runs along each rail's inner line, so a patch is all rail or all road and its
    // middle can decide.
    facet.surface = side == Side::Bottom           ? Surface::RoadSide
                    : ribbon.IsRail(MeanOf(patch)) ? Surface::Rail
                                                   : Surface::RoadTop;
    return facet;
}

/// Facing left of the way from `from` to `to`.
void AddWall(const Ribbon& ribbon, Vec3 from, Vec3 to, Facets& facets) {
    const auto between = [&](Vec3 a, Vec3 b) {
        return Polygon{ribbon.Point(a, Side::Top), ribbon.Point(a, Side::Bottom),
                       ribbon.Point(b, Side::Bottom), ribbon.Point(b, Side::Top)};
    };
    // The middle decides, since both ends of a cut may lie on the road's edges: a side from x =
    // -0.5 to x = 0.5 halfway along has its middle at x = 0 and is an inner wall.
    const bool inner = !ribbon.IsBorder((from + to) / 2);
    const Polygon points = ribbon.Crossings(from, to);
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Polygon quad = between(points[i - 1], points[i]);
        // A cut is shaded as one plane from end to end, even where it bends over several patches.
        // The road's own edges follow each stretch.
        const Vec3 normal = UnitNormal(inner ? between(from, to) : quad);
        if (normal != Vec3{}) facets.push_back({quad, normal, Surface::RoadSide, inner});
    }
}

Polygon Overlap(Polygon cell, const Polygon& rectangle) {
    const Vec3 low = rectangle[0], high = rectangle[2];
    for (const Plane& plane :
         {Plane{-kForward, -low.z}, {kForward, high.z}, {-kRight, -low.x}, {kRight, high.x}})
        cell = Clip(cell, plane);
    return cell;
}

// Walls are split where they cross the edges of patches. Otherwise they would run straight where
// the faces bend, and part from them.
Facets ShardOf(const Ribbon& ribbon, const Polygon& cell) {
    Facets facets;
    for (const Polygon& patch : ribbon.Patches())
        if (const Polygon part = Overlap(cell, patch); !part.empty())
            for (Side side : {Side::Top, Side::Bottom}) facets.push_back(Face(ribbon, part, patch, side));
    for (std::size_t i = 0; i < cell.size(); ++i)
        AddWall(ribbon, cell[i], cell[(i + 1) % cell.size()], facets);
    return facets;
}

/// Irregular cells: each is what lies nearest to one point of a shaken grid.
std::vector<Polygon> CellsOf(const Ribbon& ribbon, int across, Random& random) {
    const int rows = RoundToInt(ribbon.length * 2.6f);
    Polygon seeds;
    // A seed stays at least 0.05 of a grid square away from the sides of its square, so no two
    // coincide. The braces fix the order of the two random draws.
    for (int i = 0; i < rows * across; ++i)
        seeds.push_back({(i % across + random.Range(0.05f, 0.95f)) / across - 0.5f, 0,
                         (i / across + random.Range(0.05f, 0.95f)) / rows * ribbon.length});
    // Each cell starts as the whole lane and loses what lies nearer to another seed, so it stays
    // convex.
    std::vector<Polygon> cells(seeds.size(), ribbon.Outline());
    for (std::size_t i = 0; i < seeds.size(); ++i)
        for (std::size_t other = 0; other < seeds.size(); ++other)
            if (other != i) cells[i] = Clip(cells[i], Plane::Between(seeds[i], seeds[other]));
    return cells;
}

}  // namespace

MeshData RoadMesh(const TileShape& shape) {
    const bool isSplit = shape.lanes.size() > 1;
    // Seeding by type breaks tiles of one type alike. The lanes share the generator, so the order
    // of the lanes affects their cells.
    Random random(static_cast<int>(shape.type));
    std::vector<Facets> shards;
    for (const Route& lane : shape.lanes) {
        const Ribbon ribbon(lane, kDrawn, true, isSplit);
        for (const Polygon& cell : CellsOf(ribbon, kShardsAcross - isSplit, random))
            shards.push_back(ShardOf(ribbon, cell));
    }
    return MergeShards(shards);
}

MeshData RoadCollider(const TileShape& shape) {
    Facets facets;
    for (const Route& lane : shape.lanes) {
        const Ribbon ribbon(lane, kDriven, false, false);
        for (const Polygon& patch : ribbon.Patches())
            for (Side side : {Side::Top, Side::Bottom}) facets.push_back(Face(ribbon, patch, patch, side));
        const Polygon outline = ribbon.Outline();
        // In this direction both walls face outwards. The sides from 1 to 2 and from 3 to 0 are
        // the ends.
        AddWall(ribbon, outline[0], outline[1], facets);
        AddWall(ribbon, outline[2], outline[3], facets);
    }
    return ColliderFrom(facets);
}

}  // namespace vantoro
