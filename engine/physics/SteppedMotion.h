#pragma once

#include "engine/math/Quat.h"
#include "engine/scene/Component.h"

namespace vantoro {

/// For an object without a body that the game moves in physics steps, such as a swinging obstacle. During
/// the steps the object stands where the last step left it, and so do its colliders; for the rest of the
/// frame it is shown between its last two step poses, as a body is, so that it moves smoothly at any frame
/// rate. Poses are kept relative to the parent, which is meant to stand still.
class SteppedMotion : public Component {
public:
    /// Takes the present pose as the one to stand at, with no motion to show: call it once the object has
    /// been put somewhere new outside a step.
    void Settle();
    /// Where the last step left it, in world space: where bodies and casts meet it during the steps.
    Vec3 StepPosition() const;
    Quat StepRotation() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnOriginShift(Vec3 offset) override;

private:
    friend class PhysicsWorld;
    struct Pose {
        Vec3 position;
        Quat rotation;
        bool operator==(const Pose&) const = default;
    };

    Pose Now() const;
    /// Before the frame's steps: back from wherever it was shown.
    void Stand();
    /// After each step.
    void Record();
    /// After the frame's steps, this far from the second last step pose to the last.
    void Show(float fraction);

    Pose previous, latest;
    bool shownAway = false;  // The transform is not at `latest`.
};

}  // namespace vantoro
