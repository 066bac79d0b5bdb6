/*
 * Turns the airborne vehicle to match the ground it is about to land on. The flight is predicted
 * as a chain of short rays, and the first surface struck gives the normal to align with. The flag
 * aligningToPredictedHitGround is cleared at each call and set only when a torque is applied.
 */
#include "engine/base/Time.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "vehicle/HoverCarControlCustom3.h"

namespace vantoro {

// Drag counts as a constant deceleration taken from the launch velocity. With speed 20, AirDrag
// 0.1 and 1 s, it shortens the way by 20 * 0.1 * 0.5 = 1.
Vec3 HoverCarControlCustom3::PredictVehicleAirbornPosition(Vec3 INITIAL_POSITION, Vec3 LAUNCH_VELOCITY,
                                                           Vec3 GRAVITY, float elapsedTime) const {
    const float halfSquare = 0.5f * elapsedTime * elapsedTime;
    return GRAVITY * halfSquare + LAUNCH_VELOCITY * elapsedTime - LAUNCH_VELOCITY * AirDrag * halfSquare +
           INITIAL_POSITION;
}

float HoverCarControlCustom3::MinimizeRotation(float angle) {
    return std::fmod(std::abs(angle) > 180 ? angle - 360 * Sign(angle) : angle, 360.f);
}

void HoverCarControlCustom3::AlignToLanding() {
    aligningToPredictedHitGround = false;
    if (groundedNum > 0) return;
    const auto normal = PredictLandingNormal();
    if (!normal) return;

    // The double cross product is the velocity laid flat on the landing plane. It vanishes when
    // the vehicle drops straight along the normal, and the present heading then serves instead.
    const Vec3 heading = Cross(*normal, Cross(m_body->Velocity().Normalized(), *normal));
    TurnTowards(Quat::LookRotation(heading == Vec3{} ? forward : heading.Normalized(), *normal));
}

std::optional<Vec3> HoverCarControlCustom3::PredictLandingNormal() const {
    const float spacing = AlignAirbornToTheLandingGroundTimeStep;
    const Vec3 start = m_body->Position();
    Vec3 from = start;
    // The test of `spacing` keeps a zero or negative time step from looping without end.
    for (float time = spacing; spacing > 0 && time < AlignAirbornToTheLandingGroundPredictTime;
         time += spacing) {
        const Vec3 to = PredictVehicleAirbornPosition(start, m_body->Velocity(), Physics::Gravity(), time);
        if (const auto ground =
                Physics::Raycast({from, (to - from).Normalized()}, Distance(from, to), {m_layerMask}))
            return ground->normal;
        from = to;
    }
    return std::nullopt;
}

/// A damped spring on pitch and roll. The yaw is left to the player.
void HoverCarControlCustom3::TurnTowards(Quat target) {
    float degrees;
    Vec3 axis;
    (target * m_body->Rotation().Inverse()).ToAngleAxis(degrees, axis);
    // Takes the short way round, so 350 degrees becomes -10. An axis that is not finite means no
    // turn.
    const Vec3 turn =
        axis.IsFinite() ? axis.Normalized() * (degrees > 180 ? degrees - 360 : degrees) : Vec3{};
    if (Max(turn, -turn).Largest() > AlignAirbornToTheLandingGroundMaxAngle) return;

    const float time = AlignAirbornToTheLandingGroundAlignTime;
    // An align time of 0.5 gives a stiffness of 36 and a damping of 9.
    const float stiffness = 9 / (time * time), damping = 4.5f / time;
    const Vec3 acceleration = turn * kDegToRad * stiffness - m_body->AngularVelocity() * damping;
    m_body->AddTorque(ProjectOnPlane(acceleration, up), Push::Acceleration);
    aligningToPredictedHitGround = true;
}

void HoverCarControlCustom3::NoteTakeOff() {
    // Compares with the count of the step before, so it must run after ApplySuspension has counted
    // the corners.
    if (groundedNum == 0 && groundedNumPrev > 0) airbornSinceTime = Time::Game();
    groundedNumPrev = groundedNum;
}

}  // namespace vantoro
