/*
 * Scatters extra rooms around those already placed, within budgets for rooms, tiles and attempts.
 * Each attempt draws a weighted room, poses it near a random tile of a host room, and appends it
 * to the caller's list unless a check finds an overlap.
 */
#include "core/util/RandomUtility.h"
#include "engine/base/Log.h"
#include "track/placement/TrackGenerator.h"

namespace vantoro {
namespace {

void RequireBudgets(const DecorativeScatter& scatter) {
    if (scatter.roomsToAddMax >= 1 && scatter.tilesToAddMax >= 1 &&
        scatter.NumberOfAllowedFailedAttemptsOverall >= 1)
        return;
    throw std::invalid_argument(fmt::format(
        "roomsToAdd: {} tilesToAddMax: {} NumberOfAllowedFailedAttemptsOverall: {}", scatter.roomsToAddMax,
        scatter.tilesToAddMax, scatter.NumberOfAllowedFailedAttemptsOverall));
}

LevelRoomAdded PlaceNear(std::span<const LevelRoomAdded> hosts, const LevelRoomSOWeighted& entry,
                         const DecorativeScatter& scatter) {
    const LevelRoom& room = entry.levelRoomSO->levelRoom;
    const Vec3 scale = RandomUtility::RandomVector3(scatter.minScale, scatter.maxScale) * scatter.tileScale *
                       entry.tileScale;
    const Quat rotation = RandomUtility::RandomQuaternion(scatter.minRotation, scatter.maxRotation);
    const Vec3 reference =
        scatter.useBoundingBoxCenter
            ? LevelControllerBounds::CalculateBoundingBoxForCenterPointsOfLevelRoom(room).Center()
            : Vec3{};
    Vec3 target = TrackGenerator::GetPositionOfRandomTile(hosts);
    target += RandomUtility::RandomVector3(scatter.minDisperseNormalized, scatter.maxDisperseNormalized) *
              scatter.tileScale;
    // Set back so that the reference point lands on the target: unrotated, with a reference x of
    // 2, a scale of 3 and a target x of 100, position x is 94, and 94 + 2 * 3 = 100.
    const Vec3 position = target - rotation * (reference * scale);
    return {.levelRoom = &room,
            .TransformMatrix = Mat4::TRS(position, rotation, scale),
            .roomPosition = position,
            .roomRotation = rotation,
            .roomScale = scale};
}

}  // namespace

void TrackGenerator::AddDecorativeRooms(std::vector<LevelRoomAdded>& rooms, WeightedRooms& possible,
                                        const DecorativeScatter& scatter) {
    RequireBudgets(scatter);
    // Fixed before the loop, so that decorations gather round the original rooms and not round one
    // another.
    const std::size_t hosts = rooms.size();
    int added = 0, tiles = 0;
    for (int attempt = 0; attempt < scatter.NumberOfAllowedFailedAttemptsOverall; ++attempt) {
        const LevelRoomSOWeighted& entry = possible.list.at(possible.selector.Draw());
        // The span is made anew each time, since push_back may move the rooms in memory.
        const LevelRoomAdded room = PlaceNear(std::span(rooms).first(hosts), entry, scatter);
        if (scatter.checkIntersection && overlap.CheckLevelRoomAddedIntersectTiles(room, rooms)) continue;
        rooms.push_back(room);
        tiles += std::ssize(room.levelRoom->tiles);
        // Checked once the room is in, so the tiles can pass their limit: with 95 of 100 and a
        // room of 12, it stops at 107.
        if (++added >= scatter.roomsToAddMax || tiles >= scatter.tilesToAddMax) break;
    }
    Log::Info("addedRooms: {}/({}) addedTiled: {}/({})", added, scatter.roomsToAddMax, tiles,
              scatter.tilesToAddMax);
}

Vec3 TrackGenerator::GetPositionOfRandomTile(std::span<const LevelRoomAdded> rooms) {
    if (rooms.empty()) throw std::out_of_range("There is no room to take a tile from");
    // The room is drawn first and then the tile, so a tile in a small room is likelier to be
    // picked than one in a large room.
    const LevelRoomAdded& room = rooms[Random::Shared().Range(0, static_cast<int>(rooms.size()))];
    const std::vector<TrackTile>& tiles = room.levelRoom->tiles;
    return room.TransformMatrix.Point(
        tiles.at(Random::Shared().Range(0, static_cast<int>(tiles.size()))).position);
}

}  // namespace vantoro
