/*
 * Builds small rooms for the tests: a straight road, and the weighted list entry that wraps a room
 * once its bounding sphere is worked out.
 */
#pragma once

#include "track/placement/LevelControllerBounds.h"
#include "track/rooms/LevelRoomSOCollection.h"

namespace vantoro {

/// Level road from the origin along +z.
inline LevelRoom Straight(int tiles) {
    // The entry faces back, away from the road, and the exit faces forward.
    LevelRoom room{
        .connectPoints = {{.rotation = {0, 180, 0}}, {.position = kForward * static_cast<float>(tiles)}}};
    for (int tile = 0; tile < tiles; ++tile)
        room.tiles.push_back(
            {.tileType = TrackTileType::UsualTile, .position = kForward * (static_cast<float>(tile) + 0.5f)});
    return room;
}

inline LevelRoomSOWeighted Entry(LevelRoom room, int weight = 1, float tileScale = 1) {
    LevelControllerBounds::CalculateDefaultBoundingSphereForLevelRoom(room);
    return {std::make_shared<LevelRoomSO>(LevelRoomSO{std::move(room)}), weight, tileScale};
}

}  // namespace vantoro
