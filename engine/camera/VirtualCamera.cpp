#include "engine/camera/VirtualCamera.h"

#include <algorithm>

#include "engine/camera/CameraCollider.h"
#include "engine/scene/SceneObject.h"

namespace vantoro {
namespace {

std::vector<Ref<VirtualCamera>> liveCameras;

/// The share of a gap that closes in `seconds`, axis by axis.
Vec3 Closing(Vec3 damping, float seconds) {
    constexpr float kLogOf100 = 4.60517f;
    const auto share = [seconds](float time) {
        return time > 1e-4f ? 1 - std::exp(-kLogOf100 * seconds / time) : 1;
    };
    return {share(damping.x), share(damping.y), share(damping.z)};
}

float VerticalFromHorizontal(float degrees, float aspect) {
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
    for (Vec3* position : {&anchor, &lastTargetPosition, &shot.subject}) *position += offset;
}

void VirtualCamera::Advance(float seconds, float aspect) {
    Trail(follow ? follow->transform : GetTransform(), seconds);
    const Vec3 position = anchor + anchorRotation * body.offset;
    const Vec3 subject = lookAt ? lookAt->transform.Position() : anchor;
    shot = {subject, Quat::LookRotation(subject - position, anchorRotation * kUp),
            Distance(subject, position),
            std::max(fieldOfView, VerticalFromHorizontal(leastHorizontalView, aspect)), subjectOnScreen};
    if (collider) shot.distance = collider->ClearDistance(shot, seconds);
}

Quat VirtualCamera::BoundRotation(Quat targetRotation) const {
    if (body.binding == BindingMode::FullRotation) return targetRotation;
    const Vec3 forward = targetRotation * kForward;
    if (body.binding == BindingMode::NoRoll) return Quat::LookRotation(forward);
    // A target pointing straight up or down has no heading, so the camera keeps the one it has.
    const Vec3 heading = ProjectOnPlane(forward, kUp);
    return Quat::LookRotation(heading.Length() > 0.2f ? heading
                                                      : ProjectOnPlane(anchorRotation * kForward, kUp));
}

void VirtualCamera::Trail(const Transform& target, float seconds) {
    const Vec3 position = target.Position();
    const Quat rotation = BoundRotation(target.Rotation());
    const bool jumped = !settled || Distance(position, lastTargetPosition) > teleportDistance;
    settled = true;
    lastTargetPosition = position;
    if (jumped) {
        anchor = position;
        anchorRotation = rotation;
        return;
    }

    float degrees = 0;
    Vec3 axis;
    (anchorRotation.Inverse() * rotation).ToAngleAxis(degrees, axis);
    const Vec3 turn = axis * DeltaAngle(0, degrees) * Closing(body.rotationDamping, seconds);
    anchorRotation = (anchorRotation * Quat::AngleAxis(turn.Length(), turn)).Normalized();

    const Vec3 gap = anchorRotation.Inverse() * (position - anchor);
    anchor += anchorRotation * (gap * Closing(body.positionDamping, seconds));
}

}  // namespace vantoro
