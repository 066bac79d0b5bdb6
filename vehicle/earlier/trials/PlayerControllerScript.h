#pragma once

#include "engine/input/Input.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"

namespace vantoro {

/// Moves and turns its body by the input axes outright, without forces.
class PlayerControllerScript : public Component {
public:
    Ref<RigidBody> rb;
    float MoveSpeed = 0;           ///< Units in each physics step.
    float RotationSpeedEuler = 0;  ///< Degrees a second.

    void OnFirstFrame() override { rb = GetObject().Get<RigidBody>(); }
    void OnPhysicsStep(float step) override {
        const float ahead = Input::Axis("Vertical"), turn = Input::Axis("Horizontal");
        if (ahead == 0 && turn == 0) return;
        GetTransform().SetPose(
            rb->Position() + GetTransform().Forward() * (MoveSpeed * ahead),
            (rb->Rotation() * Quat::AngleAxis(RotationSpeedEuler * turn * step, kUp)).Normalized());
    }
};

}  // namespace vantoro
