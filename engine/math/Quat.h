#pragma once

#include "engine/math/Vec.h"

namespace vantoro {

/// A rotation. Angles are degrees; Euler angles apply about z, then x, then y.
struct Quat {
    float x = 0, y = 0, z = 0, w = 1;

    static Quat Euler(Vec3 degrees);
    static Quat AngleAxis(float degrees, Vec3 axis);
    /// Turns +z to `forward`, and +y as near to `up` as it can. A zero `forward` gives no rotation.
    static Quat LookRotation(Vec3 forward, Vec3 up = kUp);
    static Quat FromTo(Vec3 from, Vec3 to);

    /// Each angle in [0, 360).
    Vec3 EulerAngles() const;
    /// The angle is in 0..360.
    void ToAngleAxis(float& degrees, Vec3& axis) const;
    Quat Normalized() const;
    constexpr Quat Inverse() const { return {-x, -y, -z, w}; }

    /// `q` first, then this.
    constexpr Quat operator*(Quat q) const {
        return {w * q.x + x * q.w + y * q.z - z * q.y, w * q.y + y * q.w + z * q.x - x * q.z,
                w * q.z + z * q.w + x * q.y - y * q.x, w * q.w - x * q.x - y * q.y - z * q.z};
    }
    constexpr Vec3 operator*(Vec3 v) const {
        const Vec3 axis{x, y, z}, twice = Cross(axis, v) * 2;
        return v + twice * w + Cross(axis, twice);
    }
    constexpr bool operator==(const Quat&) const = default;
};

/// Normalised linear blend along the shorter way; t is clamped.
Quat Lerp(Quat a, Quat b, float t);
/// Blend at an even angular rate; t is clamped.
Quat Slerp(Quat a, Quat b, float t);
/// Degrees, 0 to 180.
float Angle(Quat a, Quat b);

}  // namespace vantoro
