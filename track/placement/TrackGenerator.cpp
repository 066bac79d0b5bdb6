/*
 * Builds a chain of rooms by trial and error at two levels. TryAddRoom redraws a single room until
 * one suits the difficulty and clears the recent rooms, and PrepareRooms drops the whole chain and
 * starts again when TryAddChain gets stuck. A candidate is posed on the exit of the last room in
 * the list, so the list's order is the order of the road. The sequential cursors live on the
 * generator and are not wound back with a failed chain.
 */
#include "track/placement/TrackGenerator.h"

#include "engine/base/Errors.h"
#include "track/placement/RoomPlacement.h"

namespace vantoro {
namespace {

int Advance(int& cursor, std::size_t length) {
    if (length == 0) throw std::out_of_range("There are no rooms to choose from");
    // The cursor moves before it is used: from 0 with three entries it gives 1, 2, 0. The
    // remainder also brings back a cursor left over from a longer list.
    return cursor = (cursor + 1) % static_cast<int>(length);
}

}  // namespace

WeightedRooms::WeightedRooms(LevelRoomSOListWeighted entries) : list(std::move(entries)) {
    // The selector draws positions in `list`, so the two must stay in step: reordering the list
    // later would pair the weights with the wrong rooms.
    for (int index = 0; index < std::ssize(list); ++index) selector.Add(index, list[index].weight);
}

bool TrackGenerator::PrepareRooms(std::vector<LevelRoomAdded>& rooms, const RoomBatch& batch) {
    const int first = std::ssize(rooms);
    for (int attempt = 0; attempt < batch.settings.NumberOfAttemptsToPrepareSequenceOfRoom; ++attempt) {
        if (TryAddChain(rooms, batch)) {
            // Numbers are given only once the chain stands. With a lastRoomIndex of 7 and 10 rooms
            // already there, rooms[10] gets 7 + 10 - 10 + 1 = 8.
            for (int index = first; index < std::ssize(rooms); ++index)
                rooms[index].RoomIndex = batch.lastRoomIndex + index - first + 1;
            return true;
        }
        // TryAddChain leaves its rooms behind when it fails, so they are cut off before the next
        // attempt.
        rooms.resize(first);
    }
    return false;
}

bool TrackGenerator::TryAddChain(std::vector<LevelRoomAdded>& rooms, const RoomBatch& batch) {
    // The tile limit is checked before a room is added, so the last one may overshoot: with a
    // limit of 50 and rooms of 20 tiles, three are added.
    for (int added = 0, tiles = 0; added < batch.roomsToAddMax && tiles < batch.tilesToAddMax; ++added) {
        if (!TryAddRoom(rooms, batch, added == 0 && batch.initial ? Role::Initial : Role::Possible))
            return false;
        tiles += std::ssize(rooms.back().levelRoom->tiles);
    }
    if (batch.final) return TryAddRoom(rooms, batch, Role::Final);
    if (!batch.endless || batch.chooseRoomMethod != ChooseRoomMethod::Random) return true;
    // Twice, since one trial may be lucky and draw the only room that fits.
    return CanGoOn(rooms, batch) && CanGoOn(rooms, batch);
}

// A chain that ends facing older road would fail every batch after it. The trial rooms are not kept, which is
// why a set sequence goes without the trial: it would lose some of its rooms.
bool TrackGenerator::CanGoOn(std::vector<LevelRoomAdded>& rooms, const RoomBatch& batch) {
    constexpr int kTrialRooms = 3;  // One can still fit into a pocket that has no way out.
    int added = 0;
    while (added < kTrialRooms && TryAddRoom(rooms, batch, Role::Possible)) ++added;
    // Runs after success and failure alike, so the list ends as it began.
    rooms.erase(rooms.end() - added, rooms.end());
    return added == kTrialRooms;
}

bool TrackGenerator::TryAddRoom(std::vector<LevelRoomAdded>& rooms, const RoomBatch& batch, Role role) {
    const PosRot after = rooms.empty() ? PosRot::Identity() : rooms.back().nextRoomConnectPointPosRot;
    for (int attempt = 0; attempt < batch.settings.NumberOfAttemptsToPrepareSeparateRoom; ++attempt) {
        const LevelRoomAdded candidate = ChooseRoom(batch, role, after);
        if (batch.difficulty < candidate.levelRoom->minDifficulty) continue;
        if (overlap.CheckRoomIntersection(
                candidate, rooms, batch.settings.NumberOfPastRoomsToCheckIntersection, batch.tileScale))
            continue;
        rooms.push_back(candidate);
        return true;
    }
    return false;
}

LevelRoomAdded TrackGenerator::ChooseRoom(const RoomBatch& batch, Role role, const PosRot& after) {
    const bool initial = role == Role::Initial;
    WeightedRooms& from = initial ? *batch.initial : role == Role::Final ? *batch.final : batch.possible;
    const int index =
        initial ? ChooseRandomInitialPossibleRoom(from) : ChooseRoomIndex(from, batch.chooseRoomMethod);
    const LevelRoomSOWeighted& entry = from.list.at(index);
    const LevelRoom& room = entry.levelRoomSO->levelRoom;
    const bool mirrored = !initial && room.isSymmetrical && Random::Shared().Value() > 0.5f;

    LevelRoomAdded placed = RoomPlacement::CalcPrevAndNextRoomConnectPointPosRot(
        room, mirrored, after, entry.tileScale * batch.tileScale);
    placed.LevelRoomSOIndex = index + (initial ? LevelRoomAdded::kInitialIndexBase : 0);
    return placed;
}

int TrackGenerator::ChooseRoomIndex(WeightedRooms& from, ChooseRoomMethod chooseMethod) {
    const std::vector<int>& custom = CustomRoomIndexSequence;
    switch (chooseMethod) {
        case ChooseRoomMethod::Random: return from.selector.Draw();
        case ChooseRoomMethod::SequentialFromPossible:
            // Every call moves the cursor, even if the room is then refused, so a retry is offered
            // the next entry.
            return Advance(ChooseRoomSequentialPossible, from.list.size());
        case ChooseRoomMethod::SequentialCustom:
            return custom[Advance(ChooseRoomSequentialCustom, custom.size())];
        case ChooseRoomMethod::RandomCustom:
            return custom.at(Random::Shared().Range(0, static_cast<int>(custom.size())));
    }
    throw NotImplementedError("chooseRoomMethod: " + std::to_string(static_cast<int>(chooseMethod)));
}

}  // namespace vantoro
