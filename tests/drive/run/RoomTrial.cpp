#include "tests/drive/run/RoomTrial.h"

#include <algorithm>

#include "core/GCtrl.h"
#include "track/LevelController.h"
#include "track/live/LevelControllerTileRoomTracking.h"
#include "track/placement/RoomPlacement.h"
#include "track/rooms/text/RoomCollections.h"

namespace vantoro {
namespace {

const LevelRoomSOWeighted& EntryOf(const LevelController& level, const std::string& name) {
    for (const auto& [list, collection] :
         {std::pair{RoomCollections::kPossible, &level.possibleLevRoomSOCollection},
          {RoomCollections::kInitial, &level.possInitialLevRoomSOCollection}}) {
        const auto assets = RoomCollections::AssetsOf(list);
        const auto found = std::ranges::find(assets, "rooms/" + name + ".json");
        if (found != assets.end()) return collection->levelRoomSOListWeighted[found - assets.begin()];
    }
    throw std::invalid_argument("There is no room named " + name);
}

void Append(LevelController& level, const LevelRoomSOWeighted& entry, bool reversed) {
    auto& rooms = level.LevelRoomsAdded;
    const PosRot after = rooms.empty() ? PosRot::Identity() : rooms.back().nextRoomConnectPointPosRot;
    rooms.push_back(RoomPlacement::CalcPrevAndNextRoomConnectPointPosRot(
        entry.levelRoomSO->levelRoom, reversed, after, level.TileSize * entry.tileScale));
    rooms.back().RoomIndex = level.tileRoomTracking->LastRoomIndex + static_cast<int>(rooms.size());
}

}  // namespace

int RoomTrial::Lay() const {
    LevelController& level = *LevelController::instance;
    const LevelRoomSOWeighted& entry = EntryOf(level, name);
    const LevelRoom& room = entry.levelRoomSO->levelRoom;
    if (reversed && !room.isSymmetrical) throw std::invalid_argument(name + " is never driven in reverse");
    GCtrl::instance->difficulty = std::max(difficulty, room.minDifficulty);

    level.tileRoomTracking->RemoveAllInstantiatedTiles();
    level.ClearLevelRoomsAdded();
    const LevelRoomSOWeighted& plain = level.possInitialLevRoomSOCollection.levelRoomSOListWeighted.at(0);
    Append(level, plain, false);
    Append(level, entry, reversed);
    Append(level, plain, false);
    level.InstantiatePreparedRooms(3, false, 0);
    return level.LevelRoomsAdded.back().RoomIndex;
}

}  // namespace vantoro
