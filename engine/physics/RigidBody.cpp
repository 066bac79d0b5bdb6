/*
 * Turns pushes into pending velocity changes and answers for the pose, from the live body or, when
 * there is none, from the transform. Each push is first reduced to what it amounts to in one step,
 * and then divided by the mass or the inertia if its kind depends on them. The sums wait here
 * until the body's next step takes them. The body exists from OnEnable to OnDisable, and pushes
 * outside that time are dropped.
 */
#include "engine/physics/RigidBody.h"

#include "engine/base/Time.h"
#include "engine/physics/bullet/Body.h"

namespace vantoro {
namespace {

bool DependsOnMass(Push push) { return push == Push::Force || push == Push::Impulse; }

/// What the push adds up to in one step.
Vec3 OverStep(Vec3 amount, Push push) {
    return push == Push::Force || push == Push::Acceleration ? amount * Time::kPhysicsStep : amount;
}

}  // namespace

RigidBody::RigidBody() = default;
RigidBody::~RigidBody() = default;

void RigidBody::SetCenterOfMass(Vec3 offset) { centerOfMass = offset; }

void RigidBody::SetKinematic(bool value) {
    kinematic = value;
    // Pending pushes go too, or they would act once the body stopped being kinematic.
    if (kinematic) velocity = angularVelocity = velocityChange = angularVelocityChange = {};
}

Vec3 RigidBody::Position() const { return body ? body->pose.position : GetTransform().Position(); }
Quat RigidBody::Rotation() const { return body ? body->pose.rotation : GetTransform().Rotation(); }

void RigidBody::SetVelocity(Vec3 value) {
    if (!kinematic) velocity = value;
}

void RigidBody::SetAngularVelocity(Vec3 value) {
    if (!kinematic) angularVelocity = value;
}

Vec3 RigidBody::PointVelocity(Vec3 point) const {
    return velocity + Cross(angularVelocity, point - WorldCenterOfMass());
}

void RigidBody::AddForce(Vec3 force, Push push) {
    // With a step of 0.02 s and a mass of 2, an amount of 10 adds 0.1 as a Force, 0.2 as an
    // Acceleration, 5 as an Impulse and 10 as a VelocityChange.
    if (body && !kinematic) velocityChange += OverStep(force, push) / (DependsOnMass(push) ? mass : 1);
}

void RigidBody::AddForceAtPosition(Vec3 force, Vec3 point, Push push) {
    AddForce(force, push);
    // A push that ignores the mass is multiplied by it here, since the turning part still has to
    // be divided by the inertia.
    const Vec3 impulse = OverStep(force, push) * (DependsOnMass(push) ? 1 : mass);
    AddTorque(Cross(point - WorldCenterOfMass(), impulse), Push::Impulse);
}

void RigidBody::AddTorque(Vec3 torque, Push push) {
    if (!body || kinematic) return;
    angularVelocityChange += DependsOnMass(push) ? Spin(OverStep(torque, push)) : OverStep(torque, push);
}

Vec3 RigidBody::Spin(Vec3 angularImpulse) const {
    // Inertia is given along the object's own axes, so the impulse is turned into them, divided
    // axis by axis and turned back.
    const Vec3 own = Rotation().Inverse() * angularImpulse, resistance = body->Inertia();
    return Rotation() * Vec3{own.x / resistance.x, own.y / resistance.y, own.z / resistance.z};
}

void RigidBody::AssumeTriggersEntered() { triggersAssumed = true; }

void RigidBody::OnEnable() { body = std::make_unique<Body>(*this, *PhysicsWorld::current); }
void RigidBody::OnDisable() { body.reset(); }

void RigidBody::OnMoved() {
    if (body) body->FollowTransform();
}

void RigidBody::OnOriginShift(Vec3 offset) {
    if (body)
        body->Shift(offset);
    else
        GetTransform().SetPosition(GetTransform().Position() + offset);
}

}  // namespace vantoro
