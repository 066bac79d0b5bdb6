#pragma once

#include <array>

#include "vehicle/earlier/EarlierHoverControl.h"

namespace vantoro {

/// What the second and third controllers share: four damped springs, grip, down force and visible wheels.
/// Its pushes are accelerations, whatever the mass.
class SprungHoverControl : public EarlierHoverControl {
public:
    static constexpr int kCorners = 4;

    Vec3 CenterOfMassOffset;
    Vec3 ThrustApplyOffset;  ///< From the centre of mass.
    float SuspensionDampingCoef = 1, SidewaysSlipReductionCoef = 1;
    float AntiTopleOverForce = 0;
    bool ApplyTransformScaleToHoverHeightCenterOfMassOffsetEtc = false;
    float MaxVelocity = 30, MaxVelocityDownForce = 0;
    float scale = 1;

    std::vector<Ref<SceneObject>> Wheels;  ///< In the order of the hover points.
    Vec2 WheelHeightLimits;                ///< A wheel's local height when its spring is slack, and flat.
    float WheelRotateSpeed = 0;            ///< Degrees for each unit travelled.

    std::array<Vec3, kCorners> hoverPointSurfaceImpactPoints;
    std::array<float, kCorners> hoverPointsCompression{};

    void OnFirstFrame() override;

protected:
    void UpdateWheels(float deltaTime);

    /// Returns whether any point found ground.
    bool ApplySuspension();
    /// Along the ground under the vehicle, however the body pitches.
    void ApplyThrust();
    void HoldToGround();
    void AddYaw(Vec3 aboutUp, Push push);

    /// Negative when reversing.
    float ForwardSpeed() const;
    /// Of MaxVelocity, 0 to 1.
    float SpeedShare() const { return InverseLerp(0, MaxVelocity, std::abs(ForwardSpeed())); }
};

}  // namespace vantoro
