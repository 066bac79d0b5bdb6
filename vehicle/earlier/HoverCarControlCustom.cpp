/*
 * Runs the suspension first in each physics step, because its answer decides whether thrust, grip
 * and steering apply at all. Steering and yaw braking both end in AddYaw, with opposite aims.
 */
#include "vehicle/earlier/HoverCarControlCustom.h"

#include "engine/scene/SceneObject.h"

namespace vantoro {

void HoverCarControlCustom::OnUpdate(float deltaTime) {
    m_body->SetCenterOfMass(CenterOfMassOffset);
    ReadAxes();
    UpdateWheels(deltaTime);
}

void HoverCarControlCustom::OnPhysicsStep(float) {
    const bool grounded = ApplySuspension();
    // The sign makes the limit count only along the thrust. At 30 forward with MaxVelocity 30,
    // forward thrust stops, but reverse gives -30 < 30 and still slows the vehicle.
    if (grounded && ForwardSpeed() * Sign(m_currThrust) < MaxVelocity) ApplyThrust();
    if (grounded) HoldToGround();
    Turn(grounded);
}

void HoverCarControlCustom::Turn(bool grounded) {
    // This comes before the ground check, so the spin is braked in the air too.
    if (m_currTurn == 0 || m_body->Velocity().Length() <= RotateVelocityMinThreshold) return BrakeYaw();
    if (!grounded) return;
    // With a fraction of 0.4, half the top speed leaves 0.7 of the turn.
    const float turn = m_currTurn * Lerp(1, MaxVelocityTurnForceFraction, SpeedShare());
    AddYaw(GetTransform().Up() * (turn * m_turnStrength), Push::Acceleration);
    if (SpinsAgainstTheTurn()) BrakeYaw();
}

void HoverCarControlCustom::BrakeYaw() { AddYaw(YawRate() * -RotatingDragCoef, Push::Acceleration); }

bool HoverCarControlCustom::SpinsAgainstTheTurn() const {
    const Vec3 up = GetTransform().Up(), rate = YawRate();
    // One matching axis is enough to say the spin follows the turn. Axes where up is below 0.1
    // have no say, so on level ground only y counts.
    for (int axis = 0; axis < 3; ++axis)
        if (up[axis] >= 0.1f && Sign(rate[axis]) == Sign(up[axis] * m_currTurn)) return false;
    return true;
}

Vec3 HoverCarControlCustom::YawRate() const {
    return Project(m_body->AngularVelocity(), GetTransform().Up());
}

}  // namespace vantoro
