/*
 * Small value types for two, three and four floats, with the geometry built on them. The
 * arithmetic returns new values, and the compound operators are written in terms of the plain
 * ones. Vec2 and Vec3 compare with a tolerance while Vec4 compares exactly, so equality means
 * different things across the types. Functions that divide by a length treat a near-zero vector as
 * a case of its own and give zero.
 */
#pragma once

#include "engine/math/Scalar.h"

// Space is left-handed: x right, y up, z forward. Vectors are equal when closer than 1e-5.
namespace vantoro {

struct Vec2 {
    float x = 0, y = 0;

    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator+(Vec2 v) const { return {x + v.x, y + v.y}; }
    constexpr Vec2 operator-(Vec2 v) const { return {x - v.x, y - v.y}; }
    constexpr Vec2 operator*(Vec2 v) const { return {x * v.x, y * v.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2& operator+=(Vec2 v) { return *this = *this + v; }
    constexpr Vec2& operator-=(Vec2 v) { return *this = *this - v; }
    // Compares the squared distance, 1e-10 being 1e-5 squared. Such equality does not chain: a may
    // equal b and b equal c while a differs from c, so it cannot back a hash key.
    constexpr bool operator==(Vec2 v) const { return (*this - v).SqrLength() < 1e-10f; }
    // An axis other than 0 gives y; the index is not checked.
    constexpr float& operator[](int axis) { return axis == 0 ? x : y; }
    constexpr float operator[](int axis) const { return axis == 0 ? x : y; }
    constexpr float SqrLength() const { return x * x + y * y; }
    float Length() const { return std::sqrt(SqrLength()); }
    Vec2 Normalized() const { return Length() > 1e-5f ? *this / Length() : Vec2{}; }
};

struct Vec3 {
    float x = 0, y = 0, z = 0;

    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator+(Vec3 v) const { return {x + v.x, y + v.y, z + v.z}; }
    constexpr Vec3 operator-(Vec3 v) const { return {x - v.x, y - v.y, z - v.z}; }
    /// Axis by axis.
    constexpr Vec3 operator*(Vec3 v) const { return {x * v.x, y * v.y, z * v.z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vec3& operator+=(Vec3 v) { return *this = *this + v; }
    constexpr Vec3& operator-=(Vec3 v) { return *this = *this - v; }
    constexpr Vec3& operator*=(float s) { return *this = *this * s; }
    constexpr bool operator==(Vec3 v) const { return (*this - v).SqrLength() < 1e-10f; }
    // An axis other than 0 and 1 gives z, so a bad index goes unnoticed.
    constexpr float& operator[](int axis) { return axis == 0 ? x : axis == 1 ? y : z; }
    constexpr float operator[](int axis) const { return axis == 0 ? x : axis == 1 ? y : z; }
    constexpr float SqrLength() const { return x * x + y * y + z * z; }
    float Length() const { return std::sqrt(SqrLength()); }
    /// A near-zero vector gives zero.
    Vec3 Normalized() const {
        const float length = Length();
        return length > 1e-5f ? *this / length : Vec3{};
    }
    // Compares signed values, not magnitudes: (-3, 1, 0) gives 1.
    constexpr float Largest() const { return x > y ? (x > z ? x : z) : (y > z ? y : z); }
    bool IsFinite() const { return std::isfinite(x) && std::isfinite(y) && std::isfinite(z); }
};

struct Vec4 {
    float x = 0, y = 0, z = 0, w = 0;

    constexpr Vec4 operator+(Vec4 v) const { return {x + v.x, y + v.y, z + v.z, w + v.w}; }
    constexpr Vec4 operator-(Vec4 v) const { return {x - v.x, y - v.y, z - v.z, w - v.w}; }
    constexpr Vec4 operator*(float s) const { return {x * s, y * s, z * s, w * s}; }
    // Exact, member by member, without the tolerance of Vec2 and Vec3.
    constexpr bool operator==(const Vec4&) const = default;
    constexpr Vec3 Xyz() const { return {x, y, z}; }
};

inline constexpr Vec3 kRight{1, 0, 0}, kUp{0, 1, 0}, kForward{0, 0, 1}, kOne{1, 1, 1};

constexpr Vec4 WithW(Vec3 v, float w) { return {v.x, v.y, v.z, w}; }
constexpr Vec2 operator*(float s, Vec2 v) { return v * s; }
constexpr Vec3 operator*(float s, Vec3 v) { return v * s; }
constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
constexpr float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
// The order of arguments sets the sign: Cross(kRight, kUp) is kForward, and swapping them gives
// its opposite.
constexpr Vec3 Cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
constexpr Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * Clamp01(t); }
constexpr Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * Clamp01(t); }
constexpr Vec4 Lerp(Vec4 a, Vec4 b, float t) { return a + (b - a) * Clamp01(t); }
constexpr Vec3 Min(Vec3 a, Vec3 b) {
    return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.z < b.z ? a.z : b.z};
}
// Negating turns the smallest into the largest: for 2 and 5, Min(-2, -5) is -5, which negates to
// 5.
constexpr Vec3 Max(Vec3 a, Vec3 b) { return -Min(-a, -b); }
inline float Distance(Vec3 a, Vec3 b) { return (a - b).Length(); }

/// The part of v along `axis`, which need not be of unit length.
constexpr Vec3 Project(Vec3 v, Vec3 axis) {
    // Dividing by the squared length cancels the axis's own length: (3, 4, 0) along (2, 0, 0) is 6
    // / 4 times the axis, or (3, 0, 0). A near-zero axis would divide by nothing, so it gives
    // zero.
    return axis.SqrLength() < 1e-20f ? Vec3{} : axis * (Dot(v, axis) / axis.SqrLength());
}
// A near-zero normal leaves v as it is, since its projection is zero.
constexpr Vec3 ProjectOnPlane(Vec3 v, Vec3 normal) { return v - Project(v, normal); }
/// Degrees, 0 to 180.
inline float Angle(Vec3 a, Vec3 b) { return std::atan2(Cross(a, b).Length(), Dot(a, b)) * kRadToDeg; }
// Positive when the cross product points to the same side as `axis`: kForward to kRight about kUp
// is +90. Opposite vectors have no cross product, and Sign(0) is +1, so they give +180.
inline float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    return Angle(from, to) * Sign(Dot(axis, Cross(from, to)));
}

}  // namespace vantoro
