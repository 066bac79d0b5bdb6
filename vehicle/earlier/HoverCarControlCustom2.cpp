/*
 * Turns axes or a held half of the screen into thrust and steering each frame, and applies them in
 * the physics step. ReadControls has to run before SteerFrontWheels, which uses the turn it sets.
 * Turn and RollBody share TurnAtThisSpeed, so the shell leans in proportion to the steering.
 */
#include "vehicle/earlier/HoverCarControlCustom2.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"
#include "vehicle/hover/ScreenHalves.h"

namespace vantoro {

void HoverCarControlCustom2::SetAutoacceleration(bool active) {
    autoaccelerate = active;
    if (AutoAccelerateButtonText)
        AutoAccelerateButtonText->SetText(active ? "Autoacceleration On" : "Autoacceleration Off");
}

void HoverCarControlCustom2::OnFirstFrame() {
    SprungHoverControl::OnFirstFrame();
    // This makes full drag cancel full thrust exactly at MaxVelocity: 15 / 30 gives 0.5, and 0.5 *
    // 30 is 15 again. MaxVelocity must not be 0.
    drag = m_forwardAcl / MaxVelocity;
    // Setting the flag to its own value brings the button's text in line with it.
    SetAutoacceleration(autoaccelerate);
}

void HoverCarControlCustom2::OnUpdate(float deltaTime) {
    m_body->SetCenterOfMass(CenterOfMassOffset);
    ReadControls(deltaTime);
    UpdateWheels(deltaTime);
    SteerFrontWheels();
}

void HoverCarControlCustom2::OnPhysicsStep(float step) {
    // In the air there is no thrust, grip, steering or roll, only drag along the forward and right
    // axes. Speed along the body's up axis is left alone, so drag doesn't hold up a level fall.
    if (!ApplySuspension()) {
        Brake(GetTransform().Forward(), AirDragCoef);
        Brake(GetTransform().Right(), AirDragCoef);
        return;
    }
    ApplyThrust();
    Brake(GetTransform().Forward(), 1);
    HoldToGround();
    Turn();
    RollBody(step);
}

void HoverCarControlCustom2::ReadControls(float deltaTime) {
    ReadAxes();
    if (m_currThrust == 0 && autoaccelerate) m_currThrust = m_forwardAcl;
    const float half = HeldHalf();
    // prevTurnAxis keeps the value from before the dead zone, so the ramp goes on from where it
    // was and can climb out of the zone. At sensitivity 3 and a frame of 0.02 s its step is 0.06.
    prevTurnAxis = half == 0 ? Input::Axis("Horizontal")
                             : RampOnSide(prevTurnAxis, half, ScreenControlsSensitivity * deltaTime, 1);
    m_currTurn = BeyondDeadZone(prevTurnAxis);
}

void HoverCarControlCustom2::SteerFrontWheels() {
    // Only the difference from the last angle is applied, which keeps the rolling that
    // UpdateWheels has built up in the same rotation. At a maximum of 30, going from half to full
    // turn adds 15 degrees.
    const float change = MaxWheelAngleWhenRotate * m_currTurn - currentForwardWheelAngle;
    currentForwardWheelAngle += change;
    for (std::size_t corner = 0; corner < 2 && corner < Wheels.size(); ++corner) {
        Transform& wheel = Wheels[corner]->transform;
        wheel.SetRotation(Quat::AngleAxis(change, GetTransform().Up()) * wheel.Rotation());
    }
}

void HoverCarControlCustom2::Brake(Vec3 axis, float share) {
    // The clamp keeps the braking at or below m_forwardAcl * share, however fast something else
    // throws the vehicle.
    const float speed = Clamp(Dot(m_body->Velocity(), axis), -MaxVelocity, MaxVelocity);
    m_body->AddForce(axis * (-speed * drag * share), Push::Acceleration);
}

void HoverCarControlCustom2::Turn() {
    const Vec3 up = GetTransform().Up();
    const float wanted = TurnAtThisSpeed() * turnAngleEuler * kDegToRad * Sign(m_currThrust);
    // Adding just the missing part lands on the wanted rate whatever the spin was: wanted 1.57
    // with 0.5 present adds 1.07 radians a second. Reverse thrust flips the wanted turn.
    AddYaw(up * (wanted - Dot(m_body->AngularVelocity(), up)), Push::VelocityChange);
}

void HoverCarControlCustom2::RollBody(float step) {
    if (!VehicleBodyTransform) return;
    // Read from the right: the model is stood upright, then rolled about the vehicle's forward
    // axis, then turned with the vehicle.
    const Quat target = GetTransform().Rotation() *
                        Quat::AngleAxis(-AngleOfRoll * TurnAtThisSpeed(), kForward) *
                        Quat::AngleAxis(-90, kRight);
    Transform& shell = VehicleBodyTransform->transform;
    // Each step closes a share of the gap, 0.2 of it at a step of 0.02 s, so the shell eases into
    // the roll.
    shell.SetRotation(Lerp(shell.Rotation(), target, step * 10));
}

float HoverCarControlCustom2::TurnAtThisSpeed() const {
    return m_currTurn * VelocityTurnForceFractionCurve.Evaluate(std::abs(ForwardSpeed()) / MaxVelocity);
}

}  // namespace vantoro
