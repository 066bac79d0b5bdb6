#pragma once

#include <vector>

#include "core/Layers.h"
#include "engine/physics/RigidBody.h"

namespace vantoro {

/// What the controllers that came before HoverCarControlCustom3 have in common. None is in a game scene.
class EarlierHoverControl : public Component {
public:
    Ref<RigidBody> m_body;
    float m_deadZone = 0.1f;
    float m_hoverForce = 9, m_hoverHeight = 2;
    std::vector<Ref<SceneObject>> m_hoverPoints;  ///< Front right, front left, rear left, rear right.
    float m_forwardAcl = 100, m_backwardAcl = 25;
    float m_currThrust = 0, m_currTurn = 0;
    int m_layerMask = ~(1 << Layers::kVehicle);

    void OnFirstFrame() override;

protected:
    /// Sets the thrust and the turn from the two input axes.
    void ReadAxes();
    float BeyondDeadZone(float value) const { return std::abs(value) > m_deadZone ? value : 0; }
    /// For a point that finds no ground: its up axis when it hangs below the vehicle's root, else its down.
    Vec3 Levelling(const Transform& point) const;
};

}  // namespace vantoro
