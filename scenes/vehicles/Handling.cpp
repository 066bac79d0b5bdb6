#include "scenes/vehicles/Handling.h"

#include "engine/assets/Data.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"
#include "vehicle/HoverCarControlCustom3.h"

namespace vantoro {
namespace {

using Controller = HoverCarControlCustom3;

RigidBody& AddBody(SceneObject& vehicle, const Data& handling) {
    const Data hull = handling["hull"];
    auto& box = vehicle.Add<BoxCollider>(hull["size"].As<Vec3>(), hull["center"].As<Vec3>());
    hull.Read("rounding", box.rounding);

    auto& body = vehicle.Add<RigidBody>();
    handling.Read("mass", body.mass);
    handling.Read("inertia", body.inertia);
    handling.Read("friction", body.friction);
    handling.Read("linearDamping", body.linearDamping);
    handling.Read("angularDamping", body.angularDamping);
    return body;
}

void AddHoverPoints(Controller& controller, Vec3 frontRight) {
    for (int corner = 0; corner < Controller::kCorners; ++corner) {
        SceneObject& point = controller.GetObject().AddChild("Hover point");
        point.transform.SetLocalPosition(frontRight * Controller::kCornerSides[corner]);
        controller.m_hoverPoints[corner] = point;
    }
}

void ReadTuning(Controller& controller, const Data& handling) {
#define READ(field) handling.Read(#field, controller.field)
    READ(baseHoverForce), READ(m_hoverHeight), READ(hoverForceCompressionCurve), READ(SuspensionDampingCoef);
    READ(UseNewSuspensionCastMethod), READ(UseSphereRaycast), READ(sphereRadius), READ(CenterOfMassOffset);
    READ(MaxVelocityDownForce), READ(StabilityRotationForcePerSecond);

    READ(TimeToReachMaxVelocity), READ(VelocityTimeNormalizedCurve), READ(ThrustApplyOffset);
    READ(Drag), READ(AirDrag);

    READ(VelocityTurnRadiusCurve), READ(VelocityTurnForceFractionCurve), READ(SidewaysSlipReductionCoef);
    READ(AngleOfRoll), READ(ScreenControlsSensitivity), READ(GamepadTurnStickControlsSensitivity);

    READ(RotationTorqueWhileAirborn);
    READ(AlignAirbornToTheLandingGroundPredictTime), READ(AlignAirbornToTheLandingGroundTimeStep);
    READ(AlignAirbornToTheLandingGroundAlignTime), READ(AlignAirbornToTheLandingGroundMaxAngle);

    READ(WheelRadius), READ(WheelHeightLimits), READ(WheelYPosSmoothTime), READ(WheelRotateSpeed);
    READ(MaxWheelAngleWhenRotate);
#undef READ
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
