/*
 * Lays the track in two stages: rooms are first prepared as poses in LevelRoomsAdded, then built
 * with tiles and diamonds from the pools. levelsRoomAddedPreparedStartIndex divides that list into
 * built rooms before it and waiting ones from it on. RegenerateLevel clears the old track and
 * starts either an infinite track from a seed or a single authored room. PushTrackTileObjectToPool
 * takes a piece back, cutting its ties to the lists that move it.
 */
#include <algorithm>

#include "core/GCtrl.h"
#include "core/Toast.h"
#include "engine/base/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/SteppedMotion.h"
#include "track/LevelController.h"
#include "track/live/LevelControllerMaterials.h"
#include "track/live/LevelControllerTileRoomTracking.h"
#include "track/live/LevelControllerVisualizeBounds.h"
#include "track/live/TrackTileTypeComponent.h"
#include "track/placement/RoomPlacement.h"
#include "track/placement/SpacedPoints.h"
#include "track/pools/TrackTileObjectPoolManager.h"
#include "track/tool/LevelRoomManager.h"

namespace vantoro {
namespace {

constexpr int kFirstRoomsWithoutDiamonds = 2;
constexpr int kDrawsForEachDiamond = 3;
constexpr float kDiamondSpacingRadius = 0.32f;  // Tiles.

}  // namespace

// The lists have to be empty before the new track is made, since rooms and checkpoints are
// appended to them. An unsupported mode throws only after the old track is gone.
void LevelController::RegenerateLevel(GameMode gameMode) {
    tileRoomTracking->RemoveAllInstantiatedTiles();
    ClearLevelRoomsAdded();
    ClearCheckpointData();
    levelControllerMaterials->tileScalerList.clear();
    if (gameMode == GameMode::Track)
        GenerateLevelForTrackMode(gameController->TrackModeChapterChosen,
                                  gameController->TrackModeLevelChosen);
    else if (gameMode == GameMode::Infinity)
        GenerateLevelProcedural();
    else
        throw NotImplementedError("gameMode: " + NameOf(gameMode));
    alreadyTriggeredReturnCountdown = false;
    timeSinceIntersectedNewTile = timeSinceCarWasGrounded = 0;
}

// The index goes back with the list: left at 5 over an empty list, it would make the number of
// waiting rooms -5.
void LevelController::ClearLevelRoomsAdded() {
    LevelRoomsAdded.clear();
    levelsRoomAddedPreparedStartIndex = 0;
    levelControllerVisualizeBounds->ClearVisualizationBounds();
}

void LevelController::GenerateLevelProcedural() {
    // The draw comes from the same shared generator that the next line restarts. With
    // RandomizeSeed off, RandomSeed stays as set, and the restart repeats the same draws for the
    // next track.
    if (RandomizeSeed) RandomSeed = Random::Shared().Range(INT_MIN, INT_MAX);
    Random::Shared().Seed(RandomSeed);
    PrepareRooms(true);
    InstantiatePreparedRooms(prepRoomSettings.NumberOfRoomsToInstaniateOnStart, false,
                             kFirstRoomsWithoutDiamonds);
}

void LevelController::GenerateLevelForTrackMode(int chapter, int level) {
    const LevelRoomSOWeighted& entry =
        GetLevelRoomSOCOllectionForChapter(chapter).levelRoomSOListWeighted.at(level);
    LevelRoomsAdded.push_back(RoomPlacement::CalcPrevAndNextRoomConnectPointPosRot(
        entry.levelRoomSO->levelRoom, false, PosRot::Identity(), TileSize * entry.tileScale));
    levelControllerVisualizeBounds->VisualizeSphereBoundsOfAddedRoom(LevelRoomsAdded.back());
    // The level is this one room, and the last argument keeps diamonds out of it.
    InstantiatePreparedRooms(1, false, 1);
    // Has to follow the building, because AddTile is what fills tileCheckpointList.
    SetNextCheckpoint(0);
}

int LevelController::NumberOfRoomsPreparedInAdvance() const {
    return std::ssize(LevelRoomsAdded) - levelsRoomAddedPreparedStartIndex;
}

// Tops the waiting rooms up to the set number: with 10 wanted and 4 waiting it asks for 6. Rooms
// are reported to the tracking only when built, so the waiting ones are added to its last index
// and the numbering carries on behind them.
void LevelController::PrepareRooms(bool useFirstInitialRoom) {
    const int prepared = NumberOfRoomsPreparedInAdvance();
    PrepareRooms(LevelRoomsAdded, {.possible = possibleRooms,
                                   .initial = useFirstInitialRoom ? &initialRooms : nullptr,
                                   .settings = prepRoomSettings,
                                   .chooseRoomMethod = chooseRoomMethod,
                                   .roomsToAddMax = prepRoomSettings.PrepareRoomInAdvanceNumber - prepared,
                                   .difficulty = gameController->difficulty,
                                   .tileScale = TileSize,
                                   .lastRoomIndex = tileRoomTracking->LastRoomIndex + prepared});
}

void LevelController::PrepareRooms(std::vector<LevelRoomAdded>& LevelRoomsAddeds, const RoomBatch& batch) {
    const std::size_t first = LevelRoomsAddeds.size();
    if (!generator.PrepareRooms(LevelRoomsAddeds, batch)) {
        ++failedBatches;
        Toast::Show("Failed to generate track");
        Log::Error("Could not add sequence");
    }
    // Covers only what this call added. After a failure the list is as before, so the range is
    // empty.
    for (const LevelRoomAdded& room : std::span(LevelRoomsAddeds).subspan(first))
        levelControllerVisualizeBounds->VisualizeSphereBoundsOfAddedRoom(room);
}

void LevelController::InstantiatePreparedRooms(int number, bool setZeroInstanceScale,
                                               int numberOfRoomsToNotAddDiamonds) {
    if (number <= 0) throw std::out_of_range("number: " + std::to_string(number));
    // New rooms are prepared only when none is waiting. With 3 waiting and 5 asked for, the loop
    // therefore stops after 3, and after a failed batch it builds none.
    if (NumberOfRoomsPreparedInAdvance() == 0) PrepareRooms(false);
    for (int built = 0; built < number && NumberOfRoomsPreparedInAdvance() > 0; ++built) {
        AddRoomWithObjectPool(LevelRoomsAdded[levelsRoomAddedPreparedStartIndex], setZeroInstanceScale,
                              built >= numberOfRoomsToNotAddDiamonds);
        ++levelsRoomAddedPreparedStartIndex;
    }
}

void LevelController::AddRoomWithObjectPool(const LevelRoomAdded& levelRoomAdded, bool setZeroInstanceScale,
                                            bool addDiamonds) {
    // Checked before AddNewRoom, so a room without tiles is not counted.
    if (!levelRoomAdded.levelRoom || levelRoomAdded.levelRoom->tiles.empty())
        throw std::invalid_argument("room or tiles == null");
    tileRoomTracking->AddNewRoom();
    if (addDiamonds) AddDiamonds(levelRoomAdded);
    for (const TrackTile& tile : levelRoomAdded.levelRoom->tiles)
        AddTile(tile, levelRoomAdded, setZeroInstanceScale);
}

int LevelController::DiamondsWanted(const LevelRoom& room, float difficulty) const {
    // With 30 percent of 12 places this gives 3.6, rounded to 4. The minimum applies even when the
    // percentage comes to 0.
    const float percent = DiamondPercentOnDifficultyCurve.Evaluate(difficulty);
    return std::max(DiamondMinAmountPerRoom,
                    RoundToInt(percent * static_cast<float>(room.diamonds.size()) / 100));
}

void LevelController::AddDiamonds(const LevelRoomAdded& room) {
    const int wanted = DiamondsWanted(*room.levelRoom, gameController->difficulty);
    // Places and spacing are in the room's own units; TransformMatrix brings the chosen places
    // onto the track further down. For 4 wanted, the draws passed come to 12.
    SpacedPoints::Choose(room.levelRoom->diamonds, wanted, kDrawsForEachDiamond * wanted,
                         kDiamondSpacingRadius, diamondPlacesTemp);
    const float size =
        levelRoomManager->diamondSphereScale * 0.5f * DiamondScaleMultiplierRelativeToRoomManager;
    for (Vec3 place : diamondPlacesTemp) {
        SceneObject& diamond = trackTileObjectPoolManager->GetDiamondSphereObject();
        diamond.transform.SetLocal(room.TransformMatrix.Point(place), {}, room.roomScale * size);
        diamond.Child(0).transform.SetLocalScale({});  // It grows as the vehicle comes near.
        tileRoomTracking->AddObjectPoolTile(diamond, TrackTileType::Diamond, room.RoomIndex, false,
                                            room.roomScale.Largest());
    }
}

void LevelController::AddTile(const TrackTile& tile, const LevelRoomAdded& room, bool setZeroInstanceScale) {
    SceneObject& object = trackTileObjectPoolManager->GetTrackTileObject(tile.tileType);
    object.transform.SetLocal(room.TransformMatrix.Point(tile.position),
                              room.roomRotation * Quat::Euler(tile.rotation), tile.scale * room.roomScale);
    auto& component = *object.Get<TrackTileTypeComponent>();
    component.TakeSettingsOf(tile);
    // A pooled tile may come back still see-through from its last use.
    levelControllerMaterials->SetTileOpaque(component);
    // Colliders are added in the order of the room's tiles, which therefore sets the order of
    // passing.
    if (tile.tileType == TrackTileType::CheckpointTrigger)
        tileCheckpointList.push_back(component.colliderArray.at(0));
    tileRoomTracking->AddObjectPoolTile(object, tile.tileType, room.RoomIndex, setZeroInstanceScale,
                                        room.roomScale.Largest());
}

void LevelController::PushTrackTileObjectToPool(SceneObject& gameObj, TrackTileType trackTileType,
                                                TrackTileTypeComponent& trackTileTypeComponent) {
    // Both lists must let go of the object before it is pooled, or it would go on being moved
    // while idle or in its next use.
    const auto movesIt = [&](const TileMotionRunner& runner) { return runner.transform == &gameObj; };
    std::erase_if(tileRotateSelfList, movesIt);
    std::erase_if(tileRotateAroundPivotList, movesIt);
    if (auto* steps = gameObj.Get<SteppedMotion>()) steps->SetEnabled(false);
    if (trackTileType == TrackTileType::Diamond)
        trackTileObjectPoolManager->PushDiamondSphereObject(gameObj, trackTileTypeComponent);
    else
        trackTileObjectPoolManager->PushTrackTileObject(gameObj, trackTileType);
}

}  // namespace vantoro
