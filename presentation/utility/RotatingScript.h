#pragma once

#include "engine/scene/SceneObject.h"

namespace vantoro {

/// Turns its object about its own axes, in degrees a second.
class RotatingScript : public Component {
public:
    float RotateXEulerSpeed = 0, RotateYEulerSpeed = 0, RotateZEulerSpeed = 0;

    void OnPhysicsStep(float step) override {
        const Vec3 speed{RotateXEulerSpeed, RotateYEulerSpeed, RotateZEulerSpeed};
        GetTransform().SetLocalRotation(GetTransform().LocalRotation() * Quat::Euler(speed * step));
    }
};

}  // namespace vantoro
