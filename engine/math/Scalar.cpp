/*
 * Rounds, wraps, compares and eases single floats, with fallbacks where plain float arithmetic
 * would leave the intended range.
 */
#include "engine/math/Scalar.h"

#include <algorithm>
#include <climits>

namespace vantoro {

int RoundToInt(float value) {
    if (std::isnan(value)) return 0;
    // Clamps as double because float cannot hold INT_MAX exactly, and casting a value beyond int
    // is undefined.
    return static_cast<int>(Clamp<double>(std::nearbyint(value), INT_MIN, INT_MAX));
}

float Repeat(float value, float length) {
    const float wrapped = value - std::floor(value / length) * length;
    // Rounding can land on length itself: -1e-9 wrapped by 360 comes out as 360, which becomes 0
    // here.
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float DeltaAngle(float from, float to) {
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

bool Approximately(float a, float b) { return std::abs(a - b) <= 1e-6f * std::max(std::abs(a), std::abs(b)); }

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    // The exact motion of a critically damped spring, so the frame rate does not matter.
    const float rate = 2 / std::max(smoothTime, 1e-4f), decay = std::exp(-rate * deltaTime);
    const float gap = current - target, drift = (velocity + rate * gap) * deltaTime;
    const float gapAfter = (gap + drift) * decay;
    // Passing the target flips the sign of the gap; the motion then ends at rest on the target.
    const bool overshot = gap * gapAfter < 0;
    velocity = overshot ? 0 : (velocity - rate * drift) * decay;
    return overshot ? target : target + gapAfter;
}

}  // namespace vantoro
