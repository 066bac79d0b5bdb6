#pragma once

#include "engine/math/Quat.h"

namespace vantoro {

/// One remembered moment of the run, to which a revive can return.
struct PosRotVelocity {
    Vec3 pos;
    Quat rot;
    Vec3 velocity, angularVelocity;
    float distanceTravelled = 0;  ///< Displayed metres.
    float time = 0;               ///< The race timer's seconds.
    int nextCheckpoint = 0;
};

}  // namespace vantoro
