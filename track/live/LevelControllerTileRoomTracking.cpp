/*
 * Keeps the live tiles in a ring, oldest room first, and decides when they go back to the pool,
 * when they are switched on and when they count as touched. Tiles enter through AddObjectPoolTile
 * and leave from the front; once a room has no tiles left, its record is dropped and a further
 * room is laid. Between those points, the distance pass and the diamond scaling walk the whole
 * ring. A room's tiles must be added one after another, because removal stops at the first tile
 * with another room index.
 */
#include "track/live/LevelControllerTileRoomTracking.h"

#include "core/GCtrl.h"
#include "core/util/IntersectUtility.h"
#include "track/LevelController.h"
#include "track/live/LevelControllerMaterials.h"
#include "track/live/LevelControllerVisualizeBounds.h"
#include "track/live/TrackTileTypeComponent.h"
#include "vehicle/HoverCarControlCustom3.h"

namespace vantoro {
namespace {

// In tiles: how far beyond the whole road diamonds are of full size, and the stretch over which they grow.
constexpr float kDiamondFullBeyondRoad = 1.25f, kDiamondGrowth = 1.65f;

// Left squared, so comparing against a squared radius saves a root for each tile.
float SqrDistance(const LiveTile& tile, Vec3 point) {
    return (tile.component->GetTransform().Position() - point).SqrLength();
}

float Square(float value) { return value * value; }

}  // namespace

void LevelControllerTileRoomTracking::Init() {
    tiles = LiveTileRing(initArrayAmount);
    RoomAmount = LastRoomIndex = 0;
}

// Only RoomAmount goes down when a room is removed. LastRoomIndex keeps rising, so a new room does
// not get the number of one just removed.
void LevelControllerTileRoomTracking::AddNewRoom() {
    ++RoomAmount;
    ++LastRoomIndex;
}

void LevelControllerTileRoomTracking::AddObjectPoolTile(SceneObject& gameObj, TrackTileType trackTileType,
                                                        int roomIndex, bool setZeroInstanceScale,
                                                        float roomScale) {
    auto& tile = *gameObj.Get<TrackTileTypeComponent>();
    tiles.Add({tile, trackTileType, roomIndex});
    // Diamonds are tracked but take no part in growing in or motion; DiamondScalingUpdate sets
    // their size.
    if (trackTileType == TrackTileType::Diamond) return;
    levelController->levelControllerMaterials->ShowNewTile(gameObj, setZeroInstanceScale);
    StartMotions(tile, roomScale);
}

// A tile may have both motions. The one around a pivot also takes the room's scale.
void LevelControllerTileRoomTracking::StartMotions(TrackTileTypeComponent& tile, float roomScale) {
    if (tile.tileRotateSelf.IsApplyingTransformation())
        levelController->tileRotateSelfList.emplace_back().Reset(tile.tileRotateSelf, tile.GetObject());
    if (tile.tileRotateAroundPivot.IsApplyingTransformation())
        levelController->tileRotateAroundPivotList.emplace_back().Reset(tile.tileRotateAroundPivot,
                                                                        tile.GetObject(), roomScale);
}

void LevelControllerTileRoomTracking::ReturnToPool(const LiveTile& tile) {
    levelController->PushTrackTileObjectToPool(tile.component->GetObject(), tile.type, *tile.component);
}

// The tiles go back before the ring is cleared, as it holds the only list from which they are
// returned here. The records in LevelRoomsAdded are not touched.
void LevelControllerTileRoomTracking::RemoveAllInstantiatedTiles() {
    for (int index = 0; index < tiles.Size(); ++index) ReturnToPool(tiles[index]);
    tiles.Clear();
    ZeroOutRoomAmount();
}

void LevelControllerTileRoomTracking::CheckMostPastRoomTilesDistance() {
    if (tiles.Size() == 0) return;
    const BoundingSphere vehicle =
        LevelControllerBounds::GetVehicleBoundingSphere(levelController->VehiclePosition());
    // Tiles of the oldest room stay, however far away, until the vehicle has left that room's
    // sphere.
    if (!vehicle.Intersects(levelController->LevelRoomsAdded.front().bSphere))
        ReturnOldestRoomsTiles(levelController->DestroyTilesDistance);
}

// Returns the oldest room's tiles that are farther away than the given distance, or all of them
// when none is given. Near tiles stay at the front for a later call, and the room counts as gone
// only when none is left.
void LevelControllerTileRoomTracking::ReturnOldestRoomsTiles(std::optional<float> beyond) {
    if (tiles.Size() == 0) return;
    const int room = tiles[0].roomIndex;
    int kept = 0;
    while (kept < tiles.Size() && tiles[kept].roomIndex == room) {
        if (beyond && SqrDistance(tiles[kept], levelController->VehiclePosition()) <= Square(*beyond)) {
            ++kept;
            continue;
        }
        ReturnToPool(tiles[kept]);
        // The next tile moves into this index, so kept must not advance. With three tiles of which
        // only the second is near, the first is removed at 0, the second is kept at 0, and the
        // third is removed at 1.
        tiles.RemoveAt(kept);
    }
    // Also when it was the last room: the next one must still come.
    if (kept == 0) DecrementRoomAmount(room);
}

void LevelControllerTileRoomTracking::DecrementRoomAmount(int roomIndex) {
    LevelController& level = *levelController;
    --RoomAmount;
    const auto forget = [&] {
        // The start index of the prepared rooms moves down by the number of records erased in
        // front of it: from 5 to 4 for one room. Otherwise it would skip a prepared room.
        level.levelsRoomAddedPreparedStartIndex -= std::erase_if(
            level.LevelRoomsAdded, [&](const LevelRoomAdded& room) { return room.RoomIndex == roomIndex; });
    };
    // A new batch starts at the newest room's exit. When that is this room, it goes once the next is laid,
    // or the road would start again at the origin.
    const bool newest = !level.LevelRoomsAdded.empty() && level.LevelRoomsAdded.back().RoomIndex == roomIndex;
    if (!newest) forget();
    level.InstantiatePreparedRooms(1, true, 0);
    if (newest) forget();
    level.levelControllerVisualizeBounds->ClearVisualizationBounds(roomIndex);
}

void LevelControllerTileRoomTracking::DisableEnableTilesDistanceUpdate() {
    const float renderersWithin = levelController->DisableEnableTilesRenderersDistance;
    const float collidersWithin = levelController->DisableEnableTilesCollidersDistance;
    // With both distances at zero or below, the whole pass is off, including the detection of
    // touched tiles.
    if (renderersWithin <= 0 && collidersWithin <= 0) return;
    const Vec3 vehicle = levelController->VehiclePosition();
    for (int index = 0; index < tiles.Size(); ++index) {
        TrackTileTypeComponent& tile = *tiles[index].component;
        if (tile.DeactivatedUntilDesctruction) continue;
        const float sqrDistance = SqrDistance(tiles[index], vehicle);
        const bool renderersOn = sqrDistance < Square(renderersWithin);
        const bool collidersOn = sqrDistance < Square(collidersWithin);
        tile.SetRenderersOn(renderersOn);
        tile.SetCollidersOn(collidersOn && !tile.collidersAlwaysDisabled);
        // The object stays active while either part is needed. With renderers within 100 and
        // colliders within 30, a tile at 50 is drawn without colliders, and one at 120 is
        // inactive.
        tile.GetObject().SetActive(renderersOn || collidersOn);
        if (!tile.collidersDisabled) DetectTouch(tiles[index], vehicle);
    }
}

// Marks a tile at the first touch, so driving over it again is no progress and the circling timer
// runs on. Diamonds do not count, nor does anything before the vehicle accelerates by itself.
void LevelControllerTileRoomTracking::DetectTouch(LiveTile& tile, Vec3 vehiclePosition) {
    LevelController& level = *levelController;
    if (tile.intersectedWithCar || tile.type == TrackTileType::Diamond || !level.Vehicle().autoaccelerate)
        return;
    tile.component->GetBoundingSpheresForTile(level.bSphereListTemp1);
    tile.intersectedWithCar = IntersectUtility::Intersect(
        level.bSphereListTemp1, LevelControllerBounds::GetVehicleBoundingSphere(vehiclePosition));
    if (!tile.intersectedWithCar) return;
    level.lastTimeVehicleIntersectedNewTile();
    // A new tile ends the circling warning, which also lets LooseCheckUpdate judge falls again.
    level.alreadyTriggeredReturnCountdown = false;
}

void LevelControllerTileRoomTracking::DiamondScalingUpdate() {
    const GCtrl& game = *levelController->gameController;
    const float tileSize = levelController->TileSize;
    const float wholeRoad = game.difficultyCurvesSO.DifficultyAvoidRadiusNearCurve.Evaluate(game.difficulty);
    // With a whole road of 40 and tiles of 10, diamonds are at full size up to 52.5 and at nothing
    // from 69 on; halfway, at 60.75, the scale is 0.5.
    const float near = wholeRoad + kDiamondFullBeyondRoad * tileSize, far = near + kDiamondGrowth * tileSize;
    const Vec3 vehicle = levelController->VehiclePosition();
    for (int index = 0; index < tiles.Size(); ++index) {
        if (tiles[index].type != TrackTileType::Diamond) continue;
        const SceneObject& diamond = tiles[index].component->GetObject();
        const Vec3 scale =
            kOne * (1 - InverseLerp(near, far, Distance(diamond.transform.Position(), vehicle)));
        // The first child is scaled instead of the diamond itself, so each diamond needs one. The
        // distance is still measured from the diamond's own position.
        Transform& gem = diamond.Child(0).transform;
        // Most diamonds are fully grown or still at nothing, and skipping equal values spares them
        // a transform write.
        if (gem.LocalScale() != scale) gem.SetLocalScale(scale);
    }
}

// Moves inactive tiles too, or they would be in the wrong place when the vehicle comes near. Room
// bounds and pivots are shifted by LevelController::OnOriginShift.
void LevelControllerTileRoomTracking::OnOriginShift(Vec3 offset) {
    for (int index = 0; index < tiles.Size(); ++index) {
        Transform& tile = tiles[index].component->GetTransform();
        tile.SetPosition(tile.Position() + offset);
    }
}

}  // namespace vantoro
