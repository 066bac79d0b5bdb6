#pragma once

#include "engine/math/Vec.h"

namespace vantoro {

class Collider;

/// Where a ray or a swept sphere first meets a collider, in world space. Use it within the frame.
struct RaycastHit {
    Collider* collider = nullptr;
    Vec3 point, normal;
    float distance = 0;  ///< How far the ray, or the sphere's centre, travelled.
};

}  // namespace vantoro
