#pragma once

#include "engine/math/Quat.h"
#include "engine/math/Random.h"

/// Uniform, both ends included, from the shared generator.
namespace vantoro::RandomUtility {

inline Vec3 RandomVector3(Vec3 min, Vec3 max) {
    Random& random = Random::Shared();
    return {random.Range(min.x, max.x), random.Range(min.y, max.y), random.Range(min.z, max.z)};
}

/// Between two sets of Euler angles, in degrees.
inline Quat RandomQuaternion(Vec3 min = {}, Vec3 max = {360, 360, 360}) {
    return Quat::Euler(RandomVector3(min, max));
}

}  // namespace vantoro::RandomUtility
