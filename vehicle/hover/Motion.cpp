/*
 * Drives, brakes, turns and leans the vehicle. MeasureSpeed must run first, because the thrust,
 * the yaw rate and the lean are read from curves over the speed it stores. Thrust, slip reduction
 * and lean need at least one corner on the ground, while drag and yaw follow other rules in the
 * air.
 */
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"
#include "vehicle/HoverCarControlCustom3.h"

namespace vantoro {

void HoverCarControlCustom3::MeasureSpeed() {
    // The absolute value makes driving backwards count as speed too.
    velocityForwardMagnitude = std::abs(Dot(m_body->Velocity(), forward));
    // May exceed 1, for instance downhill, and ApplyThrust then adds nothing.
    velocityForwardMagnitudeNormalized = MaxVelocity > 0 ? velocityForwardMagnitude / MaxVelocity : 0;
}

/// Moves the speed one step further along its curve.
void HoverCarControlCustom3::ApplyThrust(float step) {
    const float share = velocityForwardMagnitudeNormalized;
    if (m_currThrust == 0 || groundedNum == 0 || share >= 1) return;

    const auto& ground = hoverPointSurfaceImpactPoints;
    // The left and right lines from rear to front, added up, follow the slope of the ground.
    // Projecting `forward` on them keeps the thrust along the road when the body pitches.
    const Vec3 rearToFront =
        ground[kFrontRight] - ground[kRearRight] + (ground[kFrontLeft] - ground[kRearLeft]);
    const Vec3 direction = Project(forward, rearToFront).Normalized();
    // With a straight curve, 5 s to full speed and a step of 0.02 s, the time moves on by 0.004.
    // At a MaxVelocity of 50 that is a gain of 0.2.
    const float time =
        VelocityTimeNormalizedCurveInverse.Evaluate(share) + step * m_currThrust / TimeToReachMaxVelocity;
    const float gain = (VelocityTimeNormalizedCurve.Evaluate(time) - share) * MaxVelocity;
    const Vec3 point = m_body->Position() + m_body->Rotation() * (m_body->CenterOfMass() + ThrustApplyOffset);
    m_body->AddForceAtPosition(direction * gain, point, Push::VelocityChange);
}

void HoverCarControlCustom3::ApplyDrag() {
    const auto brake = [this](Vec3 axis, float drag) {
        // The clamp caps the braking at MaxVelocity times the drag, however fast the body moves.
        const float speed = Clamp(Dot(m_body->Velocity(), axis), -MaxVelocity, MaxVelocity);
        m_body->AddForce(-axis * speed * drag, Push::Acceleration);
    };
    if (groundedNum == 0) {
        brake(forward, AirDrag);
        // Sideways drag is needed only here, as ReduceSlip does nothing in the air.
        brake(right, AirDrag);
    } else if (m_currThrust == 0) {
        brake(forward, Drag);
    }
}

/// Returns how hard it had to push.
float HoverCarControlCustom3::ReduceSlip() {
    if (groundedNum == 0) return 0;
    const float slip = Dot(m_body->Velocity(), right) * SidewaysSlipReductionCoef;
    m_body->AddForce(-right * slip, Push::Acceleration);
    return std::abs(slip);
}

/// On the ground the yaw rate is set outright; in the air it is only nudged.
void HoverCarControlCustom3::ApplyYaw() {
    if (groundedNum == 0)
        return m_body->AddTorque(up * m_currTurn * RotationTorqueWhileAirborn, Push::VelocityChange);

    const bool onOneSide = LeftPairGrounded() || RightPairGrounded();
    // Two corners on one side are enough while the player steers. Otherwise, with fewer than
    // three, the body keeps the spin it has.
    if (groundedNum < 3 && !(onOneSide && m_currTurn != 0)) return;
    // Only the missing part is added: for a wanted rate of 1 and a present one of 0.4, the change
    // is 0.6.
    const float change =
        m_currTurn * FullTurnRate() * Sign(m_currThrust) - Dot(m_body->AngularVelocity(), up);
    // The old rule takes the world's view of "up" for the body's own, so it is true only on level ground.
    m_body->AddTorque((UseOldRotateCode ? m_body->Rotation() * up : up) * change, Push::VelocityChange);
}

/// In radians a second.
float HoverCarControlCustom3::FullTurnRate() const {
    if (UseOldRotateCode)
        return VelocityTurnForceFractionCurve.Evaluate(velocityForwardMagnitudeNormalized) * turnAngleEuler *
               kDegToRad;
    const float radius = VelocityTurnRadiusCurve.Evaluate(velocityForwardMagnitude);
    // Speed 20 on a radius of 40 gives 0.5. A radius of zero or less means no turn, which also
    // avoids dividing by zero.
    return radius > 0 ? velocityForwardMagnitude / radius : 0;
}

void HoverCarControlCustom3::RollBody(float step) {
    if (groundedNum == 0) return;
    const float roll = -AngleOfRoll * m_currTurn *
                       VelocityTurnForceFractionCurve.Evaluate(velocityForwardMagnitudeNormalized);
    // The lean comes between the body's rotation and the model's rest rotation, so it is about the
    // body's forward axis however the model was placed.
    const Quat target =
        m_body->Rotation() * Quat::AngleAxis(roll, kForward) * VehicleBodyTransformInitialQuaternion;
    // Only the visible body leans. The rigid body and its hover points stay as they are.
    Transform& visible = VehicleBodyTransform->transform;
    visible.SetRotation(Lerp(visible.Rotation(), target, step * 10));
}

}  // namespace vantoro
