#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Curve.h"
#include "engine/math/Quat.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/Template.h"
#include "vehicle/effects/AudioFragment.h"

namespace vantoro {

class AudioSource;
class MeshRenderer;
class ParticleEmitter;
class Projector;
class RigidBody;

enum class WheelVisualYPositionCalculation {
    FromWheelHeightLimits,
    FromWheelLowestYValAndWheelHighestYClamp,
    FromWheelHighestYClampElseCalcFromHoverPointAndSuspensionData,  ///< Not implemented.
};
std::string NameOf(WheelVisualYPositionCalculation rule);

/// The vehicle: it floats on four hover points, accelerates by itself, turns as the player steers and
/// explodes on a hard hit. Lengths are world units, times seconds, angles degrees; its forces are
/// accelerations. The body of the class is in hover/ and effects/, one file for each concern.
class HoverCarControlCustom3 : public Component {
public:
    /// The order of the hover points and the wheels.
    enum Corner { kFrontRight, kFrontLeft, kRearLeft, kRearRight, kCorners };
    template <class T>
    using PerCorner = std::array<T, kCorners>;
    /// Mirrors a place at the front right to each corner.
    static constexpr PerCorner<Vec3> kCornerSides{{{1, 1, 1}, {-1, 1, 1}, {-1, 1, -1}, {1, 1, -1}}};

    bool Autoaccelerate() const { return autoaccelerate; }
    void SetAutoacceleration(bool active) { autoaccelerate = active; }
    void ChangeAutoacceleration() { autoaccelerate = !autoaccelerate; }
    /// The game time of the last take-off.
    float AirbornSinceTime() const { return airbornSinceTime; }
    Vec3 PredictVehicleAirbornPosition(Vec3 INITIAL_POSITION, Vec3 LAUNCH_VELOCITY, Vec3 GRAVITY,
                                       float elapsedTime) const;
    static float MinimizeRotation(float angle);

    // Tools for tuning: each rebuilds the other two turn curves from the one it names.
    void CalcFromVelocityTurnRadiusCurve(int amountOfSteps);
    void CalcFromVelocityTurnRadiusRatioCurve(int amountOfSteps);
    void CalcFromVelocityTurnSpeedCurve(int amountOfSteps);

    /// Forgets what it was touching.
    void RestartCollisionInfo();
    void AddDeathCollisionImpulse(const Contact& collision);
    /// Shows or hides the vehicle and its shadow.
    void SetMREnabled(bool enable);

    using AudioFragmenList = std::vector<AudioFragment>;
    /// Finds the first fragment from `startIndex` on whose window holds the value, or leaves `index` alone.
    static bool AudioSequenceGetIndex(const AudioFragmenList& audioFragmentList, float normalizedVal,
                                      int startIndex, int& index);
    void PlayExplosionSound();
    void DisableTireScreenAudioIfItIsOn();
    void DisableEngineAudioIfItIsOn();

    // Parts, set by the template.
    Ref<RigidBody> m_body;
    PerCorner<Ref<SceneObject>> m_hoverPoints, Wheels;
    Ref<SceneObject> VehicleBodyTransform;  ///< The visible body, which rolls into turns.
    Ref<SceneObject> LookAtTransform, LookAtTransformFirstPerson;  ///< What the play cameras look at.
    std::vector<Ref<MeshRenderer>> MRtoDisableOnDeathCollision;
    Ref<Projector> shadowProjector;
    Ref<AudioSource> ExplosionAudioSource, TireScreechAudioSource, EngineAudioSource, EngineAudioSource2;

    // Hovering.
    float baseHoverForce = 0, menuHoverForceMultiplier = 0.5f;
    float m_hoverHeight = 2;
    Curve hoverForceCompressionCurve;
    float SuspensionDampingCoef = 1;
    Vec3 CenterOfMassOffset;
    bool ApplyTransformScaleToHoverHeightCenterOfMassOffsetEtc = false;
    bool UseNewSuspensionCastMethod = false, UseSphereRaycast = false;
    float sphereRadius = 0.1f;
    float MaxDegreePermissibleSuspensionVSTerrain = 60;
    float MaxVelocityDownForce = 0;
    float StabilityRotationForcePerSecond = 0;

    // Speed.
    float MaxVelocity = 0, MaxPossibleVelocity = 0;  ///< The limits at this difficulty and at the highest.
    float TimeToReachMaxVelocity = 0;
    Curve VelocityTimeNormalizedCurve;  ///< Rises from (0, 0) to (1, 1).
    Vec3 ThrustApplyOffset;
    float Drag = 0, AirDrag = 0;

