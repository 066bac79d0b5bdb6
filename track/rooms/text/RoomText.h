#pragma once

#include <string>
#include <string_view>

#include "track/rooms/LevelRoom.h"

/// Rooms as JSON text; docs/rooms.md describes it.
namespace vantoro::RoomText {

/// A bad room throws FatalError naming `source` and the field.
LevelRoom Read(std::string_view text, const std::string& source);
/// From an asset, such as "rooms/slalom.json".
LevelRoom Load(const std::string& asset);
/// Any room, as plain tiles with coordinates. Read gives it back exactly.
std::string Write(const LevelRoom& room);
/// The room's text with other diamond places, and everything else left as it was written.
std::string WithDiamonds(std::string_view text, const std::vector<Vec3>& diamonds);

}  // namespace vantoro::RoomText
