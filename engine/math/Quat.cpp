/*
 * Makes, blends and takes apart rotations, with glm doing the matrix conversion, normalising and
 * blending. LookRotation and FromTo fall back on AnyPerpendicular when their vectors lie on one
 * line and the cross product gives no axis.
 */
#include "engine/math/Quat.h"

#include <glm/gtc/quaternion.hpp>

namespace vantoro {
namespace {

glm::vec3 ToGlm(Vec3 v) { return {v.x, v.y, v.z}; }
// glm's constructor takes w first, while Quat keeps it last.
glm::quat ToGlm(Quat q) { return {q.w, q.x, q.y, q.z}; }
Quat FromGlm(glm::quat q) { return {q.x, q.y, q.z, q.w}; }

Vec3 AnyPerpendicular(Vec3 direction) {
    // Near the vertical, kUp would give a cross product close to zero, so kForward takes over; its
    // sign makes straight up and straight down both give kRight.
    return Cross(std::abs(direction.y) < 0.9f ? kUp : -kForward * Sign(direction.y), direction).Normalized();
}

}  // namespace

Quat Quat::Euler(Vec3 degrees) {
    return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Quat Quat::AngleAxis(float degrees, Vec3 axis) {
    const float half = degrees * kDegToRad / 2;
    if (half == 0 || axis == Vec3{}) return {};
    const Vec3 part = axis.Normalized() * std::sin(half);
    return {part.x, part.y, part.z, std::cos(half)};
}

Quat Quat::LookRotation(Vec3 forward, Vec3 up) {
    forward = forward.Normalized();
    if (forward == Vec3{}) return {};
    Vec3 right = Cross(up, forward).Normalized();
    if (right == Vec3{}) right = AnyPerpendicular(forward);
    // The up column is rebuilt from the other two, since the given up need not be at right angles
    // to forward.
    return FromGlm(glm::quat_cast(glm::mat3(ToGlm(right), ToGlm(Cross(forward, right)), ToGlm(forward))))
        .Normalized();
}

Quat Quat::FromTo(Vec3 from, Vec3 to) {
    from = from.Normalized(), to = to.Normalized();
    const Vec3 axis = Cross(from, to);
    // Opposite vectors need a half turn, and any perpendicular axis will do for that.
    return AngleAxis(Angle(from, to), axis == Vec3{} ? AnyPerpendicular(from) : axis);
}

Vec3 Quat::EulerAngles() const {
    const Vec3 right = *this * kRight, up = *this * kUp, forward = *this * kForward;
    const float level = std::hypot(forward.x, forward.z);
    // Looking straight up or down, yaw and roll are one turn; yaw takes all of it.
    const bool vertical = level < 1e-4f;
    const float pitch = std::atan2(-forward.y, level);
    const float yaw = vertical ? std::atan2(-right.z, right.x) : std::atan2(forward.x, forward.z);
    const float roll = vertical ? 0 : std::atan2(right.y, up.y);
    return {Repeat(pitch * kRadToDeg, 360), Repeat(yaw * kRadToDeg, 360), Repeat(roll * kRadToDeg, 360)};
}

void Quat::ToAngleAxis(float& degrees, Vec3& axis) const {
    const Vec3 part{x, y, z};
    const float sine = part.Length();
    degrees = 2 * std::atan2(sine, w) * kRadToDeg;
    axis = sine > 1e-12f ? part / sine : kRight;
}

Quat Quat::Normalized() const { return FromGlm(glm::normalize(ToGlm(*this))); }

Quat Lerp(Quat a, Quat b, float t) {
    const glm::quat from = ToGlm(a), to = ToGlm(b);
    // q and -q are the same rotation; a negative dot product means the pair lies the long way
    // round, so one is flipped. NaN in t becomes 0.
    return FromGlm(
        glm::normalize(glm::lerp(from, glm::dot(from, to) < 0 ? -to : to, t > 0 ? Clamp01(t) : 0.f)));
}

Quat Slerp(Quat a, Quat b, float t) {
    return FromGlm(glm::slerp(ToGlm(a), ToGlm(b), Clamp01(t))).Normalized();
}

float Angle(Quat a, Quat b) {
    const Quat turn = a.Inverse() * b;
    // Without abs, a turn of 270 degrees, with w about -0.71, would come out as 270 instead of 90.
    return 2 * std::atan2(Vec3{turn.x, turn.y, turn.z}.Length(), std::abs(turn.w)) * kRadToDeg;
}

}  // namespace vantoro
