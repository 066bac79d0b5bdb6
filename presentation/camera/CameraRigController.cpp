#include "presentation/camera/CameraRigController.h"

#include "core/GCtrl.h"
#include "core/Layers.h"
#include "core/record/Global.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/CameraCollider.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/resources/Material.h"
#include "presentation/utility/RotatingScript.h"
#include "presentation/utility/shaders/SetShaderVariableScript.h"
#include "screens/ScreenCtrl.h"
#include "vehicle/HoverCarControlCustom3.h"

namespace vantoro {
namespace {

constexpr int kWaiting = 9, kChosen = 10, kOverruling = 11;
/// How far below a vehicle in the air the road may lie for it to be still on its way down to it.
constexpr float kGroundBelowReach = 100;

bool Within(float value, Vec2 range) { return range.x <= value && value <= range.y; }

}  // namespace

void CameraRigController::Init() {
    currentYVal = defaultYValue;
    initialMainMenuModeCameraOffset = vcMainMenuMode->body.offset;
    menuCameraHeight = initialMainMenuModeCameraOffset.y;
    FollowObjectMainMenuRotatingScript = FollowObjectMainMenu->Get<RotatingScript>();
    SetCameraOffset();
    SetGameMode(GameMode::MainMenu);
    SetFollowBindingMode();
    cameraBrain->timing = CameraBrain::Timing::PhysicsStep;
}

void CameraRigController::InitNewVehicle() {
    const HoverCarControlCustom3& vehicle = *gameController->hoverCarControlCustom3;
    watchingFall = false;
    for (const auto& chase : {vcPlayMode, vcPlayModeLoop})
        chase->follow = chase->lookAt = vehicle.LookAtTransform;
    vcPlayModeFirstPerson->follow = vcPlayModeFirstPerson->lookAt = vehicle.LookAtTransformFirstPerson;
}

void CameraRigController::SetGameMode(GameMode mode) {
    gameModeVar = mode;
    SwitchMode(mode);
}

void CameraRigController::SwitchMode(GameMode mode) {
    const Ref<VirtualCamera> byMode[] = {vcPlayMode, vcEditMode, vcMainMenuMode, vcWorkshopMode};
    const int number = static_cast<int>(mode);
    if (number < 0 || number >= std::ssize(byMode))
        throw std::invalid_argument("GameMode: " + std::to_string(number));

    for (const auto& camera : byMode) camera->priority = camera == byMode[number] ? kChosen : kWaiting;
    vcPlayModeLoop->priority = vcPlayModeFirstPerson->priority = kWaiting;
    if (mode == GameMode::Play) ChooseFirstPerson();
    if (mode == GameMode::Workshop) WorkshopOffsetChange(0);
}

// The first-person camera rides with the vehicle, so it gives way to the chase camera's watch of a fall: a
// vehicle tumbling off the road would turn it over, and take it down into the empty sky.
void CameraRigController::ChooseFirstPerson() {
    const bool firstPerson = gameController->global && IsFirstPersonView() && !watchingFall;
    vcPlayModeFirstPerson->priority = firstPerson ? kOverruling : kWaiting;
}

void CameraRigController::SetPlayModeColliderEnabled(bool on) {
    playCameraCollider->SetEnabled(on);
    playCameraColliderLoop->SetEnabled(on);
}

bool CameraRigController::IsFirstPersonView() const { return gameController->global->cameraZoom <= 0.01f; }

void CameraRigController::SetZoomValueNormalizedAndModifyWithCurve(float value) {
    SetActualZoomValueNormalized(ZoomValueModifierCurve.Evaluate(value));
}

void CameraRigController::SetActualZoomValueNormalized(float z01) {
    SetHeight(Lerp(minYvalue, maxYvalue, z01));
}

void CameraRigController::ZoomCamera(float value) { SetHeight(currentYVal + GetCameraScaleSpeed() * value); }

float CameraRigController::GetCameraScaleSpeed() const {
    return Lerp(cameraScaleSpeedMin, cameraScaleSpeedMax, GetActualZoomValueNormalized());
}

void CameraRigController::SetHeight(float height) {
    currentYVal = Clamp(height, minYvalue, maxYvalue);
    SetCameraOffset();
    SetFollowBindingMode();
}

float CameraRigController::CalcAccountAspectRatio() const {
    const float narrowness = DefaultAspectRatio / cam->Aspect();
    return AccountAspectRatio && narrowness >= 1 ? std::sqrt(narrowness) : 1;
}

void CameraRigController::SetCameraOffset(bool setInspectorAngleValue) {
    const float curveAngle =
        Lerp(minPosAngle, maxPosAngle, MinMaxAngleCurveNormalized.Evaluate(GetActualZoomValueNormalized()));
    const float angle = setInspectorAngleValue ? AngleIncline : curveAngle;
    const float height = currentYVal * CalcAccountAspectRatio();
    const float back = -height / std::tan(angle * kDegToRad), heading = AngleRotation * kDegToRad;
    vcPlayMode->body.offset =
        vcPlayModeLoop->body.offset = {back * std::sin(heading), height, back * std::cos(heading)};
    PlaceMenuCamera();
    if (gameModeVar == GameMode::Play) ChooseFirstPerson();
}

// Like the chase cameras, the first-person camera turns with the vehicle's roll only where the road turns it,
// on a loop, and binds there as the loop camera does: a vehicle tipping over an edge would otherwise turn the
// view over with it.
void CameraRigController::SetFollowBindingMode() {
    const bool high = GetActualZoomValueNormalized() > WorldUpNormalizedZoomValueThreshold;
    vcPlayMode->body.binding = high ? BindingMode::HeadingOnly : BindingMode::NoRoll;
    vcPlayModeFirstPerson->body.binding =
        onLoopCurrently ? vcPlayModeLoop->body.binding : BindingMode::NoRoll;
    if (vcPlayMode->priority != kChosen && vcPlayModeLoop->priority != kChosen) return;
    const bool loop = onLoopCurrently && !high;
    vcPlayMode->priority = loop ? kWaiting : kChosen;
    vcPlayModeLoop->priority = loop ? kChosen : kWaiting;
}

void CameraRigController::OnFirstFrame() {
    _AvoidCameraThresholdVariableNameId = PropertyId(_AvoidCameraThresholdVariableName);
}

void CameraRigController::OnUpdate(float deltaTime) {
    const HoverCarControlCustom3* vehicle = gameController->hoverCarControlCustom3.Get();
    if (!vehicle) return;
    const float speed = gameController->vehicleRB->Velocity().Length();

    SetSeeThroughThreshold();
    DetectLoop(*vehicle);
    WatchFall(*vehicle);
    SetFollowBindingMode();
    DampPosition(*vehicle, speed, deltaTime);
    DampRotation();
    WidenViewWithSpeed(InverseLerp(0, vehicle->MaxVelocity, speed));
    FollowAspectRatio();
    if (Platform::IsPhone()) {
        ReadTouch();
    } else {
        ReadMouse();
        ReadZoomControls(deltaTime);
    }
    ChangeHeightAutomatically(deltaTime);
}

void CameraRigController::SetSeeThroughThreshold() {
    // Held off at the start of a run, while the camera swings in from the menu.
    const bool underWay = ScreenCtrl::instance->CurrentScreen() == ScreenType::PlayScreen &&
                          gameController->distanceTravelled >= 50;
    const float threshold =
        underWay ? AvoidCameraDistanceFromNormalizedZoomCameraCurve.Evaluate(GetActualZoomValueNormalized())
                 : 0;
    for (const auto& material : CameraSetShaderVariableScript->materialArray)
        material->SetFloat(_AvoidCameraThresholdVariableNameId, threshold);
}

// The loop camera turns with the vehicle, so it serves only while the road turns it: on a loop, with every
// hover point on the road. Tipping over an edge is no loop, and neither is a flight with no ground ahead to
// land on: the vehicle then tumbles, and a camera that turned with it would roll over and end up facing the
// sky.
void CameraRigController::DetectLoop(const HoverCarControlCustom3& vehicle) {
    if (vehicle.groundedNum == 0 && !vehicle.aligningToPredictedHitGround) onLoopCurrently = false;
    if (vehicle.groundedNum < HoverCarControlCustom3::kCorners) return;
    const Vec3 angles = vehicle.GetTransform().Rotation().EulerAngles();
    onLoopCurrently = Within(angles.x, xThresholdOnLoop) || Within(angles.z, zThresholdOnLoop);
}

// A vehicle in the air with no ground ahead to land on and none below it has fallen off the road. The chase
// cameras then stay over the road where it last touched it, looking along its heading there, and watch it
// drop away: followed down, they would show it against an empty sky behind the result, the road out of sight
// above.
void CameraRigController::WatchFall(const HoverCarControlCustom3& vehicle) {
    const Transform& target = vehicle.LookAtTransform->transform;
    const bool falling = vehicle.groundedNum == 0 && !vehicle.aligningToPredictedHitGround &&
                         !Physics::Raycast({vehicle.GetTransform().Position(), -kUp}, kGroundBelowReach,
                                           {1 << Layers::kTiles});
    if (vehicle.groundedNum > 0) {
        const Vec3 heading = ProjectOnPlane(target.Forward(), kUp);
        lastRoadPosition = target.Position();
        if (heading.SqrLength() > 0.01f) lastRoadHeading = Quat::LookRotation(heading);
    }
    if (falling == watchingFall) return;
    watchingFall = falling;
    if (falling) FollowObjectWhileFalling->transform.SetPose(lastRoadPosition, lastRoadHeading);
    const Ref<SceneObject> watched = falling ? FollowObjectWhileFalling : vehicle.LookAtTransform;
    for (const auto& chase : {vcPlayMode, vcPlayModeLoop}) chase->follow = chase->lookAt = watched;
    if (gameModeVar == GameMode::Play) ChooseFirstPerson();
}

void CameraRigController::OnOriginShift(Vec3 offset) {
    Transform& watched = FollowObjectWhileFalling->transform;
    watched.SetPosition(watched.Position() + offset);
    lastRoadPosition += offset;
}

void CameraRigController::DampPosition(const HoverCarControlCustom3& vehicle, float speed, float deltaTime) {
    float& multiplier = prevAirbornCameraDampingMultiplier;
    multiplier = vehicle.groundedNum == 0
                     ? Lerp(multiplier, AirbornDampingMultiplier, deltaTime * AirbornDampingChangeSpeed)
                     : 1;
    const float wanted = DampingPositionVsVelocityCurve.Evaluate(speed) * multiplier;
    const float damping = Lerp(vcPlayMode->body.positionDamping.x, wanted, deltaTime);
    vcPlayMode->body.positionDamping = vcPlayModeLoop->body.positionDamping = kOne * damping;
}

void CameraRigController::DampRotation() {
    const float height = GetActualZoomValueNormalized();
    vcPlayMode->body.rotationDamping = {DampingPitchRotationVsRelaiveZoom01.Evaluate(height),
                                        DampingYawRotationVsRelaiveZoom01.Evaluate(height),
                                        DampingRollRotationVsRelaiveZoom01.Evaluate(height)};
    vcPlayModeLoop->body.rotationDamping = {DampingPitchRotationVsRelaiveZoom01Loop.Evaluate(height),
                                            DampingYawRotationVsRelaiveZoom01Loop.Evaluate(height),
                                            DampingRollRotationVsRelaiveZoom01Loop.Evaluate(height)};
}

void CameraRigController::WidenViewWithSpeed(float shareOfLimit) {
    for (const auto& camera : {vcPlayMode, vcPlayModeLoop, vcPlayModeFirstPerson})
        camera->fieldOfView = Lerp(fovBasedOnSpeed.x, fovBasedOnSpeed.y, shareOfLimit);
}

void CameraRigController::FollowAspectRatio() {
    const float aspect = cam->Aspect();
    if (AccountAspectRatio && std::abs(prevAspectRatio - aspect) > 0.0001f) {
        SetCameraOffset();
        WorkshopOffsetChange(0);
    }
    prevAspectRatio = aspect;
}

void CameraRigController::ChangeHeightAutomatically(float deltaTime) {
    if (AutoHeightChangeToMax) {
        ZoomCamera(8 * deltaTime);
        AutoHeightChangeToMax = !Approximately(currentYVal, maxYvalue);
    } else if (AutoHeightChangeToMin) {
        ZoomCamera(-8 * deltaTime);
        AutoHeightChangeToMin = !Approximately(currentYVal, minYvalue);
    }
}

}  // namespace vantoro
