#pragma once

#include <cmath>

namespace vantoro {

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegToRad = 0.017453292f;
inline constexpr float kRadToDeg = 57.29578f;

template <class T>
constexpr T Clamp(T value, T low, T high) {
    return value < low ? low : value > high ? high : value;
}
constexpr float Clamp01(float value) { return Clamp(value, 0.f, 1.f); }

/// t is clamped to 0..1.
constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
/// Where value lies between a and b, clamped to 0..1; 0 when they are equal.
constexpr float InverseLerp(float a, float b, float value) {
    return a == b ? 0 : Clamp01((value - a) / (b - a));
}
/// Eases from a to b as t goes from 0 to 1.
constexpr float SmoothStep(float a, float b, float t) {
    t = Clamp01(t);
    return a + (b - a) * t * t * (3 - 2 * t);
}
/// The sign of 0 is +1.
constexpr float Sign(float value) { return value < 0 ? -1.f : 1.f; }
constexpr float MoveTowards(float from, float to, float maxStep) {
    return from + Clamp(to - from, -maxStep, maxStep);
}

/// Halves go to the even neighbour. Saturates at the ends of int; NaN gives 0.
int RoundToInt(float value);
/// Wraps into [0, length).
float Repeat(float value, float length);
/// The shortest signed turn between two angles, in degrees.
float DeltaAngle(float from, float to);
bool Approximately(float a, float b);
/// A critically damped approach that takes about smoothTime seconds. The caller keeps `velocity`.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);

}  // namespace vantoro
