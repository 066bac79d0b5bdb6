#pragma once

#include <vector>

#include "engine/camera/Shot.h"
#include "engine/scene/Component.h"

namespace vantoro {

class CameraCollider;

/// How much of its target's rotation a camera's offset takes on.
enum class BindingMode { HeadingOnly, NoRoll, FullRotation };

/// How a virtual camera trails its target. A damping is the time, in seconds, in which 99 % of a gap closes.
struct FollowBody {
    Vec3 offset{0, 0, -10};  ///< In the target's frame.
    BindingMode binding = BindingMode::HeadingOnly;
    Vec3 positionDamping;
    Vec3 rotationDamping;  ///< Pitch, yaw and roll.
};

/// A way of looking at the scene. It draws nothing: the CameraBrain puts the real camera where the live
/// virtual camera of the highest priority wants it.
class VirtualCamera : public Component {
public:
    static const std::vector<Ref<VirtualCamera>>& Live();

    int priority = 0;
    Ref<SceneObject> follow, lookAt;  ///< Without them, it stays where its own object is.
    FollowBody body;
    float fieldOfView = 60;  ///< Vertical, in degrees.
    float lensDamping = 0;   ///< How slowly the view follows a change of fieldOfView.
    /// On a narrow screen the view widens until it is this many degrees across.
    float leastHorizontalView = 0;
    Vec2 subjectOnScreen;
    Ref<CameraCollider> collider;
    /// A target that moves farther than this at once was put there, and the camera jumps after it.
    float teleportDistance = 12;

    /// Trails the target for `seconds` more.
    void Advance(float seconds, float aspect);
    const Shot& CurrentShot() const { return shot; }
    /// The next Advance jumps.
    void Forget() { settled = false; }

    void OnEnable() override;
    void OnDisable() override;
    void OnOriginShift(Vec3 offset) override;

private:
    Quat BoundRotation(Quat targetRotation) const;
    Quat TowardsHeading(Quat targetRotation) const;
    void JumpTo(const Transform& target);
    void Trail(const Transform& target, float seconds);

    Shot shot;
    Vec3 anchor, lastTargetPosition;  // The anchor is the target's pose after damping.
    Quat anchorRotation;
    float lens = 0;  // The field of view after damping.
    bool settled = false;
};

}  // namespace vantoro
