#pragma once

#include "engine/math/Quat.h"

namespace vantoro {

/// Column-major, as GL takes it; multiplies column vectors. Starts as the identity.
struct Mat4 {
    Vec4 columns[4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

    /// Scales, then rotates, then translates.
    static Mat4 TRS(Vec3 translation, Quat rotation, Vec3 scale);
    static Mat4 Translation(Vec3 offset) { return TRS(offset, {}, kOne); }
    /// Projections take a view space that looks along +z to GL's clip space (depth -1 to 1).
    static Mat4 Perspective(float verticalDegrees, float aspect, float near, float far);
    static Mat4 Orthographic(float left, float right, float bottom, float top, float near, float far);

    constexpr Vec4 operator*(Vec4 v) const {
        return columns[0] * v.x + columns[1] * v.y + columns[2] * v.z + columns[3] * v.w;
    }
    constexpr Mat4 operator*(const Mat4& m) const {
        return {{*this * m.columns[0], *this * m.columns[1], *this * m.columns[2], *this * m.columns[3]}};
    }
    /// Affine: no division by w.
    constexpr Vec3 Point(Vec3 p) const { return (*this * WithW(p, 1)).Xyz(); }
    constexpr Vec3 Vector(Vec3 v) const { return (*this * WithW(v, 0)).Xyz(); }

    Mat4 Inverse() const;
    constexpr Vec3 Position() const { return columns[3].Xyz(); }
    Quat Rotation() const;
    Vec3 Scale() const;
    const float* Floats() const { return &columns[0].x; }
};

}  // namespace vantoro
