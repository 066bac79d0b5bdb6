/*
 * Builds the physical half of a vehicle from tuning data. The rigid body and its hull come first,
 * because the controller is then handed that body; the hover points and the tuning values follow.
 * The controller returned here is what AddVehicleLook takes later, and that code reads WheelRadius
 * to place the body and the wheels, so the tuning has to be in before the look is added.
 */
#include "scenes/vehicles/Handling.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"
#include "scenes/Tuning.h"
#include "vehicle/HoverCarControlCustom3.h"

namespace vantoro {
namespace {

using Controller = HoverCarControlCustom3;

RigidBody& AddBody(SceneObject& vehicle, const Data& handling) {
    // The hull's size and centre go to the collider as it is made, while the rounding is read into
    // it afterwards.
    const Data hull = handling["hull"];
    auto& box = vehicle.Add<BoxCollider>(hull["size"].As<Vec3>(), hull["center"].As<Vec3>());
    hull.Read("rounding", box.rounding);

    auto& body = vehicle.Add<RigidBody>();
    VANTORO_TUNE(handling, body, mass, inertia, friction, linearDamping, angularDamping);
    return body;
}

// One corner stands for them all: `frontRight` is multiplied by the side factors of each corner,
// so a factor of -1 on an axis mirrors the point across the vehicle. The index in m_hoverPoints is
// the same corner number that Wheels uses.
void AddHoverPoints(Controller& controller, Vec3 frontRight) {
    for (int corner = 0; corner < Controller::kCorners; ++corner) {
        SceneObject& point = controller.GetObject().AddChild("Hover point");
        point.transform.SetLocalPosition(frontRight * Controller::kCornerSides[corner]);
        controller.m_hoverPoints[corner] = point;
    }
}

// The values land straight in the controller's members, so a renamed member has to be renamed in
// this list too.
void ReadTuning(Controller& controller, const Data& handling) {
    VANTORO_TUNE(handling, controller, baseHoverForce, m_hoverHeight, hoverForceCompressionCurve,
                 SuspensionDampingCoef, UseNewSuspensionCastMethod, UseSphereRaycast, sphereRadius,
                 CenterOfMassOffset, MaxVelocityDownForce, StabilityRotationForcePerSecond);
    VANTORO_TUNE(handling, controller, TimeToReachMaxVelocity, VelocityTimeNormalizedCurve, ThrustApplyOffset,
                 Drag, AirDrag);
    VANTORO_TUNE(handling, controller, VelocityTurnRadiusCurve, VelocityTurnForceFractionCurve,
                 SidewaysSlipReductionCoef, AngleOfRoll, ScreenControlsSensitivity,
                 GamepadTurnStickControlsSensitivity);
    VANTORO_TUNE(handling, controller, RotationTorqueWhileAirborn, AlignAirbornToTheLandingGroundPredictTime,
                 AlignAirbornToTheLandingGroundTimeStep, AlignAirbornToTheLandingGroundAlignTime,
                 AlignAirbornToTheLandingGroundMaxAngle);
    VANTORO_TUNE(handling, controller, WheelRadius, WheelHeightLimits, WheelYPosSmoothTime, WheelRotateSpeed,
                 MaxWheelAngleWhenRotate);
}

}  // namespace

HoverCarControlCustom3& AddHandling(SceneObject& vehicle, const Data& handling) {
    RigidBody& body = AddBody(vehicle, handling);
    auto& controller = vehicle.Add<Controller>();
    controller.m_body = body;
    AddHoverPoints(controller, handling["hoverPoint"].As<Vec3>());
    ReadTuning(controller, handling);
    return controller;
}

}  // namespace vantoro
