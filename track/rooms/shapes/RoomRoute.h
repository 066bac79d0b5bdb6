#pragma once

#include "engine/math/Mat4.h"
#include "track/rooms/LevelRoom.h"
#include "track/rooms/shapes/Route.h"

namespace vantoro {

/// From the tile's own space to the room's.
Mat4 MatrixOf(const TrackTile& tile);
/// A road kind that is neither scenery nor moving, and can be driven on.
bool IsRoad(const TrackTile& tile);
/// A frame of the tile's shape, carried into room space.
RoadFrame InRoom(const TrackTile& tile, const RoadFrame& frame);

/// The way from a room's entry to its exit, in room space, found by following its road tiles end to end and
/// over jumps. At a split it takes the right-hand lane. Where the road breaks off, so does the route.
/// A mirrored room is driven along RouteOf(room).Reversed().
Route RouteOf(const LevelRoom& room);

}  // namespace vantoro
