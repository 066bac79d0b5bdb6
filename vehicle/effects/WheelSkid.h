#pragma once

#include "engine/scene/Component.h"
#include "vehicle/effects/Skidmarks.h"

namespace vantoro {

class RigidBody;
class RollingWheel;

/// Marks the ground under its object's RollingWheel while that slides or spins. The hover vehicle lays its
/// own marks.
class WheelSkid : public Component {
public:
    Ref<RigidBody> rb;
    Ref<Skidmarks> skidmarksController;

    void OnCreate() override;
    void OnPhysicsStep(float step) override;
    void OnLateUpdate(float deltaTime) override;

private:
    // Speeds of sliding: for the faintest mark, and the strongest.
    static constexpr float SKID_FX_SPEED = 0.5f, MAX_SKID_INTENSITY = 20;
    static constexpr float WHEEL_SLIP_MULTIPLIER = 10;

    float SlidingSpeed() const;

    Ref<RollingWheel> wheelCollider;
    int lastSkid = Skidmarks::kNoMark;
    float lastPhysicsStepTime = 0;
};

}  // namespace vantoro
