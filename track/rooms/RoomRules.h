#pragma once

#include <string>
#include <vector>

#include "track/rooms/LevelRoomSOCollection.h"

/// What the generator and the run rules need of rooms. Each check returns one line for each broken rule,
/// "<name>: <rule>: <what is wrong>", and nothing when all is well.
namespace vantoro::RoomRules {

using Breaches = std::vector<std::string>;

/// A room of the endless track.
Breaches CheckRoom(const LevelRoom& room, const std::string& name);
/// A level of the track mode.
Breaches CheckLevel(const LevelRoom& level, const std::string& name);
/// As a level if it has a checkpoint, otherwise as a room.
Breaches Check(const LevelRoom& room, const std::string& name);
/// The endless track's rooms taken together: their weights and their turns.
Breaches CheckBalance(const LevelRoomSOCollection& possible);
/// Every tile kind's spheres.
Breaches CheckTileKinds();

}  // namespace vantoro::RoomRules
