/*
 * Sets the vehicle up and fixes the order of its work. In a physics step the suspension runs
 * early, because the thrust, drag, steering and sounds after it depend on how many corners found
 * ground. Steering is read once a frame, and the physics steps use the latest result.
 */
#include "vehicle/HoverCarControlCustom3.h"

#include "core/Layers.h"
#include "core/run/CurveExtension.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"

namespace vantoro {

void HoverCarControlCustom3::OnFirstFrame() {
    m_body = GetObject().Get<RigidBody>();
    // Every layer but the vehicle's own, so that the rays looking for ground do not strike the
    // vehicle.
    m_layerMask = ~(1 << Layers::kVehicle);
    // Must come before the centre of mass is set, since it scales that offset.
    if (ApplyTransformScaleToHoverHeightCenterOfMassOffsetEtc) ApplyOwnScale();
    m_body->SetCenterOfMass(CenterOfMassOffset);
    m_body->maxAngularVelocity = 7;

    // ApplyThrust needs the inverse to find the time on the curve that belongs to the present
    // speed.
    CurveExtension::FillNormalizedInverseCurve(VelocityTimeNormalizedCurveInverse,
                                               VelocityTimeNormalizedCurve, 200);
    CurveExtension::UpdateAllLinearTangents(VelocityTimeNormalizedCurveInverse);
    InitializeTireSmoke();
    CollisionDeathPS->EmitFrom(*vehicleMeshFilter->mesh, vehicleRendererTransform->transform.Scale());
    VehicleBodyTransformInitialQuaternion = VehicleBodyTransform->transform.LocalRotation();
    for (int corner = 0; corner < kCorners; ++corner)
        wheelRestRotations[corner] = Wheels[corner]->transform.LocalRotation();
}

void HoverCarControlCustom3::ApplyOwnScale() {
    scale = Dot(GetTransform().LocalScale(), kOne) / 3;
    CenterOfMassOffset *= scale;
    ThrustApplyOffset *= scale;
    m_hoverHeight *= scale;
}

void HoverCarControlCustom3::OnPhysicsStep(float step) {
    // The methods below work from these copies of the body's axes, so they are refreshed first.
    right = GetTransform().Right();
    up = GetTransform().Up();
    forward = GetTransform().Forward();

    ChooseHoverForce();
    ApplySuspension();
    AlignToLanding();
    MeasureSpeed();
    ApplyThrust(step);
    ApplyDrag();
    // The strength of the slip correction also drives the smoke, the marks and the screech.
    const float slip = ReduceSlip();
    SmokeIfSliding(slip);
    LayMarks(slip, step);
    ApplyDownForce();
    ApplyYaw();
    RollBody(step);
    UpdateEngineSound(step);
    UpdateTireScreechSound(slip, step);
    SetFireflyPS();
    prevFrameVelocity = m_body->Velocity();
    ApplyStabilityForces(LeftPairGrounded(), RightPairGrounded(), step);
    NoteTakeOff();
    hasStepped = true;
}

void HoverCarControlCustom3::OnUpdate(float deltaTime) {
    ReadSteering(deltaTime);
    UpdateWheels(deltaTime);
}

}  // namespace vantoro
