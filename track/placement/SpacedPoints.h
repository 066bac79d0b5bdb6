#pragma once

#include <span>
#include <vector>

#include "engine/math/Bounds.h"

/// Sets of points that keep their distance: spheres of `radius` around any two do not touch.
namespace vantoro::SpacedPoints {

/// Adds the point unless it is too near one that is there already.
void TryAdd(std::vector<Vec3>& points, Vec3 point, float radius);
/// Refills `chosen` with up to `wanted` of the candidates, in at most `draws` draws from the shared
/// generator.
void Choose(std::span<const Vec3> candidates, int wanted, int draws, float radius, std::vector<Vec3>& chosen);

}  // namespace vantoro::SpacedPoints
