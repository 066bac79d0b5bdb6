/*
 * Poses the wheels of a hover craft from its motion. Each update turns forward speed into one
 * shared spin angle and the current turn into a steering angle, then sets a height per corner.
 * That height comes from the corner's hover compression through the selected rule, and is eased
 * only on the way down.
 */
#include "core/EnumNames.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"
#include "vehicle/HoverCarControlCustom3.h"

namespace vantoro {

std::string NameOf(WheelVisualYPositionCalculation rule) {
    return NameAmong(rule, {"FromWheelHeightLimits", "FromWheelLowestYValAndWheelHighestYClamp",
                            "FromWheelHighestYClampElseCalcFromHoverPointAndSuspensionData"});
}

void HoverCarControlCustom3::UpdateWheels(float deltaTime) {
    const float speed = Dot(m_body->Velocity(), GetTransform().Forward());
    // Signed speed makes the wheels roll backwards in reverse; wrapping at 360 keeps the angle
    // from growing with distance.
    wheelSpin = Repeat(wheelSpin + deltaTime * WheelRotateSpeed * speed / scale, 360);
    currentForwardWheelAngle = MaxWheelAngleWhenRotate * m_currTurn;

    const Quat spun = Quat::AngleAxis(wheelSpin, kRight);
    // Order matters: the wheel spins about its own axle first, and the spinning wheel is then
    // steered.
    const Quat steered = Quat::AngleAxis(currentForwardWheelAngle, kUp) * spun;
    for (int corner = 0; corner < kCorners; ++corner) {
        Transform& wheel = Wheels[corner]->transform;
        Vec3 position = wheel.LocalPosition();
        position.y = NextWheelHeight(corner, position.y, deltaTime);
        // The comparison relies on front corners having the lowest indices, up to kFrontLeft.
        wheel.SetLocal(position, (corner <= kFrontLeft ? steered : spun) * wheelRestRotations[corner],
                       wheel.LocalScale());
    }
}

/// A wheel is pushed up at once, and drops gently.
float HoverCarControlCustom3::NextWheelHeight(int corner, float height, float deltaTime) {
    WheelsYUnclamped[corner] = height;
    // Until hasStepped is set, the wheel holds its height and compression is not read.
    if (!hasStepped) return height;
    const float target = WheelTargetHeight(corner);
    return height > target ? SmoothDamp(height, target, WheelYVelocity, WheelYPosSmoothTime, deltaTime)
                           : target;
}

float HoverCarControlCustom3::WheelTargetHeight(int corner) {
    const float compression = hoverPointsCompression[corner];
    switch (wheelVisualYPositionCalculation) {
        case WheelVisualYPositionCalculation::FromWheelHeightLimits:
            return Lerp(WheelHeightLimits.x, WheelHeightLimits.y, compression);
        case WheelVisualYPositionCalculation::FromWheelLowestYValAndWheelHighestYClamp:
            // With lowest -0.5, compression 0.5, hover height 2, radius 0.3 and both scales 1,
            // this stores 0.8; a highest clamp of 0.4 returns 0.4.
            WheelsYUnclamped[corner] = WheelLowestYVal + compression * m_hoverHeight / scale +
                                       WheelRadius * GetTransform().Scale().y;
            return Clamp(WheelsYUnclamped[corner], WheelLowestYVal, WheelHighestYClamp);
        default:
            throw NotImplementedError("wheelVisualYPositionCalculation: " +
                                      NameOf(wheelVisualYPositionCalculation));
    }
}

}  // namespace vantoro
