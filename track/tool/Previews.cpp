/*
 * Builds rooms in the scene from a tool, so that generated levels can be looked at without
 * playing. Room collections are merged into weighted lists, the level controller or its generator
 * lays the rooms out in a vector, and each result is instantiated under this object. The lists and
 * the built room are locals that the layout refers to, so they must outlive the calls that use
 * them.
 */
#include "track/LevelController.h"
#include "track/tool/LevelRoomManager.h"

namespace vantoro {
namespace {

// The bounding spheres are written to the room assets through each entry's pointer, so they remain
// after the merged list is gone.
WeightedRooms Merged(const LevelRoomManager::Collections& collections) {
    LevelRoomSOListWeighted all;
    for (const LevelRoomSOCollection& collection : collections)
        for (const LevelRoomSOWeighted& entry : collection.levelRoomSOListWeighted) {
            // The game does this as it starts. Without it no two rooms would seem to overlap.
            LevelControllerBounds::CalculateDefaultBoundingSphereForLevelRoom(entry.levelRoomSO->levelRoom);
            all.push_back(entry);
        }
    return WeightedRooms(all);
}

// Turns an empty list into null, so that the optional first and last rooms are passed as absent.
// The pointer refers to the caller's list.
WeightedRooms* UnlessEmpty(WeightedRooms& rooms) { return rooms.list.empty() ? nullptr : &rooms; }

}  // namespace

void LevelRoomManager::GenerateAndInstantiateProcedural() {
    levelController->GenerateTileTypeBoundsDictionary();
    levelController->InitWeightRandomizers();
    WeightedRooms possible = Merged(levelRoomSOCollections), initial = Merged(levelRoomSOCollectionsInitial),
                  final = Merged(levelRoomSOCollectionsFinal);
    std::vector<LevelRoomAdded> rooms;
    levelController->PrepareRooms(
        rooms,
        {.possible = possible,
         .initial = UnlessEmpty(initial),
         .final = UnlessEmpty(final),
         .settings = {.NumberOfPastRoomsToCheckIntersection = NumberOfPastRoomsToCheckIntersections,
                      .NumberOfAttemptsToPrepareSeparateRoom = NumberOfAttemptsToPrepareSeparateRoom,
                      .NumberOfAttemptsToPrepareSequenceOfRoom = NumberOfAttemptsToPrepareSequenceOfRoom},
         .roomsToAddMax = RoomsToAddForProceduralRoom,
         .tilesToAddMax = TilesToAddForProceduralRoom,
         .difficulty = 1,
         .endless = false});

    for (const LevelRoomAdded& room : rooms) {
        // Comparing addresses finds the ends of the sequence, which is why the loop takes rooms by
        // reference. Of three rooms the first gets {true, false}, the second {false, false} and
        // the third {false, true}; a lone room gets both.
        Ends open{.entry = &room == &rooms.front(), .exit = &room == &rooms.back()};
        // An inverted room has its ends exchanged, so an inverted first room gets {false, true}.
        if (room.invertSymmetrical) std::swap(open.entry, open.exit);
        InstantiateObjectsFromRoomAsset(*room.levelRoom, room.TransformMatrix, GetObject(), false, open);
    }
}

void LevelRoomManager::GenerateAndInstantiateDecorative() {
    levelController->GenerateTileTypeBoundsDictionary();
    const LevelRoom built = GetAllChildrenTiles();
    if (built.tiles.empty()) throw std::invalid_argument("room or tiles == null");
    std::vector<LevelRoomAdded> rooms{{.levelRoom = &built}};
    WeightedRooms scenery = Merged(levelRoomSOCollectionsDecorative);
    levelController->generator.AddDecorativeRooms(rooms, scenery, decorative);
    // The first element is the room already standing in the scene, so only those added after it
    // are instantiated.
    for (const LevelRoomAdded& room : std::span(rooms).subspan(1))
        InstantiateObjectsFromRoomAsset(*room.levelRoom, room.TransformMatrix, GetObject(), false,
                                        {false, false});
}

void LevelRoomManager::CalcSphereBounds() {
    LevelRoom& room = levelRoomSO->levelRoom;
    LevelControllerBounds::CalculateDefaultBoundingSphereForLevelRoom(room);
    // Scale is a diameter, hence twice the radius: a radius of 12 gives a scale of 24.
    roomSphereTemplate.Instantiate(room.bSphereDefault.center, {}, &GetObject())
        .transform.SetLocalScale(kOne * (2 * room.bSphereDefault.radius));
}

}  // namespace vantoro
