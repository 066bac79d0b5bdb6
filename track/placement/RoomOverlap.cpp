/*
 * Compares rooms in stages of rising cost: whole-room spheres, then a cull of tile spheres against
 * a box, then the pairwise test on what remains. CheckRoomIntersection uses all of them on recent
 * rooms, while CheckLevelRoomAddedIntersectTiles starts at the tiles. Both go through
 * TilesOverlap, which refills the member lists, so one instance cannot run two tests at the same
 * time.
 */
#include "track/placement/RoomOverlap.h"

#include <algorithm>
#include <limits>

#include "core/util/IntersectUtility.h"

namespace vantoro {
namespace {

constexpr int kSpheresReserved = 4096;

/// Drops the spheres that lie outside the box around `others`, which spares most of the pairwise tests.
void KeepNear(SphereList& spheres, const SphereList& others) {
    // The box starts inside out, so the first sphere sets it. When `others` is empty it stays that
    // way and every sphere is dropped.
    Vec3 low = kOne * std::numeric_limits<float>::max(), high = -low;
    for (const BoundingSphere& other : others) {
        low = Min(low, other.center - kOne * other.radius);
        high = Max(high, other.center + kOne * other.radius);
    }
    std::erase_if(spheres, [&](const BoundingSphere& sphere) {
        // This is how far the center lies outside the box on its worst axis. If the box ends at x
        // = 4, a sphere at x = 6 goes with radius 1 and stays with radius 2.
        return Max(low - sphere.center, sphere.center - high).Largest() > sphere.radius;
    });
}

}  // namespace

RoomOverlap::RoomOverlap(const TileTypeBounds& tileTypeBoundsDictionary)
    : tileTypeBoundsDictionary(tileTypeBoundsDictionary) {
    for (SphereList* list : {&tileSpheres, &bSphereListTemp1, &bSphereListTemp2})
        list->reserve(kSpheresReserved);
}

bool RoomOverlap::CheckRoomIntersection(const LevelRoomAdded& candidate,
                                        std::span<const LevelRoomAdded> earlier,
                                        int NumberOfPastRoomsToCheckIntersections, float TileSize) {
    const int count = std::min(NumberOfPastRoomsToCheckIntersections, static_cast<int>(earlier.size()));
    for (int age = 0; age < count; ++age) {
        // With 12 earlier rooms and a limit of 10, this walks from index 11 down to index 2.
        const LevelRoomAdded& other = earlier[earlier.size() - 1 - age];
        if (!candidate.bSphere.Intersects(other.bSphere)) continue;
        Joint joint;
        if (age == 0)
            joint = LevelControllerBounds::GetBoundingSphereForConnectPoint(other.nextRoomConnectPointPosRot,
                                                                            TileSize);
        if (TilesOverlap(candidate, other, joint)) return true;
    }
    return false;
}

bool RoomOverlap::CheckLevelRoomAddedIntersectTiles(const LevelRoomAdded& candidate,
                                                    std::span<const LevelRoomAdded> rooms) {
    return std::ranges::any_of(rooms,
                               [&](const LevelRoomAdded& room) { return TilesOverlap(candidate, room, {}); });
}

bool RoomOverlap::TilesOverlap(const LevelRoomAdded& candidate, const LevelRoomAdded& other, Joint exempt) {
    GatherSpheres(candidate, exempt, bSphereListTemp1);
    GatherSpheres(other, {}, bSphereListTemp2);
    KeepNear(bSphereListTemp1, bSphereListTemp2);
    KeepNear(bSphereListTemp2, bSphereListTemp1);
    return IntersectUtility::Intersect(bSphereListTemp1, bSphereListTemp2);
}

void RoomOverlap::GatherSpheres(const LevelRoomAdded& room, Joint exempt, SphereList& spheres) {
    spheres.clear();
    for (const TrackTile& tile : room.levelRoom->tiles) {
        LevelControllerBounds::GetBoundingSpheresForTile(tile, room, tileSpheres, tileTypeBoundsDictionary);
        // One sphere touching the joint exempts the whole tile, not just that sphere.
        if (exempt && IntersectUtility::Intersect(tileSpheres, *exempt)) continue;
        spheres.insert(spheres.end(), tileSpheres.begin(), tileSpheres.end());
    }
}

}  // namespace vantoro
