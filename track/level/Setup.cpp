/*
 * Brings the level to a playable state and answers small questions about chapters and the vehicle.
 * Init fills the random tables, materials, bounds and tile ring in turn, generates the first rooms
 * from them, and only then lets the updates run. Later, an origin shift corrects the world
 * positions that the level keeps for itself.
 */
#include "core/GCtrl.h"
#include "track/LevelController.h"
#include "track/live/LevelControllerMaterials.h"
#include "track/live/LevelControllerTileRoomTracking.h"
#include "track/live/TrackTileTypeComponent.h"
#include "vehicle/HoverCarControlCustom3.h"

namespace vantoro {

void LevelController::Init() {
    instance = this;
    InitWeightRandomizers();
    levelControllerMaterials->InitTransparentMaterials();
    GenerateTileTypeBoundsDictionary();
    levelControllerMaterials->Init();
    // Before the level is generated: this replaces the ring of live tiles and would drop those
    // already entered.
    tileRoomTracking->Init();
    ReserveLists();
    for (const auto* collection : {&possInitialLevRoomSOCollection, &possibleLevRoomSOCollection,
                                   &trackModeLevRoomSOCollectionChapter1})
        for (const LevelRoomSOWeighted& entry : collection->levelRoomSOListWeighted)
            LevelControllerBounds::CalculateDefaultBoundingSphereForLevelRoom(entry.levelRoomSO->levelRoom);
    GenerateLevelProcedural();
    // Set last, because OnUpdate and OnPhysicsStep do nothing until then.
    initialized = true;
}

void LevelController::InitWeightRandomizers() {
    possibleRooms = WeightedRooms(possibleLevRoomSOCollection.levelRoomSOListWeighted);
    initialRooms = WeightedRooms(possInitialLevRoomSOCollection.levelRoomSOListWeighted);
}

// The first template of a type supplies the spheres for the whole type, so its other templates
// should fill about the same space.
void LevelController::GenerateTileTypeBoundsDictionary() {
    tileTypeBoundsDictionary.clear();
    for (const auto& [type, templates] : trackTileObjectDictionary) {
        const auto* tile = templates.myList.at(0).Prototype().GetInChildren<TrackTileTypeComponent>();
        tileTypeBoundsDictionary[type] = tile->tileBoundsSO->sphereBounds;
    }
}

// With room for as many entries as there can be live tiles, no list grows during a run.
void LevelController::ReserveLists() {
    const int most = tileRoomTracking->initArrayAmount;
    // Counted in rooms, not tiles: with 5 prepared in advance, there is space for 10.
    LevelRoomsAdded.reserve(2 * prepRoomSettings.PrepareRoomInAdvanceNumber);
    tileRotateSelfList.reserve(most);
    tileRotateAroundPivotList.reserve(most);
    transparentTrackTileComponents.reserve(most);
    levelControllerMaterials->tileScalerList.reserve(most);
    diamondPlacesTemp.reserve(most);
    bSphereListTemp1.reserve(most);
}

const LevelRoomSOCollection& LevelController::GetLevelRoomSOCOllectionForChapter(int chapterIndex) const {
    if (chapterIndex != 0) throw NotImplementedError("chapterIndex: " + std::to_string(chapterIndex));
    return trackModeLevRoomSOCollectionChapter1;
}

// Only chapter 0 exists, and a level outside its list throws as well, from at().
const std::string& LevelController::GetChapterLevelGuid(int chapter, int level) const {
    if (chapter != 0) throw NotImplementedError("chapter:" + std::to_string(chapter));
    return trackModeLevRoomSOCollectionChapter1.levelRoomSOListWeighted.at(level).guid;
}

// Needs a vehicle to be present; the two update entry points return early while there is none.
HoverCarControlCustom3& LevelController::Vehicle() const { return *gameController->hoverCarControlCustom3; }

Vec3 LevelController::VehiclePosition() const { return Vehicle().GetTransform().Position(); }

// Room bounds and pivots are stored in world space and do not follow the tiles' transforms. Those
// are moved by LevelControllerTileRoomTracking::OnOriginShift, which needs the same offset.
void LevelController::OnOriginShift(Vec3 offset) {
    for (LevelRoomAdded& room : LevelRoomsAdded) room.Shift(offset);
    for (TileRotateAroundPivotScript& runner : tileRotateAroundPivotList) runner.PivotPointWorldPos += offset;
}

}  // namespace vantoro
