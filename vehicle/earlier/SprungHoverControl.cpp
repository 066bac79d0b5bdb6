/*
 * Holds a vehicle up on four springs and offers the pushes that derived controllers combine in
 * their physics step. ApplySuspension has to come first: it fills the impact points that
 * ApplyThrust takes its direction from, and the compressions that UpdateWheels shows on the next
 * frame. Sizes are scaled once, on the first frame.
 */
#include "vehicle/earlier/SprungHoverControl.h"

#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"

namespace vantoro {

void SprungHoverControl::OnFirstFrame() {
    EarlierHoverControl::OnFirstFrame();
    m_body->maxAngularVelocity = INFINITY;
    if (!ApplyTransformScaleToHoverHeightCenterOfMassOffsetEtc) return;
    // The mean of the three axes: (1, 2, 3) gives 2. The values below are multiplied in place, so
    // a second call would scale them again.
    scale = Dot(GetTransform().LocalScale(), kOne) / 3;
    CenterOfMassOffset *= scale;
    ThrustApplyOffset *= scale;
    m_hoverHeight *= scale;
}

void SprungHoverControl::UpdateWheels(float deltaTime) {
    // Distance travelled this frame, turned into degrees. Dividing by scale makes a larger wheel
    // turn more slowly over the same ground.
    const Quat spin = Quat::AngleAxis(ForwardSpeed() * deltaTime * WheelRotateSpeed / scale, kRight);
    for (std::size_t corner = 0; corner < Wheels.size(); ++corner) {
        Transform& wheel = Wheels[corner]->transform;
        Vec3 position = wheel.LocalPosition();
        // Before the first physics step the compressions are 0, so the wheels start at the slack
        // height. A fifth wheel would make at() throw.
        position.y = Lerp(WheelHeightLimits.x, WheelHeightLimits.y, hoverPointsCompression.at(corner));
        // Normalizing stops rounding errors from piling up, as the rotation is multiplied by
        // itself every frame.
        wheel.SetLocal(position, (wheel.LocalRotation() * spin).Normalized(), wheel.LocalScale());
    }
}

bool SprungHoverControl::ApplySuspension() {
    const Vec3 up = GetTransform().Up();
    bool grounded = false;
    for (int corner = 0; corner < kCorners; ++corner) {
        const Transform& point = m_hoverPoints.at(corner)->transform;
        const Ray ray{point.Position(), -up};
        const auto ground = Physics::Raycast(ray, m_hoverHeight, {m_layerMask});
        // A miss counts as ground at the very end of the ray. Compression is then 0, and the
        // impact point is still filled in, so ApplyThrust has four points to work with.
        const float distance = ground ? ground->distance : m_hoverHeight;
        hoverPointSurfaceImpactPoints[corner] = ray.At(distance);
        hoverPointsCompression[corner] = 1 - distance / m_hoverHeight;

        // With m_hoverForce 20, height 2 and distance 1.5, compression is 0.25 and the spring
        // gives 5. Rising at 1 with a damping of 1 leaves 4. A fast enough rise makes it negative,
        // and the spring pulls down.
        const float spring = m_hoverForce * hoverPointsCompression[corner] -
                             Dot(m_body->PointVelocity(ray.origin), up) * SuspensionDampingCoef;
        m_body->AddForceAtPosition(ground ? up * spring : Levelling(point) * AntiTopleOverForce, ray.origin,
                                   Push::Acceleration);
        grounded |= ground.has_value();
    }
    return grounded;
}

void SprungHoverControl::ApplyThrust() {
    const auto& [frontRight, frontLeft, rearLeft, rearRight] = hoverPointSurfaceImpactPoints;
    // The front pair minus the rear pair runs along the ground from back to front. Projecting the
    // forward axis on it keeps the thrust on the forward side, and the length is dropped
    // afterwards.
    const Vec3 along = Project(GetTransform().Forward(), frontRight + frontLeft - rearLeft - rearRight);
    // The centre of mass and the offset are in the body's own space, so they are rotated before
    // the body's position is added.
    const Vec3 point = m_body->Position() + m_body->Rotation() * (m_body->CenterOfMass() + ThrustApplyOffset);
    m_body->AddForceAtPosition(along.Normalized() * m_currThrust, point, Push::Acceleration);
}

void SprungHoverControl::HoldToGround() {
    const Vec3 slip = Project(m_body->Velocity(), GetTransform().Right());
    m_body->AddForce(slip * -SidewaysSlipReductionCoef, Push::Acceleration);
    // Down force grows with speed in either direction: at half of MaxVelocity it is half of
    // MaxVelocityDownForce.
    m_body->AddForce(GetTransform().Up() * (-SpeedShare() * MaxVelocityDownForce), Push::Acceleration);
}

// It takes the world's view of "up" for the body's own, so it is true only on level ground.
void SprungHoverControl::AddYaw(Vec3 aboutUp, Push push) {
    m_body->AddTorque(m_body->Rotation() * aboutUp, push);
}

float SprungHoverControl::ForwardSpeed() const { return Dot(m_body->Velocity(), GetTransform().Forward()); }

}  // namespace vantoro
