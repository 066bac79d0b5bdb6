#pragma once

#include <span>

#include "track/placement/LevelRoomAdded.h"

namespace vantoro {

using SphereList = std::vector<BoundingSphere>;

/// The spheres that stand for rooms, tiles, joints and the vehicle. The track's tests look at nothing finer.
/// A `boundSphereList` is the caller's scratch list, which is cleared and filled.
namespace LevelControllerBounds {

BoundingSphere GetBoundingSphereForConnectPoint(const PosRot& connectPointPosRot, float TileSize);
inline BoundingSphere GetVehicleBoundingSphere(Vec3 vehiclePosition) { return {vehiclePosition, 1}; }

/// Carries a tile's spheres into the world, where the tile has the matrix `toWorld` and the size `scale`.
void CarrySpheres(const SphereSet& spheres, const Mat4& toWorld, Vec3 scale, SphereList& boundSphereList);
void GetBoundingSpheresForTile(const TrackTile& tile, const LevelRoomAdded& room, SphereList& boundSphereList,
                               const TileTypeBounds& tileTypeBoundsDictionary);

/// Around the tiles' origins, plus half a tile.
void CalculateDefaultBoundingSphereForLevelRoom(LevelRoom& levelRoom);
BoundingBox CalculateBoundingBoxForCenterPointsOfLevelRoom(const LevelRoom& levelRoom);

bool CheckIfVehicleIntersectAnyAddedInstantiatedRoomBounds(Vec3 vehiclePosition,
                                                           std::span<const LevelRoomAdded> rooms);
/// Whether the ray meets a tile sphere of the rooms, with the increase added to every radius.
bool CheckRayIntersectWithAddedTileSphereBounds(const Ray& ray, float rayLength,
                                                float additionalIntersectWidthIncrease,
                                                std::span<const LevelRoomAdded> rooms,
                                                SphereList& boundSphereList,
                                                const TileTypeBounds& tileTypeBoundsDictionary);

}  // namespace LevelControllerBounds
}  // namespace vantoro
