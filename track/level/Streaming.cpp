/*
 * Keeps the level going while a run is on: moving obstacles advance with the physics steps, while
 * visuals and timers advance with the frames. At a slower interval, rooms left behind are retired,
 * tiles are switched by distance, and the rules for losing are judged. These share the timers and
 * flags of LevelController, so the order within one check matters.
 */
#include <algorithm>

#include "core/GCtrl.h"
#include "core/util/IntersectUtility.h"
#include "engine/base/Time.h"
#include "screens/ScreenCtrl.h"
#include "track/LevelController.h"
#include "track/live/LevelControllerMaterials.h"
#include "track/live/LevelControllerTileRoomTracking.h"
#include "vehicle/HoverCarControlCustom3.h"

namespace vantoro {

// In physics steps rather than frames, so that where an obstacle meets the vehicle does not depend on the
// frame rate.
void LevelController::OnPhysicsStep(float step) {
    if (initialized && gameController->hoverCarControlCustom3 &&
        gameController->screenCtrl->TimeScaleEnabled())
        MoveTiles(step);
}

void LevelController::OnUpdate(float deltaTime) {
    if (!initialized || !gameController->hoverCarControlCustom3) return;
    const ScreenCtrl& screens = *gameController->screenCtrl;
    // This and the growing in of tiles come before the return below, so they are also called in
    // the tutorial.
    MakeTilesInTheWayTransparentUpdate(deltaTime);
    levelControllerMaterials->TileInstancePropScaleUpdate(deltaTime);
    if (!screens.TimeScaleEnabled() || screens.CurrentScreen() == ScreenType::TutorialScreen) return;

    tileRoomTracking->DiamondScalingUpdate();
    timeSinceIntersectedNewTile += deltaTime;
    timeSinceCarWasGrounded += deltaTime;
    // Skips the costly checks on most frames: with a delay of 0.2 seconds at 60 frames per second,
    // they run about every twelfth.
    if (Time::Game() - lastTimeRoomsAndTilesChecked >= CheckingRoomsAndTilesDelay) CheckRoomsAndTiles();
}

void LevelController::MoveTiles(float step) {
    const Vec3 vehicle = VehiclePosition();
    for (auto& runner : tileRotateSelfList) runner.Update(step, vehicle, TileSize);
    for (auto& runner : tileRotateAroundPivotList) runner.Update(step, vehicle, TileSize);
}

void LevelController::CheckRoomsAndTiles() {
    lastTimeRoomsAndTilesChecked = Time::Game();
    // Not in the air: a falling vehicle must leave the road to which a revive returns it.
    if (gameController->gameMode == GameMode::Infinity && Vehicle().groundedNum > 0) {
        tileRoomTracking->CheckMostPastRoomTilesDistance();
        CheckMinAmountOfRoomsInFrontOfVehicle();
    }
    // Ahead of the two rules below, because it detects newly touched tiles and then clears
    // alreadyTriggeredReturnCountdown. Circling goes before the fall check, which reads that flag.
    tileRoomTracking->DisableEnableTilesDistanceUpdate();
    CirclingLogicUpdate();
    LooseCheckUpdate();
}

void LevelController::CheckMinAmountOfRoomsInFrontOfVehicle() {
    const std::span rooms = InstantiatedRooms();
    const BoundingSphere vehicle = LevelControllerBounds::GetVehicleBoundingSphere(VehiclePosition());
    // While the vehicle is still within the oldest room, nothing may be taken away behind it.
    if (rooms.empty() || vehicle.Intersects(rooms.front().bSphere)) return;
    const int needed = prepRoomSettings.MinNumberOfRoomsInFrontOfVehicle;
    const auto touched = [&](const LevelRoomAdded& room) { return TouchesTileOf(room, vehicle); };
    // The size test must come first, as last() needs at least that many rooms. With 8 rooms and 3
    // needed, touching a tile of the sixth, seventh or eighth retires the oldest.
    if (std::ssize(rooms) < needed || std::ranges::any_of(rooms.last(needed), touched))
        tileRoomTracking->RemoveMostPastInstantiatedRoom();
}

// The room's one sphere rules out distant rooms cheaply before its tiles are tried.
// bSphereListTemp1 is scratch space shared with other checks, so its content holds only until the
// next one.
bool LevelController::TouchesTileOf(const LevelRoomAdded& room, const BoundingSphere& sphere) {
    return room.bSphere.Intersects(sphere) &&
           std::ranges::any_of(room.levelRoom->tiles, [&](const TrackTile& tile) {
               LevelControllerBounds::GetBoundingSpheresForTile(tile, room, bSphereListTemp1,
                                                                tileTypeBoundsDictionary);
               return IntersectUtility::Intersect(bSphereListTemp1, sphere);
           });
}

}  // namespace vantoro
