#pragma once

#include <vector>

#include "engine/math/Quat.h"

namespace vantoro {

/// A point on the middle of the road's surface. Lengths are in tile units.
struct RoadFrame {
    Vec3 position;
    Quat rotation;  ///< Forward is along the road, up is off its surface.
    float halfWidth = 0.5f;
    float distance = 0;  ///< From the start of the route.
    bool onRoad = true;  ///< False where the way from the frame before leads through the air.

    Vec3 Forward() const { return rotation * kForward; }
    Vec3 Up() const { return rotation * kUp; }
    /// A point given to the right of the frame, above it and ahead of it.
    Vec3 Point(Vec3 offset) const { return position + rotation * offset; }
    /// Facing the other way.
    RoadFrame Turned() const;
};

/// A road's centre line in driving order, in frames at most a tenth of a tile apart except over a gap.
struct Route {
    std::vector<RoadFrame> frames;

    float Length() const { return frames.empty() ? 0 : frames.back().distance; }
    /// Blends the two nearest frames; beyond either end it runs straight on.
    RoadFrame At(float distance) const;
    /// The same road driven from its end.
    Route Reversed() const;
    /// Adds a frame and sets its distance.
    void Append(RoadFrame frame);
    /// Continues with `next`, over a gap if that starts somewhere else.
    void Append(const Route& next);
};

}  // namespace vantoro
