#pragma once

#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"

namespace vantoro {

/// A wheel that rolls along its object's forward direction. It feels for the ground, but bears no weight.
class RollingWheel : public Component {
public:
    float radius = 0.5f;
    float travel = 0.3f;  ///< How far it can drop to stay on the ground.
    float rpm = 0;        ///< Set by whatever drives it.

    float RimSpeed() const { return radius * rpm * 2 * kPi / 60; }
    std::optional<RaycastHit> Ground() const {
        return Physics::Raycast({GetTransform().Position(), -GetTransform().Up()}, radius + travel);
    }
};

}  // namespace vantoro
