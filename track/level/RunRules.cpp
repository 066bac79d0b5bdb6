#include "core/GCtrl.h"
#include "core/text/L.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/base/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/Label.h"
#include "screens/ScreenCtrl.h"
#include "track/LevelController.h"
#include "track/LostCause.h"
#include "track/live/LevelControllerMaterials.h"
#include "track/live/LevelControllerTileRoomTracking.h"
#include "vehicle/HoverCarControlCustom3.h"

namespace vantoro {
namespace {

// Seconds.
constexpr float kCirclingGrace = 6, kCirclingCountdown = 5, kExtraGraceAfterRevive = 5;
constexpr float kLongJump = 2;  // In the air for this long, the vehicle is judged as falling, not circling.
constexpr float kExtraOnWall =
    2;  // How much longer it may slide along something without a hover point on it.
constexpr float kLandingReach = 6;  // Of flight at its present speed.

constexpr float kLandingMargin = 10;  // World units around a tile's spheres.

}  // namespace

void LevelController::CirclingLogicUpdate() {
    const HoverCarControlCustom3& vehicle = Vehicle();
    const bool inLongJump =
        vehicle.groundedNum == 0 && Time::Game() - vehicle.AirbornSinceTime() >= kLongJump;
    if (vehicle.autoaccelerate && inLongJump) alreadyTriggeredReturnCountdown = false;
    if (!vehicle.autoaccelerate || inLongJump || timeSinceIntersectedNewTile <= kCirclingGrace)
        return ShowReturnCountdown(0);

    const int remaining = RoundToInt(kCirclingCountdown - (timeSinceIntersectedNewTile - kCirclingGrace));
    ShowReturnCountdown(remaining);
    if (remaining <= 0) gameController->screenCtrl->TriggerLostEvent(LostCause::Circling);
    alreadyTriggeredReturnCountdown = true;
}

void LevelController::ShowReturnCountdown(int seconds) {
    Label& label = *gameController->ReturnOnTrackText;
    label.GetObject().SetActive(seconds > 0);
    if (std::exchange(shownCountdown, seconds) != seconds && seconds > 0)
        label.SetText(Text::Upper(L::returnOnTrackIn) + ' ' + std::to_string(seconds));
}

void LevelController::LooseCheckUpdate() {
    if (!Vehicle().autoaccelerate) return;
    if (Vehicle().groundedNum > 0) return lastTimeVehicleWasGrounded();
    if (alreadyTriggeredReturnCountdown || timeSinceCarWasGrounded <= maxAllowedAirbornTime || !HasFallen())
        return;
    gameController->screenCtrl->TriggerLostEvent(LostCause::Fall);
    MakeAllTilesOpaque();
}

bool LevelController::HasFallen() {
    if (!LevelControllerBounds::CheckIfVehicleIntersectAnyAddedInstantiatedRoomBounds(VehiclePosition(),
                                                                                      InstantiatedRooms()))
        return true;
    if (Vehicle().CurrentlyColliding && timeSinceCarWasGrounded > maxAllowedAirbornTime + kExtraOnWall)
        return true;
    return !Vehicle().aligningToPredictedHitGround && !IsOverTiles();
}

/// Whether there are tiles to land on, straight below or along the flight.
bool LevelController::IsOverTiles() {
    const Vec3 velocity = Vehicle().m_body->Velocity();
    const auto meetsTiles = [&](Vec3 direction) {
        return LevelControllerBounds::CheckRayIntersectWithAddedTileSphereBounds(
            {VehiclePosition(), direction}, kLandingReach * velocity.Length(), kLandingMargin,
            InstantiatedRooms(), bSphereListTemp1, tileTypeBoundsDictionary);
    };
    return meetsTiles(-kUp) || meetsTiles(velocity.Normalized());
}

void LevelController::VehicleHitCheckpointTrigger(Collider& colliderTrigger) {
    ScreenCtrl& screens = *gameController->screenCtrl;
    // The hint of a first run shows over the running run, and a gate at the start is entered under it.
    const bool running = screens.CurrentScreen() == ScreenType::PlayScreen ||
                         screens.CurrentScreen() == ScreenType::TutorialScreen;
    if (gameController->gameMode != GameMode::Track || !running) return;
    const int count = std::ssize(tileCheckpointList);
    if (tileCheckpointNextToHitIndex >= count)
        Log::Error("tileCheckpointNextToHitIndex: {} +tileCheckpointList.Count: {}",
                   tileCheckpointNextToHitIndex, count);
    else if (tileCheckpointList[tileCheckpointNextToHitIndex] == &colliderTrigger)
        SetNextCheckpoint(tileCheckpointNextToHitIndex + 1);
    else
        screens.TriggerLostEvent(LostCause::WrongCheckpointOrder);
    if (tileCheckpointNextToHitIndex == count) screens.TriggerWonEvent();
}

void LevelController::SetNextCheckpoint(int index) {
    tileCheckpointNextToHitIndex = index;
    for (int gate = 0; gate < std::ssize(tileCheckpointList); ++gate)
        levelControllerMaterials->SetHighlight(tileCheckpointList[gate]->GetObject(), gate == index);
}

void LevelController::ClearCheckpointData() {
    tileCheckpointList.clear();
    tileCheckpointNextToHitIndex = 0;
}

void LevelController::ResetFromDefeat() {
    timeSinceIntersectedNewTile = -kExtraGraceAfterRevive;
    lastTimeRoomsAndTilesChecked = 0;
}

void LevelController::RestoreCheckpointProgress(int index) {
    SetNextCheckpoint(index);
    lastTimeVehicleWasGrounded();
    // Nothing is switched during the countdown, yet the road must be there when it ends, and so must a
    // gate that the vehicle stands in: switched on any later, it would count as entered anew.
    tileRoomTracking->DisableEnableTilesDistanceUpdate();
    tileRoomTracking->DiamondScalingUpdate();
}

}  // namespace vantoro
