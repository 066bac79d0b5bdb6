#pragma once

#include "vehicle/earlier/SprungHoverControl.h"

namespace vantoro {

/// The second controller: thrust is cut at the top speed, and it turns by torque.
class HoverCarControlCustom : public SprungHoverControl {
public:
    float m_turnStrength = 10;
    float RotatingDragCoef = 1;
    float RotateVelocityMinThreshold = 0;    ///< It turns only when faster than this.
    float MaxVelocityTurnForceFraction = 1;  ///< The share of the turn that is left at the top speed.

    void OnUpdate(float deltaTime) override;
    void OnPhysicsStep(float) override;

private:
    void Turn(bool grounded);
    void BrakeYaw();
    bool SpinsAgainstTheTurn() const;
    Vec3 YawRate() const;
};

}  // namespace vantoro
