#pragma once

#include <string>

#include "engine/math/Curve.h"
#include "engine/math/Quat.h"
#include "engine/scene/Component.h"

namespace vantoro {

class Camera;
class CameraBrain;
class CameraCollider;
class GCtrl;
class HoverCarControlCustom3;
class ImpulseSource;
class RotatingScript;
class SetShaderVariableScript;
class VirtualCamera;

/// Decides what the main camera looks at, by driving six virtual cameras.
/// Angles are degrees. "Normalised height" is 0 at minYvalue and 1 at maxYvalue.
class CameraRigController : public Component {
public:
    enum class GameMode { Play, Edit, MainMenu, Workshop };

    void Init();
    void InitNewVehicle();

    GameMode gameMode() const { return gameModeVar; }
    void SetGameMode(GameMode mode);
    /// Changes the live camera, but not gameMode.
    void SwitchMode(GameMode mode);
    void SetWorkshopCameraMode(bool active) { SwitchMode(active ? GameMode::Workshop : GameMode::MainMenu); }
    void SetPlayModeColliderEnabled(bool on);

    // The chase camera's height.
    void SetZoomValueNormalizedAndModifyWithCurve(float value);
    void SetActualZoomValueNormalized(float z01);
    float GetActualZoomValueNormalized() const { return (currentYVal - minYvalue) / (maxYvalue - minYvalue); }
    bool IsFirstPersonView() const;
    void ZoomCamera(float value);
    void ZoomButtonTouched(int coef) { ZoomCamera(static_cast<float>(coef) * 3.5f); }
    float GetCameraScaleSpeed() const;
    void SetCameraOffset(bool setInspectorAngleValue = false);
    /// How much farther away the cameras stand on a screen narrower than DefaultAspectRatio.
    float CalcAccountAspectRatio() const;
    void SetFollowBindingMode();

    // The menu's view.
    /// Raises the menu camera by a share of the range of WorkshopYPosLimits.
    void WorkshopOffsetChange(float changeYPosRel);
    void SetMainMenuCameraAutoRotate(bool on);
    void ChangeFollowObjectMainMenuFollowOffset();
    bool ManualCameraRotatingEnabled() const;
    void touchDown(Vec2 position);
    void touchUp() { isTouchedDown = false; }
    void touchDragged(Vec2 position);

    // Set by the scene.
    Ref<GCtrl> gameController;
    Ref<Camera> cam;
    Ref<CameraBrain> cameraBrain;
    Ref<ImpulseSource> impulseSource;
    Ref<VirtualCamera> vcPlayMode, vcPlayModeLoop, vcPlayModeFirstPerson, vcEditMode, vcMainMenuMode,
        vcWorkshopMode;
    Ref<CameraCollider> playCameraCollider, playCameraColliderLoop;
    Ref<SceneObject> FollowObjectMainMenu;
    /// Where the chase cameras stay when the vehicle falls off the road.
    Ref<SceneObject> FollowObjectWhileFalling;
    Ref<SetShaderVariableScript> CameraSetShaderVariableScript;
    std::string _AvoidCameraThresholdVariableName;

    // Height and angle.
    float defaultYValue = 20, minYvalue = 3, maxYvalue = 100;
    float minPosAngle = 45, maxPosAngle = 90;  ///< Above the horizontal.
    float AngleIncline = 0, AngleRotation = 0;
    float cameraScaleSpeedMin = 0.2f, cameraScaleSpeedMax = 5;
    Curve ZoomValueModifierCurve;  ///< From the zoom setting to the normalised height.
    float DefaultAspectRatio = 1.78f;
    bool AccountAspectRatio = false;
    float WorldUpNormalizedZoomValueThreshold = 0.5f;
    bool AutoHeightChangeToMax = false, AutoHeightChangeToMin = false;

    // Over the normalised height.
    Curve MinMaxAngleCurveNormalized, AvoidCameraDistanceFromNormalizedZoomCameraCurve;
    Curve DampingPitchRotationVsRelaiveZoom01, DampingYawRotationVsRelaiveZoom01,
        DampingRollRotationVsRelaiveZoom01;
    Curve DampingPitchRotationVsRelaiveZoom01Loop, DampingYawRotationVsRelaiveZoom01Loop,
        DampingRollRotationVsRelaiveZoom01Loop;

    // Following the vehicle.
    Curve DampingPositionVsVelocityCurve;
    float AirbornDampingChangeSpeed = 1, AirbornDampingMultiplier = 10;
    Vec2 fovBasedOnSpeed{40, 40};             ///< At rest, and at the speed limit.
    Vec2 zThresholdOnLoop, xThresholdOnLoop;  ///< The ranges of the vehicle's Euler angles that mean a loop.

    Vec3 FollowObjectMainMenuFollowOffsetDefault, FollowObjectMainMenuFollowOffsetPaintScreen;
    Vec2 WorkshopYPosLimits{-0.6f, 1.6f};

    void OnFirstFrame() override;
    void OnUpdate(float deltaTime) override;
    void OnOriginShift(Vec3 offset) override;

private:
    void SetHeight(float height);
    void ChooseFirstPerson();
    void SetSeeThroughThreshold();
    void DetectLoop(const HoverCarControlCustom3& vehicle);
    void WatchFall(const HoverCarControlCustom3& vehicle);
    void DampPosition(const HoverCarControlCustom3& vehicle, float speed, float deltaTime);
    void DampRotation();
    void WidenViewWithSpeed(float shareOfLimit);
    void FollowAspectRatio();
    void ChangeHeightAutomatically(float deltaTime);

    void ReadTouch();
    void ReadMouse();
    void ReadZoomControls(float deltaTime);
    void PlaceMenuCamera();
    Routine MoveMenuTarget(Vec3 target);

    GameMode gameModeVar = GameMode::MainMenu;
    float currentYVal = 0;
    bool onLoopCurrently = false;
    bool watchingFall = false;
    Vec3 lastRoadPosition;  // Of the chase cameras' target, when the vehicle last had a hover point on the
                            // road.
    Quat lastRoadHeading;
    float prevAspectRatio = 0, prevAirbornCameraDampingMultiplier = 1;
    int _AvoidCameraThresholdVariableNameId = 0;

    Ref<RotatingScript> FollowObjectMainMenuRotatingScript;
    Vec3 initialMainMenuModeCameraOffset;
    float menuCameraHeight = 0;  // Before the aspect correction, so that it outlasts a change of aspect.
    RoutineId offsetTransition;
    bool isTouchedDown = false;
    Vec2 prevPos;
};

}  // namespace vantoro
