#pragma once

#include <memory>

#include "engine/math/Quat.h"
#include "engine/scene/Component.h"

namespace vantoro {

class Body;

/// How a vector given to a body acts on it.
enum class Push {
    Force,           ///< Over the step, divided by the mass (or the inertia).
    Acceleration,    ///< Over the step, whatever the mass.
    Impulse,         ///< At once, divided by the mass.
    VelocityChange,  ///< At once, whatever the mass.
};

/// Makes its object fall, and be stopped by colliders; its shape is the box or sphere collider beside it.
/// It never bounces, and cannot push another body. The object's transform shows the simulated pose during
/// physics steps and an interpolated one for the rest of the frame; writing the transform teleports the body.
///
/// Pushes gather and take effect when the step is simulated, so reads within a step see its starting
/// velocities. Vectors are in world space and angular velocities in radians a second.
class RigidBody : public Component {
public:
    RigidBody();
    ~RigidBody() override;

    float mass = 1;
    Vec3 inertia;  ///< About the object's own axes. Left at zero, it is that of a solid box of its size.
    float friction = 0.5f;

    float linearDamping = 0, angularDamping = 0.05f;  ///< The share of the velocity lost in a second.
    float maxAngularVelocity = 7;
    bool useGravity = true;

    /// From the object's origin, along its own axes, in world units.
    Vec3 CenterOfMass() const { return centerOfMass; }
    void SetCenterOfMass(Vec3 offset);

    /// A kinematic body stays put, has no velocity, ignores pushes and raises no events.
    bool IsKinematic() const { return kinematic; }
    void SetKinematic(bool value);

    /// The simulated pose of the object's origin, never the interpolated one.
    Vec3 Position() const;
    Quat Rotation() const;

    Vec3 Velocity() const { return velocity; }
    Vec3 AngularVelocity() const { return angularVelocity; }
    void SetVelocity(Vec3 value);
    void SetAngularVelocity(Vec3 value);
    Vec3 PointVelocity(Vec3 point) const;

    void AddForce(Vec3 force, Push push = Push::Force);
    void AddForceAtPosition(Vec3 force, Vec3 point, Push push = Push::Force);
    void AddTorque(Vec3 torque, Push push = Push::Force);

    /// The trigger volumes that it is inside when it next moves count as entered already.
    void AssumeTriggersEntered();

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;
    void OnOriginShift(Vec3 offset) override;

private:
    friend class Body;

    Vec3 WorldCenterOfMass() const { return Position() + Rotation() * centerOfMass; }
    /// The change of angular velocity that an angular impulse makes.
    Vec3 Spin(Vec3 angularImpulse) const;

    std::unique_ptr<Body> body;  // Only while live.
    Vec3 centerOfMass, velocity, angularVelocity;
    Vec3 velocityChange, angularVelocityChange;  // Gathered for the next step.
    bool kinematic = false, triggersAssumed = false;
};

}  // namespace vantoro