    // Turning. The three turn curves are over the forward speed.
    Curve VelocityTurnRadiusCurve, VelocityTurnSpeedCurve, VelocityTurnRadiusRatioCurve;
    Curve VelocityTurnForceFractionCurve;  ///< Over the share of MaxVelocity.
    bool UseOldRotateCode = false;
    float turnAngleEuler = 0;
    float SidewaysSlipReductionCoef = 1;
    float AngleOfRoll = 30;

    // Flight.
    float RotationTorqueWhileAirborn = 1;
    float AlignAirbornToTheLandingGroundPredictTime = 1.5f, AlignAirbornToTheLandingGroundTimeStep = 0.3f;
    float AlignAirbornToTheLandingGroundAlignTime = 1.5f, AlignAirbornToTheLandingGroundMaxAngle = 60;

    // Steering.
    float m_deadZone = 0.1f;
    float ScreenControlsSensitivity = 3, GamepadTurnStickControlsSensitivity = 4;  ///< Full turns a second.

    // Wheels.
    WheelVisualYPositionCalculation wheelVisualYPositionCalculation{};
    Vec2 WheelHeightLimits;  ///< At no compression, and at full.
    float WheelLowestYVal = 0, WheelHighestYClamp = 0, WheelYPosSmoothTime = 0.3f;
    float WheelRadius = 0, WheelRotateSpeed = 0, MaxWheelAngleWhenRotate = 0;

    // Impacts. Blows add up over a window of game time, so that whether one kills never depends on the
    // frame rate. The window lasts deathImpulseFramesToCount frames of 60 a second, 5 / 60 s by default,
    // and is counted in physics steps of 0.01 s: a contact event at least that long after the window's
    // first step, 9 steps or more by default, starts a new window. A window thus gathers 9 steps.
    float deathImpulse = 100;
    int deathImpulseFramesToCount = 5;  ///< In frames of 60 a second.
    static constexpr int kDeathImpulseFramesPerSecond = 60;
    /// The window's length in physics steps.
    int DeathImpulseStepsToCount() const;
    static inline float AccelerateArrowCoef = 30;

    // The explosion: fragments of the body's mesh, and the blast.
    Ref<ParticleEmitter> CollisionDeathPS, CollisionDeathPS2;
    int CollisionDeathPSEmitAmount = 700;
    Ref<MeshRenderer> vehicleMeshFilter;
    Ref<SceneObject> vehicleRendererTransform;

    // Tyre smoke. Here and below, thresholds are of the slip: the sideways acceleration that grip supplies.
    Template TireSmokePSTemplate;
    bool TireSmokeForRearWheels = false, TireSmokeForFrontWheels = false;
    Ref<SceneObject> LeftForwardTireSmokeParent, RightForwardTireSmokeParent, LeftFBackwardTireSmokeParent,
        RightBackwardTireSmokeParent;
    Ref<ParticleEmitter> LeftForwardTireSmokePS, RightForwardTireSmokePS, LeftBackwardTireSmokePS,
        RightBackwardTireSmokePS;
    float SmokeRateOverDistanceMultiplier = 3, SmokeScaleMultiplier = 1, TireSmokeForceThreshold = 1;

    // Tyre marks, the speed trail and fireflies.
    Vec2 TireSkidsForceThresholds;  ///< For the faintest mark, and the strongest.
    float SkidMarkForwardForecastTime = 0.05f, SpeedTrailSkidMarkForwardForecastTime = 0.05f;
    float SpeedTrailYCenterWheelOffsetMultiplier = 0;  ///< Wheel radii above the wheel's centre.
    float SpeedTrailSlipReductionForceMaxTreshold = 0, SpeedTrailForwardVelocityMinThreshold = 0;
    Curve SpeedTrailCameraZoomConnectionCurve;  ///< Opacity over the camera's normalised height.
    PerCorner<int> lastSkidArray{-1, -1, -1, -1}, lastSpeedTrailSkidArray{-1, -1, -1, -1};
    Ref<ParticleEmitter> FireflyPS;
    Curve FireflyEmissionVSVelocityCurve;  ///< Each second, over the share of MaxPossibleVelocity.

    // Sounds.
    AudioFragmenList EngineSoundSequence;
    Vec2 slipForceNormalizeLimits{0, 30}, TireScreechAudioPitchRange;  ///< At no screech, and at full.

    // This frame's commands.
    bool autoaccelerate = false;
    float m_currThrust = 0;
    float m_currTurn = 0;    ///< -1 to 1, positive to the right.
    float prevTurnAxis = 0;  ///< The same before inversion and the dead zone.

