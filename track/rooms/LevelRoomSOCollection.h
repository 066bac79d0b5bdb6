#pragma once

#include <memory>
#include <string>
#include <vector>

#include "track/rooms/LevelRoom.h"

namespace vantoro {

/// One entry of a collection.
struct LevelRoomSOWeighted {
    /// Draws a new `guid`.
    LevelRoomSOWeighted(std::shared_ptr<LevelRoomSO> levelRoomSO, int weight, float tileScale);

    std::string guid;  ///< The key of a level's best times, so it never changes once published.
    std::string name;  ///< What the level list shows.
    std::shared_ptr<LevelRoomSO> levelRoomSO;
    int weight;       ///< Its relative chance of being drawn.
    float tileScale;  ///< The room's size, in multiples of TileSize.
};

using LevelRoomSOListWeighted = std::vector<LevelRoomSOWeighted>;

/// Rooms to draw from, or a chapter's levels in order.
struct LevelRoomSOCollection {
    LevelRoomSOListWeighted levelRoomSOListWeighted;
};

}  // namespace vantoro
