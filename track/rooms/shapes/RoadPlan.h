#pragma once

#include <span>

#include "track/rooms/TrackTileType.h"
#include "track/rooms/shapes/Route.h"

namespace vantoro {

/// How one measure of a road changes from its entry (t = 0) to its exit (t = 1).
struct Change {
    float amount = 0;
    float (*share)(float t) = nullptr;

    float At(float t) const { return share ? amount * share(t) : 0; }
};

/// The recipe of a road kind, in tile units and degrees.
struct RoadPlan {
    TrackTileType type;
    float length;   ///< Before `rise` and `shift` bend it.
    Change turn;    ///< To the right.
    Change pitch;   ///< Nose up.
    Change rise;    ///< Straight up.
    Change shift;   ///< To the right of the entry.
    Change roll;    ///< Right edge down.
    Change narrow;  ///< Width lost.

    /// Starts at the origin, heading along +z.
    Route CentreLine() const;

    static std::span<const RoadPlan> All();
    /// The right-hand lane of the split; the other is its mirror image.
    static Route SplitLane();
};

}  // namespace vantoro
