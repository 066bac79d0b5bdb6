/*
 * Lays a track of three rooms for a trial: a straight, the named room and another straight. Lay
 * looks the room up and checks the direction before it touches the track, so a bad name or
 * direction throws with the old track still in place. Append joins each room to the end of the one
 * before, so the order of its calls is the order on the road.
 */
#include "tests/drive/run/RoomTrial.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/GCtrl.h"
#include "engine/assets/Assets.h"
#include "track/LevelController.h"
#include "track/live/LevelControllerTileRoomTracking.h"
#include "track/placement/LevelControllerBounds.h"
#include "track/placement/RoomPlacement.h"
#include "track/rooms/text/RoomCollections.h"
#include "track/rooms/text/RoomText.h"

namespace vantoro {
namespace {

/// A room that is not listed is never drawn, by the game or by the driver: the message says where to list it.
const LevelRoomSOWeighted& EntryOf(const LevelController& level, const std::string& name) {
    const std::string asset = "rooms/" + name + ".json";
    for (const auto& [list, collection] :
         {std::pair{RoomCollections::kPossible, &level.possibleLevRoomSOCollection},
          {RoomCollections::kInitial, &level.possInitialLevRoomSOCollection}}) {
        const auto assets = RoomCollections::AssetsOf(list);
        const auto found = std::ranges::find(assets, asset);
        // The names and the collection's entries run in the same order, so the position in one
        // serves for the other.
        if (found != assets.end()) return collection->levelRoomSOListWeighted[found - assets.begin()];
    }
    if (!Assets::Exists(asset))
        throw std::invalid_argument("There is no room named " + name + " in assets/rooms");
    throw std::invalid_argument(
        fmt::format(R"({0} is not listed in assets/collections.json: add {{"room": "{0}", "weight": 5}} to )"
                    R"(its "possible" list to drive it)",
                    asset));
}

/// Long enough to reach the speed limit.
const LevelRoom& Straight() {
    // Static, because it is laid twice in each trial and placed rooms refer to their LevelRoom by
    // address, so it has to outlive them.
    static const LevelRoom straight = [] {
        LevelRoom room = RoomText::Read(R"({"road": [{"straight": 8}]})", "the trial's straight");
        LevelControllerBounds::CalculateDefaultBoundingSphereForLevelRoom(room);
        return room;
    }();
    return straight;
}

void Append(LevelController& level, const LevelRoom& room, float scale, bool reversed) {
    auto& rooms = level.LevelRoomsAdded;
    // The first room has nothing to join and starts at the identity.
    const PosRot after = rooms.empty() ? PosRot::Identity() : rooms.back().nextRoomConnectPointPosRot;
    rooms.push_back(
        RoomPlacement::CalcPrevAndNextRoomConnectPointPosRot(room, reversed, after, level.TileSize * scale));
    // The size already includes the new room. With a LastRoomIndex of 4, the three rooms get 5, 6
    // and 7, which continues the numbering of the old track.
    rooms.back().RoomIndex = level.tileRoomTracking->LastRoomIndex + static_cast<int>(rooms.size());
}

}  // namespace

int RoomTrial::Lay() const {
    LevelController& level = *LevelController::instance;
    const LevelRoomSOWeighted& entry = EntryOf(level, name);
    const LevelRoom& room = entry.levelRoomSO->levelRoom;
    if (reversed && !room.isSymmetrical) throw std::invalid_argument(name + " is never driven in reverse");
    // With 0.2 asked for and a least of 0.5, the run gets 0.5.
    GCtrl::instance->difficulty = std::max(difficulty, room.minDifficulty);

    level.tileRoomTracking->RemoveAllInstantiatedTiles();
    // Must come before the first Append, or the straight would join the old track and the old
    // rooms would raise its number.
    level.ClearLevelRoomsAdded();
    Append(level, Straight(), 1, false);
    Append(level, room, entry.tileScale, reversed);
    Append(level, Straight(), 1, false);
    level.InstantiatePreparedRooms(3, false, 0);
    return level.LevelRoomsAdded.back().RoomIndex;
}

}  // namespace vantoro
