/*
 * Searches tiles for places by casting a grid of rays at their bounding spheres from the chosen
 * sides. VisitTiles walks the tiles, spheres, sides and grid points, and hands a Probe of five
 * parallel rays to a visitor. Surfaces keeps a probe whose five rays hit the tile; Edges keeps one
 * whose middle ray hits while a companion misses. Both then ask FreePlaceAbove for a clear spot
 * off the surface.
 */
#include "track/tool/PlaceSearch.h"

#include <algorithm>
#include <array>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "track/live/TrackTileTypeComponent.h"
#include "track/placement/SpacedPoints.h"

namespace vantoro::PlaceSearch {
namespace {

// A RayGrid flag, and the rays that it switches on.
struct Side {
    bool RayGrid::*wanted;
    Vec3 direction;  ///< Of its rays.
    Vec3 a, b;       ///< Across them.
};

// Rays run against the side they are named for: topSide casts down, leftSide casts right. Steps
// needs each direction to lie along a single axis.
constexpr Side kSides[] = {
    {&RayGrid::topSide, -kUp, kRight, kForward},   {&RayGrid::leftSide, kRight, kForward, kUp},
    {&RayGrid::rightSide, -kRight, kForward, kUp}, {&RayGrid::forwardSide, -kForward, kRight, -kUp},
    {&RayGrid::backSide, kForward, kRight, -kUp},
};

// Keeps rounding from dropping the last row when the sphere's width is a whole number of cells.
constexpr float kGridSlack = 1e-5f;
constexpr int kMostCellsAcross = 10000;

/// A grid point's ray, and the four around it.
struct Probe {
    Ray middle;
    std::array<Ray, 4> around;
};
using ProbeVisitor = std::function<void(const TrackTileTypeComponent&, const Probe&)>;

Probe ProbeAt(Vec3 start, const Side& side, float footprint) {
    const auto from = [&](Vec3 offset) { return Ray{start + offset * footprint, side.direction}; };
    return {from({}), {from(side.a), from(-side.a), from(side.b), from(-side.b)}};
}

/// The coordinates that the rays start at along one axis, ascending.
std::vector<float> Steps(const BoundingSphere& sphere, const Side& side, int axis, const RayGrid& grid) {
    // Along the rays there is one start, set back from the centre: with an offset of 10, topSide
    // starts 10 above it.
    if (side.direction[axis] != 0)
        return {sphere.center[axis] - side.direction[axis] * grid.raycastHeightOffset};
    // A radius of 0.5 and cells of 0.25 give just over 4, so the loop below makes five starts,
    // from one rim to the other. Two such axes make 25 probes for the sphere and side.
    const float cells = (2 * sphere.radius + kGridSlack) / grid.cellSize;
    if (cells > kMostCellsAcross)
        throw std::invalid_argument("cellSize is too small for a tile of this size");
    std::vector<float> steps;
    for (int cell = 0; cell <= static_cast<int>(cells); ++cell)
        steps.push_back(sphere.center[axis] - sphere.radius + static_cast<float>(cell) * grid.cellSize);
    return steps;
}

void VisitTile(const TrackTileTypeComponent& tile, const RayGrid& grid, const ProbeVisitor& visit) {
    SphereList spheres;
    tile.GetBoundingSpheresForTile(spheres);
    for (const BoundingSphere& sphere : spheres)
        for (const Side& side : kSides) {
            if (!(grid.*side.wanted)) continue;
            for (float x : Steps(sphere, side, 0, grid))
                for (float y : Steps(sphere, side, 1, grid))
                    for (float z : Steps(sphere, side, 2, grid))
                        visit(tile, ProbeAt({x, y, z}, side, grid.footprint));
        }
}

void VisitTiles(Tiles tiles, const RayGrid& grid, const Progress& progress, const ProbeVisitor& visit) {
    // Written as a negation so that NaN is turned down too.
    if (!(grid.cellSize > 0)) throw std::invalid_argument("cellSize must be greater than 0");
    for (std::size_t index = 0; index < tiles.size(); ++index) {
        VisitTile(*tiles[index], grid, visit);
        if (progress) progress(static_cast<float>(index + 1) / static_cast<float>(tiles.size()));
    }
}

/// The hit on the last of the tile's colliders that the ray meets.
std::optional<RaycastHit> HitOn(const TrackTileTypeComponent& tile, const Ray& ray, float length) {
    // The order of colliderArray decides which hit is returned, not the distance along the ray.
    std::optional<RaycastHit> last;
    for (const auto& collider : tile.colliderArray)
        if (const auto hit = collider->Raycast(ray, length)) last = hit;
    return last;
}

std::optional<Vec3> FreePlaceAbove(const RaycastHit& hit, const RayGrid& grid, float clearance) {
    const Vec3 place = hit.point + hit.normal.Normalized() * grid.offsetFromSurface;
    // Room for one collider is enough, as only none or some matters. The call is given no tile to
    // leave out, so the tile's own surface can count when the clearance exceeds offsetFromSurface.
    std::array<Collider*, 1> inTheWay;
    return Physics::OverlapSphere(place, clearance, inTheWay) == 0 ? std::optional(place) : std::nullopt;
}

}  // namespace

Found Surfaces(Tiles tiles, const RayGrid& grid, float clearance, const Progress& progress) {
    Found found;
    VisitTiles(tiles, grid, progress, [&](const TrackTileTypeComponent& tile, const Probe& probe) {
        found.iterCount += std::ssize(tile.colliderArray);
        const auto hitOnTile = [&](const Ray& ray) { return HitOn(tile, ray, grid.raycastDistance); };
        const auto hit = hitOnTile(probe.middle);
        if (!hit || !std::all_of(probe.around.begin(), probe.around.end(), hitOnTile)) return;
        // Places are not spaced here: where a tile's spheres overlap, their grids can yield places
        // close together or the same.
        if (const auto place = FreePlaceAbove(*hit, grid, clearance)) found.places.push_back(*place);
    });
    return found;
}

Found Edges(Tiles tiles, const RayGrid& grid, float clearance, float spacing, const Progress& progress) {
    Found found;
    VisitTiles(tiles, grid, progress, [&](const TrackTileTypeComponent&, const Probe& probe) {
        ++found.iterCount;
        // Tests against any collider, not just this tile's, so a seam between two flush tiles is
        // no edge: the companion rays land on the neighbour. For the same reason, a surface
        // further down but within raycastDistance also counts as a hit.
        const auto hitOnAny = [&](const Ray& ray) { return Physics::Raycast(ray, grid.raycastDistance); };
        const auto hit = hitOnAny(probe.middle);
        if (!hit || std::all_of(probe.around.begin(), probe.around.end(), hitOnAny)) return;
        // Half the spacing serves as a radius around each place: 0.25 gives 0.125, and two such
        // spheres stay apart only if their centres are more than 0.25 apart. Earlier places win,
        // so the result depends on the order of the tiles.
        if (const auto place = FreePlaceAbove(*hit, grid, clearance))
            SpacedPoints::TryAdd(found.places, *place, spacing / 2);
    });
    return found;
}

}  // namespace vantoro::PlaceSearch
