#pragma once

#include <span>
#include <vector>

#include "engine/math/Vec.h"

namespace vantoro::Polygon {

/// Cuts a flat outline of three or more corners, convex or not, into triangles that are wound as it is.
/// Returns three places in `outline` for each.
std::vector<int> Triangulate(std::span<const Vec3> outline);

}  // namespace vantoro::Polygon
