/*
 * Turns rooms, tiles, joints and the vehicle into spheres and tests them against one another or
 * against a ray. A room's default sphere is stored on the room in its own units, while tile
 * spheres are carried into the world afresh for a query, through the tile's matrix and then the
 * room's. The vehicle test stops at whole-room spheres; the ray test goes down to tile spheres.
 */
#include "track/placement/LevelControllerBounds.h"

#include <algorithm>

#include "core/util/IntersectUtility.h"

namespace vantoro::LevelControllerBounds {
namespace {

constexpr float kJointRadius = 1.5f, kRoomMargin = 0.5f;  // Tiles.

std::vector<Vec3> TileOrigins(const LevelRoom& room) {
    std::vector<Vec3> origins;
    for (const TrackTile& tile : room.tiles) origins.push_back(tile.position);
    return origins;
}

}  // namespace

BoundingSphere GetBoundingSphereForConnectPoint(const PosRot& connectPointPosRot, float TileSize) {
    return {connectPointPosRot.position, kJointRadius * TileSize};
}

void CarrySpheres(const SphereSet& spheres, const Mat4& toWorld, Vec3 scale, SphereList& boundSphereList) {
    boundSphereList.clear();
    // A sphere cannot stretch, so the largest axis sets its radius and it still covers the
    // stretched shape: radius 0.5 at scale (1, 2, 1) becomes 1.
    for (const Vec4& sphere : spheres)
        boundSphereList.push_back({toWorld.Point(sphere.Xyz()), sphere.w * scale.Largest()});
}

void GetBoundingSpheresForTile(const TrackTile& tile, const LevelRoomAdded& room, SphereList& boundSphereList,
                               const TileTypeBounds& tileTypeBoundsDictionary) {
    const SphereSet& spheres = tile.OverrideSphereBounds.empty() ? tileTypeBoundsDictionary.at(tile.tileType)
                                                                 : tile.OverrideSphereBounds;
    // The tile's own matrix acts first, then the room's. The scale is passed separately, since
    // CarrySpheres uses the matrix for centers only.
    const Mat4 toRoom = Mat4::TRS(tile.position, Quat::Euler(tile.rotation), tile.scale);
    CarrySpheres(spheres, room.TransformMatrix * toRoom, tile.scale * room.roomScale, boundSphereList);
}

void CalculateDefaultBoundingSphereForLevelRoom(LevelRoom& levelRoom) {
    levelRoom.bSphereDefault = BoundingSphere::FromPoints(TileOrigins(levelRoom));
    // The points are tile origins, so the margin makes up for the half tile beyond the outermost
    // ones. The unit is still the tile; placing the room scales it.
    levelRoom.bSphereDefault.radius += kRoomMargin;
}

BoundingBox CalculateBoundingBoxForCenterPointsOfLevelRoom(const LevelRoom& levelRoom) {
    return BoundingBox::FromPoints(TileOrigins(levelRoom));
}

bool CheckIfVehicleIntersectAnyAddedInstantiatedRoomBounds(Vec3 vehiclePosition,
                                                           std::span<const LevelRoomAdded> rooms) {
    const BoundingSphere vehicle = GetVehicleBoundingSphere(vehiclePosition);
    return std::ranges::any_of(rooms,
                               [&](const LevelRoomAdded& room) { return room.bSphere.Intersects(vehicle); });
}

bool CheckRayIntersectWithAddedTileSphereBounds(const Ray& ray, float rayLength,
                                                float additionalIntersectWidthIncrease,
                                                std::span<const LevelRoomAdded> rooms,
                                                SphereList& boundSphereList,
                                                const TileTypeBounds& tileTypeBoundsDictionary) {
    for (const LevelRoomAdded& room : rooms)
        for (const TrackTile& tile : room.levelRoom->tiles) {
            // The refill for every tile also discards the widened radii, so the increase is added
            // once to each sphere and does not build up.
            GetBoundingSpheresForTile(tile, room, boundSphereList, tileTypeBoundsDictionary);
            for (BoundingSphere& sphere : boundSphereList) sphere.radius += additionalIntersectWidthIncrease;
            if (IntersectUtility::IntersectSphereAndRayWithLength(boundSphereList, ray, rayLength))
                return true;
        }
    return false;
}

}  // namespace vantoro::LevelControllerBounds