    // The latest physics step.
    float m_hoverForce = 9;
    int groundedNum = 0;
    PerCorner<bool> hoverPointsIsHit{};
    PerCorner<float> hoverPointsCompression{};
    PerCorner<Vec3> hoverPointSurfaceImpactPoints, hoverPointSurfaceImpactNormals;
    float velocityForwardMagnitude = 0, velocityForwardMagnitudeNormalized = 0;
    Vec3 prevFrameVelocity;
    bool aligningToPredictedHitGround = false;
    bool CurrentlyColliding = false;
    Vec3 CurrentlyCollidingNormal, accellerateDirection;
    float currentImpulseSum = 0;

    void OnFirstFrame() override;
    void OnPhysicsStep(float step) override;
    void OnUpdate(float deltaTime) override;
    void OnContactBegin(const Contact& contact) override;
    void OnContactStay(const Contact& contact) override;
    void OnContactEnd(const Contact& contact) override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;

private:
    /// What a hover point rests on.
    struct Ground {
        Vec3 point, normal;
        float compression = 0;
    };

    void ApplyOwnScale();

    // Suspension.cpp
    void ChooseHoverForce();
    void ApplySuspension();
    std::optional<Ground> FindGroundAmongHits(Vec3 point);
    std::optional<Ground> FindGroundByFirstHit(Vec3 point);
    std::optional<Ground> GroundFromInside(Vec3 point, const Collider& collider) const;
    Ray CastFrom(Vec3 point) const;
    Ground GroundAt(const RaycastHit& found) const;
    void ApplyDownForce();
    void ApplyStabilityForces(bool leftWheelPairGrounded, bool rightWheelPairGrounded, float step);
    bool LeftPairGrounded() const { return hoverPointsIsHit[kFrontLeft] && hoverPointsIsHit[kRearLeft]; }
    bool RightPairGrounded() const { return hoverPointsIsHit[kFrontRight] && hoverPointsIsHit[kRearRight]; }

    // Flight.cpp
    void AlignToLanding();
    std::optional<Vec3> PredictLandingNormal() const;
    void TurnTowards(Quat target);
    void NoteTakeOff();

    // Motion.cpp
    void MeasureSpeed();
    void ApplyThrust(float step);
    void ApplyDrag();
    float ReduceSlip();
    void ApplyYaw();
    float FullTurnRate() const;
    void RollBody(float step);

    // Steering.cpp
    void ReadSteering(float deltaTime);
    std::optional<float> PhoneTurn(float deltaTime) const;
    float GamepadTurn(float deltaTime) const;

    // Wheels.cpp
    void UpdateWheels(float deltaTime);
    float NextWheelHeight(int corner, float height, float deltaTime);
    float WheelTargetHeight(int corner);

    // Impacts.cpp
    void Explode();
    void BurstIntoFragments();

    // Emitters.cpp
    void InitializeTireSmoke();
    ParticleEmitter* MakeTireSmoke(SceneObject& parent) const;
    void SmokeIfSliding(float slip);
    void SetTireSmoke(bool active);
    void SetFireflyPS();

    // Marks.cpp
    void LayMarks(float slip, float step);
    Vec3 TyreContact(int corner) const;
    void ExtendSpeedTrail(int corner, float slip, float intensity);
    void FadeSpeedTrail(bool hidden, float cameraHeight, float step);

    // Sounds.cpp
    void UpdateEngineSound(float step);
    void PlayEngineFragments(float value);
    void UpdateTireScreechSound(float SlipReductionForceMagnitude, float step);

    Vec3 right, up, forward;  // The vehicle's own directions in this physics step.
    int m_layerMask = 0;
    float scale = 1;
    Curve VelocityTimeNormalizedCurveInverse;
    Quat VehicleBodyTransformInitialQuaternion;
    RaycastHit hit;
    std::array<RaycastHit, 5> hitResults;
    bool hasStepped = false;
    int groundedNumPrev = 0;
    float airbornSinceTime = 0;
    /// The physics step (Time::PhysicsStepCount) in which the window began.
    std::int64_t deathImpulseOnEnterFrame = 0;
    PerCorner<float> WheelsYUnclamped{};
    PerCorner<Quat> wheelRestRotations;
    float WheelYVelocity = 0, wheelSpin = 0, currentForwardWheelAngle = 0;
    float airPitch = 0, prevPitchNormalized = 0;  // The engine's load, and the value that picks its sound.
};

}  // namespace vantoro
