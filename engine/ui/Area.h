#pragma once

#include "engine/math/Vec.h"

namespace vantoro {

/// An upright rectangle, from its bottom left corner to its top right.
struct Area {
    Vec2 min, max;

    constexpr Vec2 Size() const { return max - min; }
    constexpr Vec2 Centre() const { return (min + max) / 2; }
    constexpr bool Empty() const { return max.x <= min.x || max.y <= min.y; }
    constexpr bool Contains(Vec2 p) const {
        return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y;
    }
    constexpr Area Grown(float by) const { return {min - Vec2{by, by}, max + Vec2{by, by}}; }
    constexpr Area Scaled(float by) const { return {min * by, max * by}; }
    /// The part that also lies in `other`; Empty when there is none.
    constexpr Area Within(const Area& other) const {
        return {{min.x > other.min.x ? min.x : other.min.x, min.y > other.min.y ? min.y : other.min.y},
                {max.x < other.max.x ? max.x : other.max.x, max.y < other.max.y ? max.y : other.max.y}};
    }
};

/// Points of a rectangle as shares of its size, for anchors, pivots and alignment.
namespace Anchor {
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f}, kCentre{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
}  // namespace Anchor

}  // namespace vantoro
