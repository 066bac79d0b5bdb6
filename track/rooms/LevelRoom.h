#pragma once

#include <map>
#include <vector>

#include "engine/math/Bounds.h"
#include "track/rooms/TileMotion.h"
#include "track/rooms/TrackTileType.h"

// Everything in a room is in room space and in tile units. Rotations are Euler angles in degrees.
namespace vantoro {

/// Spheres that stand for a tile's shape: the centre in the tile's own space, and the radius in w.
using SphereSet = std::vector<Vec4>;
using TileTypeBounds = std::map<TrackTileType, SphereSet>;

struct TileBoundsSO {
    SphereSet sphereBounds;
};

struct TrackTile {
    TrackTileType tileType = TrackTileType::Empty;
    Vec3 position;
    Vec3 scale = kOne;
    Vec3 rotation;
    TrackTileMaterial tileMaterial = TrackTileMaterial::DefaultAvoidFracture;
    bool collidersAlwaysDisabled = false;  ///< Decoration that the vehicle passes through.
    SphereSet OverrideSphereBounds;        ///< Replaces the kind's spheres, unless empty.
    TileRotateSelf tileRotateSelf;
    TileRotateAroundPivot tileRotateAroundPivot;

    bool operator==(const TrackTile&) const = default;
};

/// Its forward axis points out of the room: an exit's along the road, an entry's against it.
struct RoomConnectPoint {
    Vec3 position;
    Vec3 rotation;

    bool operator==(const RoomConnectPoint&) const = default;
};

/// A hand-made stretch of track.
struct LevelRoom {
    std::vector<TrackTile> tiles;                 ///< At least one.
    std::vector<RoomConnectPoint> connectPoints;  ///< The entry, then the exit. More are ignored.
    std::vector<Vec3> diamonds;                   ///< Where diamonds may lie.
    BoundingSphere bSphereDefault;                ///< Not authored: the level controller computes it.
    bool isSymmetrical = false;                   ///< It may be driven from the exit to the entry.
    float minDifficulty = 0;
};

struct LevelRoomSO {
    LevelRoom levelRoom;
};

}  // namespace vantoro
