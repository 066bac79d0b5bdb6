#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/GameMode.h"
#include "core/run/DifficultyCurvesSO.h"
#include "core/run/PosRotVelocity.h"
#include "core/run/RoundaboutArray.h"
#include "engine/scene/Template.h"

namespace vantoro {

class CameraEffectsScript;
class CameraRigController;
class Canvas;
class CanvasScaler;
class DiamondsPanelScript;
class DistancePanelScript;
class FollowTransformScript;
class Global;
class GMA;
class HoverCarControlCustom3;
class HUDVersion;
class Label;
class LevelController;
class Light;
class Material;
class MusicManager;
class ReflectionProbe;
class RigidBody;
class ScreenCtrl;
class SettingsPanelScript;
class Skidmarks;
class Slider;
class SpeedPanelScript;
class SphereCollider;
class TimerPanelScript;
class TrackTileObjectPoolManager;
class VehicleControls;
class VehicleManager;
enum class Language;
enum class RewardedAdType;
enum class VehicleModel;

/// From a distance on, in displayed metres, a run's diamonds count this many times.
struct DistanceMultiplier {
    float distance, multiplier;
};

/// The game controller: starts the game up, holds the record and the run's state, and knows every manager.
class GCtrl : public Component {
public:
    static inline Ref<GCtrl> instance;

    GCtrl();
    ~GCtrl() override;

    // Start-up.
    void doWhenSettingsFinallyLoaded();
    void TryLoadSettingsAgainButtonTouched();
    void CreateNewSettingsButtonTouched();
    void CloseFailedLoadSettingsPanel();
    void InitGamePadControls();

    // The record's options.
    void SetDebugModeUI();
    void SetUIScale();
    void SetVSync();
    void SetBloom();
    void SetChromaticAberration();
    void SetShadows();
    void SetTireSmoke();

    // The run.
    void SetUpVehicle();
    void RestartGame(bool resetVehiclePosition);
    void UpdateRememberVehiclePosition();
    /// Whether there is a sample for a revive to return to.
    bool HasLastGoodPosition() const;
    void RestartGameOnLastGoodPosition();
    void UpdateSpeedPanel();

    // Difficulty and diamonds.
    InitialDifficulty initialDifficulty() const;
    /// Saves the record.
    void SetInitialDifficulty(InitialDifficulty value);
    void SetDifficultyAccordingToSettings(GameMode mode);
    void SetMaxSpeedAndFractureParametersOnDifficulty(float difficultyForVelocity,
                                                      float difficultyForFracture);
    /// After a revive's rewind this is still the multiplier reached at the loss, until the run drives on.
    float GetCurrentDiamondMultiplerBasedOnDistance() const;
    /// Both are negative past the last threshold.
    DistanceMultiplier GetNextDiamondDistanceAndMultiplier() const;
    void SetDiamondsDistanceMultipliers(bool overrideCheck);
    void CollectedDiamond();
    void ApplyCollectedDiamondsInfiniteMode();
    int SetDiamondsWhenWonTrackMode(bool wasCompletedOnCurrentDifficultyPreviously,
                                    bool beatenTimeRecordOnCurrentDifficulty);
    void ApplyDiamondRewardForTrackMode(int diamonds);
    void AddDiamondsPerV();
    bool ShowRewardReviveVideo(RewardedAdType rewardedAdType);
    static constexpr int DPerV = 50;

    // Routines for StartRoutine.
    static Routine CallActionAfterDelayNumberOfFrames(int delayFrames, std::function<void()> action);
    Routine RenderReflectionProbeAfterDelayNumberOfFrames(int delayFrames);
    Routine RenderReflectionProbeAfterDelay(float delay);

    // Debug switches. None changes the record.
    void EnablePostProcessing();
    void PrintLocalizationText();
    void ChangeVehicleAutoacceleration();
    void SmokeDownsample();
    void Smoke();
    void ChangeCameraFrustum();
    void DifficultySliderValueChange();
    void ChangeIncreaseDifficultyOverTime();
    void ChangeSkyboxStarsShader();
    void ShowHideUI();

    // The build.
    bool ispc = true, isSteam = false, IsAmazonBuild = false, isDebug = false;

    // Set by the scene.
    Ref<CameraRigController> cameraRigController;
    Ref<SceneObject> mainCameraTransform, InitialVehiclePositionTransform;
    Ref<FollowTransformScript> LookAtTransformMainMenu, LookAtTransformWorkshop;

    Ref<CameraEffectsScript> cameraEffectsScript;
    Ref<SceneObject> smokeCameraTransform;
    Ref<Light> shadowLight;
    Ref<ReflectionProbe> reflectionProbe;
    std::shared_ptr<Material> SkyboxMaterial, TireSmokeMaterial;
    std::shared_ptr<Material> AvoidPointFractureMaterial, AvoidPointFractureReflectiveMaterial,
        AvoidPointFractureGlowingMaterial;

    Ref<MusicManager> musicManager;
    Ref<LevelController> levelController;
    Ref<TrackTileObjectPoolManager> trackTileObjectPoolManager;

