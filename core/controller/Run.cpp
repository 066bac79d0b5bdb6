#include <fmt/core.h>

#include "core/GCtrl.h"
#include "engine/base/Time.h"
#include "engine/physics/RigidBody.h"
#include "presentation/camera/CameraRigController.h"
#include "presentation/utility/FollowTransformScript.h"
#include "screens/ScreenCtrl.h"
#include "screens/hud/DiamondsPanelScript.h"
#include "screens/hud/timer/TimerPanelScript.h"
#include "services/analytics/Analytics.h"
#include "track/LevelController.h"
#include "vehicle/HoverCarControlCustom3.h"
#include "vehicle/catalogue/VehicleManager.h"

namespace vantoro {

void GCtrl::SetUpVehicle() {
    if (hoverCarControlCustom3) hoverCarControlCustom3->GetObject().Destroy();

    const Transform& start = InitialVehiclePositionTransform->transform;
    SceneObject& vehicle = vehicleManager->InstantiateCarModel(
        vehicleManager->GetVehicleModelIndexInArray(CurrentVehicleModel), start.Position(), start.Rotation());
    hoverCarControlCustom3 = vehicle.Get<HoverCarControlCustom3>();
    vehicleRB = vehicle.Get<RigidBody>();

    // It waits for the first track, which is built four frames after start-up.
    vehicle.SetActive(false);
    StartRoutine(CallActionAfterDelayNumberOfFrames(4, [this, spawned = hoverCarControlCustom3] {
        if (spawned && spawned == hoverCarControlCustom3) spawned->GetObject().SetActive(true);
    }));

    for (const auto& follower : {LookAtTransformMainMenu, LookAtTransformWorkshop}) {
        follower->FollowTransform = vehicle;
        follower->EnableFollowComponent();
    }
    cameraRigController->InitNewVehicle();
    SetTireSmoke();
}

void GCtrl::RestoreVehicle() {
    hoverCarControlCustom3->RestartCollisionInfo();
    hoverCarControlCustom3->SetMREnabled(true);
    vehicleRB->SetKinematic(false);
}

void GCtrl::PlaceVehicle(const PosRotVelocity& sample) {
    hoverCarControlCustom3->GetTransform().SetPose(sample.pos, sample.rot);
    vehicleRB->SetVelocity(sample.velocity);
    vehicleRB->SetAngularVelocity(sample.angularVelocity);
}

void GCtrl::RestartGame(bool resetVehiclePosition) {
    RestoreVehicle();
    if (resetVehiclePosition) {
        if (gameMode == GameMode::Track) {
            timerPanelScript->ResetTime();
            timerPanelScript->UpdateTimerTextWithHighestPrecision();
        }
        RevivedTimesThisGameplay = 0;
        PlaceVehicle({VehicleInitialPos, VehicleInitialRotation});
    }

    distanceTravelled = distanceRoundedOff = 0;
    distanceAtLoss.reset();
    diamondsCollected = 0;
    vehicleLastPos = VehicleInitialPos;
    diamondPanelScript->SetDiamondNumber(0);
    SetDiamondsDistanceMultipliers(true);

    hoverCarControlCustom3->SetAutoacceleration(true);
    SetDifficultyAccordingToSettings(gameMode);
    IncreaseDifficultyOverTime = gameMode == GameMode::Infinity && infinityMode == InfinityMode::Standart;
    vehicleLastPosRoundArray.Clear();
    Analytics::gaLogEvent(
        fmt::format("Mode: {} InitDifficulty: {}", NameOf(infinityMode), NameOf(initialDifficulty())));
}

void GCtrl::UpdateRememberVehiclePosition() {
    // A frozen vehicle would fill the ring with one pose at no speed.
    if (!hoverCarControlCustom3 || vehicleRB->IsKinematic()) return;
    // Half a step of slack, or rounding would turn every other 0.1 s into 0.11.
    const float elapsed = Time::Game() - rememberVehiclePositionLastTimeChecked + Time::kPhysicsStep / 2;
    if (elapsed < RememberVehiclePositionMinimalDelay) return;
    // Sampled only on the ground, so a revive never starts mid-jump.
    if (RememberVehiclePositionOnlyWhenGrounded && hoverCarControlCustom3->groundedNum <= 0) return;

    const Transform& pose = hoverCarControlCustom3->GetTransform();
    vehicleLastPosRoundArray.AddDestructible(
        {pose.Position(), pose.Rotation(), vehicleRB->Velocity(), vehicleRB->AngularVelocity(),
         distanceTravelled, timerPanelScript->timePassed, levelController->tileCheckpointNextToHitIndex});
    rememberVehiclePositionLastTimeChecked = Time::Game();
}

bool GCtrl::HasLastGoodPosition() const { return vehicleLastPosRoundArray.Size() > 0; }

void GCtrl::RestartGameOnLastGoodPosition() {
    if (!HasLastGoodPosition()) throw std::logic_error("vehicleLastPosRoundArray.Size <= 0");
    const int wanted = static_cast<int>(RememberPositionTryRestartBackwardInFutureTime /
                                        RememberVehiclePositionMinimalDelay);
    const PosRotVelocity sample =
        vehicleLastPosRoundArray.Peek(Clamp(wanted, 0, vehicleLastPosRoundArray.Size() - 1));

    // In this order: the kinematic body that an explosion leaves would not take the velocities.
    RestoreVehicle();
    PlaceVehicle(sample);
    // The gates that it is put back into were passed already. Not so at a start: a gate over the start pose
    // is still to be passed, as the vehicle moves off.
    vehicleRB->AssumeTriggersEntered();
    levelController->RestoreCheckpointProgress(sample.nextCheckpoint);

    vehicleLastPos = sample.pos;
    distanceAtLoss = distanceTravelled;
    distanceTravelled = sample.distanceTravelled;
    SetDiamondsDistanceMultipliers(false);
    timerPanelScript->timePassed = sample.time;
    timerPanelScript->UpdateTimerTextWithHighestPrecision();
}

}  // namespace vantoro
