#pragma once

#include <climits>

#include "engine/math/Random.h"
#include "track/placement/RoomOverlap.h"
#include "track/rooms/LevelRoomSOCollection.h"

namespace vantoro {

enum class ChooseRoomMethod { Random, SequentialFromPossible, SequentialCustom, RandomCustom };

struct PrepareRoomsSettings {
    int PrepareRoomInAdvanceNumber = 10;  ///< Rooms in a batch.
    int NumberOfPastRoomsToCheckIntersection = 10;
    int NumberOfRoomsToInstaniateOnStart = 5;
    int MinNumberOfRoomsInFrontOfVehicle = 2;
    int NumberOfAttemptsToPrepareSeparateRoom = 20;
    int NumberOfAttemptsToPrepareSequenceOfRoom = 20;
};

/// A collection's entries, with a selector that draws their indices by weight.
struct WeightedRooms {
    explicit WeightedRooms(LevelRoomSOListWeighted list = {});

    LevelRoomSOListWeighted list;
    WeightedSelector selector;
};

/// One chain of rooms to prepare.
struct RoomBatch {
    WeightedRooms& possible;
    WeightedRooms* initial = nullptr;  ///< When set, the first room comes from here.
    WeightedRooms* final = nullptr;    ///< When set, one more room from here ends the chain.
    PrepareRoomsSettings settings;     ///< For the attempts and the overlap test.
    ChooseRoomMethod chooseRoomMethod = ChooseRoomMethod::Random;
    int roomsToAddMax = 0, tilesToAddMax = INT_MAX;
    float difficulty = 0;
    float tileScale = 1;    ///< World units to a tile.
    bool endless = true;    ///< More rooms will follow, so it must not end in a dead end.
    int lastRoomIndex = 0;  ///< The new rooms are numbered on from this.
};

/// Rooms to scatter around others as scenery. Offsets are in tiles, rotations in degrees.
struct DecorativeScatter {
    int roomsToAddMax = 100, tilesToAddMax = 100;
    int NumberOfAllowedFailedAttemptsOverall = 1000;
    float tileScale = 1;
    Vec3 minDisperseNormalized = kOne, maxDisperseNormalized = kOne;
    Vec3 minRotation, maxRotation{0, 360, 0};
    Vec3 minScale = kOne, maxScale = kOne;
    bool checkIntersection = true;
    bool useBoundingBoxCenter = true;  ///< Places a room by the middle of its tiles, not by its origin.
};

/// Chooses rooms and lays them end to end. It makes poses only, and needs no scene.
class TrackGenerator {
public:
    explicit TrackGenerator(const TileTypeBounds& tileTypeBoundsDictionary)
        : overlap(tileTypeBoundsDictionary) {}

    /// Appends a whole chain to `rooms`, or nothing when every attempt fails.
    bool PrepareRooms(std::vector<LevelRoomAdded>& rooms, const RoomBatch& batch);
    int ChooseRoomIndex(WeightedRooms& from, ChooseRoomMethod chooseMethod);
    /// By weight, whatever method chooses the other rooms.
    static int ChooseRandomInitialPossibleRoom(WeightedRooms& from) { return from.selector.Draw(); }

    /// Appends rooms that lie around the tiles of those already in `rooms`.
    void AddDecorativeRooms(std::vector<LevelRoomAdded>& rooms, WeightedRooms& possible,
                            const DecorativeScatter& scatter);
    static Vec3 GetPositionOfRandomTile(std::span<const LevelRoomAdded> rooms);

    std::vector<int> CustomRoomIndexSequence;  ///< The entries that the two custom methods choose from.
    // The sequential methods advance these before use. They carry on from track to track.
    int ChooseRoomSequentialPossible = 0, ChooseRoomSequentialCustom = 0;

private:
    enum class Role { Initial, Possible, Final };
    bool TryAddChain(std::vector<LevelRoomAdded>& rooms, const RoomBatch& batch);
    bool CanGoOn(std::vector<LevelRoomAdded>& rooms, const RoomBatch& batch);
    bool TryAddRoom(std::vector<LevelRoomAdded>& rooms, const RoomBatch& batch, Role role);
    LevelRoomAdded ChooseRoom(const RoomBatch& batch, Role role, const PosRot& after);

    RoomOverlap overlap;
};

}  // namespace vantoro
