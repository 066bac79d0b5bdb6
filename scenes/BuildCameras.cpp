/*
 * Builds the start pose, the two turning menu targets, the camera rig, the main camera and six
 * virtual cameras, with their settings read from cameras.json. The objects that cameras follow are
 * made first, because the cameras take pointers to them. The rig then gets a reference to each
 * camera, and GCtrl to the rig, the targets and the main camera. The helpers each build one piece
 * and return it where the caller has more to connect.
 */
#include "core/GCtrl.h"
#include "core/Layers.h"
#include "engine/assets/Data.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/CameraCollider.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/render/Camera.h"
#include "presentation/camera/CameraRigController.h"
#include "presentation/utility/FollowTransformScript.h"
#include "presentation/utility/RotatingScript.h"
#include "scenes/MainScene.h"
#include "scenes/Tuning.h"

namespace vantoro {
namespace {

void TuneRig(CameraRigController& rig, const Data& data) {
    VANTORO_TUNE(data, rig, defaultYValue, minYvalue, maxYvalue, minPosAngle, maxPosAngle,
                 cameraScaleSpeedMin, AccountAspectRatio, ZoomValueModifierCurve, MinMaxAngleCurveNormalized,
                 AvoidCameraDistanceFromNormalizedZoomCameraCurve, _AvoidCameraThresholdVariableName);
    VANTORO_TUNE(data, rig, DampingPitchRotationVsRelaiveZoom01, DampingYawRotationVsRelaiveZoom01,
                 DampingRollRotationVsRelaiveZoom01, DampingPitchRotationVsRelaiveZoom01Loop,
                 DampingYawRotationVsRelaiveZoom01Loop, DampingRollRotationVsRelaiveZoom01Loop,
                 DampingPositionVsVelocityCurve, AirbornDampingMultiplier);
    VANTORO_TUNE(data, rig, fovBasedOnSpeed, xThresholdOnLoop, zThresholdOnLoop, WorkshopYPosLimits,
                 FollowObjectMainMenuFollowOffsetDefault, FollowObjectMainMenuFollowOffsetPaintScreen);
}

// Matches the name exactly, including case. Fail must not return, as there is no mode to give back
// after it.
BindingMode BindingOf(const Data& data) {
    const std::string name = data.As<std::string>();
    if (name == "HeadingOnly") return BindingMode::HeadingOnly;
    if (name == "NoRoll") return BindingMode::NoRoll;
    if (name == "FullRotation") return BindingMode::FullRotation;
    data.Fail("unknown binding mode " + name);
}

// Follow and lookAt start on the same object, and a caller may part them afterwards. Without a
// target both stay null, as for the three play cameras.
VirtualCamera& AddVirtualCamera(SceneObject& parent, const Data& cameras, const char* name,
                                SceneObject* target = nullptr) {
    const Data data = cameras[name];
    auto& camera = parent.AddChild(name).Add<VirtualCamera>();
    camera.follow = camera.lookAt = target;
    VANTORO_TUNE(data, camera, fieldOfView, lensDamping, leastHorizontalView);
    VANTORO_TUNE(data, camera.body, offset, rotationDamping);
    data.Read("onScreen", camera.subjectOnScreen);
    // The binding is optional in the data; without it the body keeps its default.
    if (data.Has("binding")) camera.body.binding = BindingOf(data["binding"]);
    return camera;
}

CameraCollider& AddCollider(VirtualCamera& camera) {
    camera.collider = camera.GetObject().Add<CameraCollider>();
    // Layers is a bit mask, so the shift selects the tile layer alone.
    camera.collider->layers = 1 << Layers::kTiles;
    return *camera.collider;
}

/// Sits on the vehicle and turns, carrying a menu camera round it.
FollowTransformScript& AddCircledTarget(const char* name, const Data& data, Vec3 position) {
    // The follower's FollowTransform is not set here. FollowTransformScript disables itself on its
    // first frame while that is empty, so whoever assigns the vehicle later must also call
    // EnableFollowComponent.
    SceneObject& target = SceneObject::Create(name);
    target.transform.SetPose(position, Quat::AngleAxis(data["heading"].As<float>(), kUp));
    // In degrees a second: 6 would carry the camera round once a minute.
    target.Add<RotatingScript>().RotateYEulerSpeed = data["turnSpeed"].As<float>();
    auto& follower = target.Add<FollowTransformScript>();
    // Back at the start after a long run, the vehicle may be at any height.
    follower.KeepMaxYDistance = 1e9f;
    return follower;
}

// Camera and brain share one scene object, which has to exist before either is added.
void AddMainCamera(GCtrl& game, CameraRigController& rig, const Data& data) {
    game.mainCameraTransform = SceneObject::Create("Main Camera");
    rig.cam = game.mainCameraTransform->Add<Camera>();
    VANTORO_TUNE(data, *rig.cam, nearClip, farClip);
    rig.cameraBrain = game.mainCameraTransform->Add<CameraBrain>();
    VANTORO_TUNE(data, *rig.cameraBrain, blendTime);
}

}  // namespace

void BuildCameras(GCtrl& game) {
    const Data data = Data::Load("cameras.json"), cameras = data["cameras"];
    const Vec3 start = data["startPosition"].As<Vec3>();
    // Made before the cameras, since the edit camera follows it.
    game.InitialVehiclePositionTransform = SceneObject::Create("Start Pose");
    game.InitialVehiclePositionTransform->transform.SetPosition(start);
    game.LookAtTransformMainMenu = AddCircledTarget("Menu Target", data["menuTarget"], start);
    game.LookAtTransformWorkshop = AddCircledTarget("Workshop Target", data["workshopTarget"], start);

    SceneObject& object = SceneObject::Create("Camera Rig");
    auto& rig = object.Add<CameraRigController>();
    game.cameraRigController = rig;
    rig.gameController = game;
    rig.impulseSource = object.Add<ImpulseSource>();
    // Must come before the menu target's Offset is set below, which copies a value that is read
    // here.
    TuneRig(rig, data["rig"]);
    AddMainCamera(game, rig, data);

    rig.FollowObjectMainMenu = game.LookAtTransformMainMenu->GetObject();
    rig.FollowObjectWhileFalling = SceneObject::Create("Fall Watch Point");
    // A copy, so a later change to the rig's default does not move the target.
    game.LookAtTransformMainMenu->Offset = rig.FollowObjectMainMenuFollowOffsetDefault;
    rig.vcPlayMode = AddVirtualCamera(object, cameras, "play");
    rig.vcPlayModeLoop = AddVirtualCamera(object, cameras, "loop");
    rig.vcPlayModeFirstPerson = AddVirtualCamera(object, cameras, "firstPerson");
    rig.vcEditMode = AddVirtualCamera(object, cameras, "edit", game.InitialVehiclePositionTransform.Get());
    rig.vcMainMenuMode = AddVirtualCamera(object, cameras, "mainMenu", rig.FollowObjectMainMenu.Get());
    rig.vcWorkshopMode =
        AddVirtualCamera(object, cameras, "workshop", &game.LookAtTransformWorkshop->GetObject());
    // Both menu cameras look where the paint screen's offset leads.
    rig.vcWorkshopMode->lookAt = rig.FollowObjectMainMenu;
    // Only these two cameras get a collider; the first-person, edit and menu cameras have none.
    rig.playCameraCollider = AddCollider(*rig.vcPlayMode);
    rig.playCameraColliderLoop = AddCollider(*rig.vcPlayModeLoop);
}

}  // namespace vantoro
