#pragma once

#include "track/placement/LevelRoomAdded.h"

/// Where rooms go: each one's entry lies exactly on the exit of the one before.
namespace vantoro::RoomPlacement {

/// The pose that a room needs for its point `inRoom`, already scaled, to lie on `target`.
PosRot ConnectRoom(const PosRot& target, const PosRot& inRoom);

/// Places the room after the exit `prevRoomNextConnectPoint`, `tileScale` world units to a tile.
/// Its two index fields are left to the caller.
LevelRoomAdded CalcPrevAndNextRoomConnectPointPosRot(const LevelRoom& levelRoom, bool invertSymmetrically,
                                                     const PosRot& prevRoomNextConnectPoint, float tileScale);

}  // namespace vantoro::RoomPlacement
