#pragma once

#include "engine/math/Curve.h"
#include "vehicle/earlier/SprungHoverControl.h"

namespace vantoro {

class Label;

/// The third controller: drag balances thrust at the top speed, the yaw rate is set outright, and the halves
/// of the screen steer.
class HoverCarControlCustom2 : public SprungHoverControl {
public:
    float turnAngleEuler = 0;                                   ///< Degrees a second at full turn.
    Curve VelocityTurnForceFractionCurve = Curve::Constant(1);  ///< Over the share of the top speed.
    float AirDragCoef = 0.5f;
    float drag = 0;  ///< Worked out before the first frame.

    float MaxWheelAngleWhenRotate = 0, currentForwardWheelAngle = 0;
    Ref<SceneObject> VehicleBodyTransform;  ///< Optional. Its model is made with z up.
    float AngleOfRoll = 30;

    float ScreenControlsSensitivity = 3, prevTurnAxis = 0;
    bool autoaccelerate = false;
    Ref<Label> AutoAccelerateButtonText;  ///< Optional.

    void SetAutoacceleration(bool active);
    void ChangeAutoacceleration() { SetAutoacceleration(!autoaccelerate); }

    void OnFirstFrame() override;
    void OnUpdate(float deltaTime) override;
    void OnPhysicsStep(float step) override;

private:
    void ReadControls(float deltaTime);
    void SteerFrontWheels();
    void Brake(Vec3 axis, float share);
    void Turn();
    void RollBody(float step);
    float TurnAtThisSpeed() const;
};

}  // namespace vantoro
