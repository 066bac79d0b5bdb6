/*
 * Keeps a damped copy of the target's pose, the anchor, and builds a shot from it. Advance either
 * jumps to the target or trails it, then sets the camera off from the anchor, aims it, widens the
 * lens for narrow screens and lets the collider shorten the distance. Enabled cameras enter a
 * shared list, from which the brain chooses, but a shot changes with its target only while
 * somebody calls Advance.
 */
#include "engine/camera/VirtualCamera.h"

#include <algorithm>

#include "engine/camera/CameraCollider.h"
#include "engine/scene/SceneObject.h"

namespace vantoro {
namespace {

std::vector<Ref<VirtualCamera>> liveCameras;

/// The share of a gap that closes in `seconds`.
float Closing(float damping, float seconds) {
    constexpr float kLogOf100 = 4.60517f;
    // After the full damping time 0.99 of the gap is closed, and after half of it 0.9. Two half
    // steps leave 0.1 of 0.1, so the result does not depend on the frame rate.
    return damping > 1e-4f ? 1 - std::exp(-kLogOf100 * seconds / damping) : 1;
}

Vec3 Closing(Vec3 damping, float seconds) {
    return {Closing(damping.x, seconds), Closing(damping.y, seconds), Closing(damping.z, seconds)};
}

float VerticalFromHorizontal(float degrees, float aspect) {
    // For example, 90 degrees across at an aspect of 0.5 needs about 127 degrees of height.
    return 2 * std::atan(std::tan(degrees * kDegToRad / 2) / aspect) * kRadToDeg;
}

}  // namespace

const std::vector<Ref<VirtualCamera>>& VirtualCamera::Live() { return liveCameras; }

void VirtualCamera::OnEnable() {
    liveCameras.push_back(this);
    Forget();
}

void VirtualCamera::OnDisable() { std::erase(liveCameras, this); }

void VirtualCamera::OnOriginShift(Vec3 offset) {
    // The last target position moves too, or the next Advance would take a large shift for a
    // teleport.
    for (Vec3* position : {&anchor, &lastTargetPosition, &shot.subject}) *position += offset;
}

void VirtualCamera::Advance(float seconds, float aspect) {
    const Transform& target = follow ? follow->transform : GetTransform();
    if (settled && Distance(target.Position(), lastTargetPosition) <= teleportDistance)
        Trail(target, seconds);
    else
        JumpTo(target);
    lastTargetPosition = target.Position();

    const Vec3 position = anchor + anchorRotation * body.offset;
    const Vec3 subject = lookAt ? lookAt->transform.Position() : anchor;
    shot = {subject, Quat::LookRotation(subject - position, anchorRotation * kUp),
            Distance(subject, position), std::max(lens, VerticalFromHorizontal(leastHorizontalView, aspect)),
            subjectOnScreen};
    if (collider) shot.distance = collider->ClearDistance(shot, seconds);
}

Quat VirtualCamera::BoundRotation(Quat targetRotation) const {
    if (body.binding == BindingMode::FullRotation) return targetRotation;
    const Vec3 forward = targetRotation * kForward;
    return Quat::LookRotation(body.binding == BindingMode::NoRoll ? forward : ProjectOnPlane(forward, kUp));
}

/// A target that points straight up or down has no heading, and one that comes back upside down, over the top
/// of a loop, will soon have its old one again. The camera waits for both to level out.
Quat VirtualCamera::TowardsHeading(Quat targetRotation) const {
    const Vec3 held = ProjectOnPlane(anchorRotation * kForward, kUp);
    const Vec3 heading = ProjectOnPlane(targetRotation * kForward, kUp);
    float degrees = SignedAngle(held, heading, kUp);
    if (std::abs(degrees) > 90) degrees = Sign(degrees) * 90 * Clamp01((targetRotation * kUp).y);
    // The squared length of the flattened heading fades the turn as the target tilts: pitched up
    // by 60 degrees it is 0.25, so a difference of 40 degrees counts as 10.
    return Quat::AngleAxis(degrees * heading.SqrLength(), kUp) * Quat::LookRotation(held);
}

void VirtualCamera::JumpTo(const Transform& target) {
    anchor = target.Position();
    anchorRotation = BoundRotation(target.Rotation());
    lens = fieldOfView;
    settled = true;
}

void VirtualCamera::Trail(const Transform& target, float seconds) {
    const Quat rotation = body.binding == BindingMode::HeadingOnly ? TowardsHeading(target.Rotation())
                                                                   : BoundRotation(target.Rotation());
    float degrees = 0;
    Vec3 axis;
    (anchorRotation.Inverse() * rotation).ToAngleAxis(degrees, axis);
    // DeltaAngle takes the short way round, so 350 degrees becomes -10. The turn is in the
    // anchor's own axes, which lets pitch, yaw and roll have separate dampings.
    const Vec3 turn = axis * DeltaAngle(0, degrees) * Closing(body.rotationDamping, seconds);
    anchorRotation = (anchorRotation * Quat::AngleAxis(turn.Length(), turn)).Normalized();

    // Measured after the turn, so that each position damping acts along an axis of the new anchor
    // rotation.
    const Vec3 gap = anchorRotation.Inverse() * (target.Position() - anchor);
    anchor += anchorRotation * (gap * Closing(body.positionDamping, seconds));
    lens = Lerp(lens, fieldOfView, Closing(lensDamping, seconds));
}

}  // namespace vantoro
