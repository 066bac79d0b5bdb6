#pragma once

#include <initializer_list>
#include <span>
#include <vector>

#include "engine/math/Vec.h"

namespace vantoro {

struct CurveKey {
    float time = 0, value = 0;
    float inTangent = 0, outTangent = 0;  ///< Value per unit of time. An infinite one makes a step.
};

/// Cubic Hermite. Holds its end values; without keys it is 0.
struct Curve {
    std::vector<CurveKey> keys;  ///< In order of time.

    static Curve Constant(float value) { return {{{0, value}}}; }
    /// Straight lines between (time, value) points.
    static Curve Linear(std::span<const Vec2> points);
    static Curve Linear(std::initializer_list<Vec2> points) {
        return Linear({points.begin(), points.size()});
    }
    /// Smooth through the points, never overshooting them.
    static Curve Smooth(std::span<const Vec2> points);
    static Curve Smooth(std::initializer_list<Vec2> points) {
        return Smooth({points.begin(), points.size()});
    }

    float Evaluate(float time) const;
};

}  // namespace vantoro