    Ref<VehicleManager> vehicleManager;
    Ref<Skidmarks> SkidmarksController, SpeedTrailSkidmarksController;
    Ref<SphereCollider> sphereColliderUtility;

    Ref<Canvas> UICanvas;
    Ref<CanvasScaler> canvasScaler;
    std::vector<Ref<SceneObject>> allUI;
    Ref<ScreenCtrl> screenCtrl;
    Ref<SpeedPanelScript> speedPanelScript;
    Ref<DistancePanelScript> distancePanelScript;
    Ref<DiamondsPanelScript> diamondPanelScript;
    Ref<TimerPanelScript> timerPanelScript;
    Ref<Label> ReturnOnTrackText;
    Ref<HUDVersion> hudVersion;
    Template failedLoadSettingsPanelTemplate;
    Ref<SceneObject> failedLoadSettingsPanel;

    Ref<SettingsPanelScript> settingsPanelScript;
    Ref<SceneObject> statsOverlay;
    Ref<Slider> DifficultySlider;
    Ref<GMA> gma;

    // Tuning from the scene.
    DifficultyCurvesSO difficultyCurvesSO;
    Curve TimeDifficultyCurve, TimeDifficultyCurveInverse, DownForceMultiplierBasedOnRotationCurve;
    std::vector<DistanceMultiplier> DiamondDistanceBasedMultiplierEnduranceArray,
        DiamondDistanceBasedMultiplierZenArray;

    // The rules.
    int DiamondsForWinSimpleTrackMode = 10;
    int DiamondsForWinNewTimeRecordTrackMode = 20;
    int DiamondsForWinFirstTimeNormalTrackMode = 50;
    int DiamondsForWinFirstTimeHardTrackMode = 100;
    int DiamondsForWinFirstTimeExtremeTrackMode = 200;
    float DiamondsPCMultiplier = 1.5f;
    float SecondsToReachMaxDifficulty = 300;
    int NumberOfPointsToRememberVehiclePosition = 100;
    float RememberVehiclePositionMinimalDelay = 0.1f;
    bool RememberVehiclePositionOnlyWhenGrounded = true;
    float RememberPositionTryRestartBackwardInFutureTime = 3;
    float TireSmokeRateOverDistanceNormal = 2, TireSmokeRateOverDistanceHigh = 3;
    float hideMouseCursorAfterInactivityTime = 3;
    float distanceAndSpeedShowScaleMultiplier = 1.2903227f;  ///< Displayed metres to a world unit.

    // The record. Nothing is saved until one has been read or accepted.
    std::shared_ptr<Global> global;
    bool globalLoaded = false;
    Language systemLanguage{};
    float PrevTimeChecked = 0;  ///< Game time of the last save.

    // The run's state.
    GameMode gameMode = GameMode::Infinity;
    InfinityMode infinityMode = InfinityMode::Standart;
    int TrackModeChapterChosen = 0, TrackModeLevelChosen = 0;
    VehicleModel CurrentVehicleModel{};
    Ref<HoverCarControlCustom3> hoverCarControlCustom3;
    Ref<RigidBody> vehicleRB;
    Vec3 VehicleInitialPos, vehicleLastPos;
    Quat VehicleInitialRotation;
    float distanceTravelled = 0;  ///< Displayed metres.
    int diamondsCollected = 0;
    float difficulty = 0;
    bool IncreaseDifficultyOverTime = false;
    int RevivedTimesThisGameplay = 0;

    // The gamepad, as the steering reads it.
    std::unique_ptr<VehicleControls> vehicleControls;
    bool GamePadLeftTurn = false, GamePadRightTurn = false;
    float GamePadTurnStick = 0;

    int SpeedTrailShaderColorVarId = 0;

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnPhysicsStep(float step) override;
    void OnUpdate(float deltaTime) override;
    void OnLateUpdate(float deltaTime) override;
    void OnOriginShift(Vec3 offset) override;

private:
    void StartUp();
    void LoadRecord();
    void LoadTexts();
    void ApplyScreenOptions();
    void ResolveShaderProperties();
    void FollowRun();
    void RaiseDifficulty(float deltaTime);
    /// The difficulty that sets the speed limit: the middle one in the track mode.
    float SpeedLimitDifficulty() const;
    void SetMaxSpeedOnDifficulty(float difficultyForVelocity);
    void AddDistance(float metres);
    void WatchDesktopDevices();
    void RestoreVehicle();
    void PlaceVehicle(const PosRotVelocity& sample);
    int FirstWinReward() const;
    void AddToBalance(int diamonds);
    const std::vector<DistanceMultiplier>& MultiplierTable() const;

    RoundaboutArray<PosRotVelocity> vehicleLastPosRoundArray{0};
    float rememberVehiclePositionLastTimeChecked = 0;
    std::optional<float> distanceAtLoss;  // Set from a revive's rewind until the run drives on.
    float distanceRoundedOff = 0;
    std::vector<int> fracturePropertyIds;

    int gamepadNumber = 0;
    float lastMouseActivity = 0;
    Vec2 prevMousePosition;
    bool smokeDownsample = false, smoke = false, starsOn = false;
};

}  // namespace vantoro
