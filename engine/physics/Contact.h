#pragma once

#include "engine/math/Vec.h"

namespace vantoro {

class Collider;

/// One physics step of a touch between two colliders, as the receiver of the event feels it.
struct Contact {
    Collider* other = nullptr;  ///< Null when a contact ends because the other was destroyed.
    Vec3 point;                 ///< The deepest point of the touch.
    Vec3 normal;                ///< From the other collider towards the receiver.
    Vec3 impulse;               ///< The step's total on the receiver: a landing points up.
};

}  // namespace vantoro
