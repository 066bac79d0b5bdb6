/*
 * Keeps points about two radii apart by refusing newcomers, so the earlier point wins.
 */
#include "track/placement/SpacedPoints.h"

#include <algorithm>

#include "engine/math/Random.h"

namespace vantoro::SpacedPoints {

void TryAdd(std::vector<Vec3>& points, Vec3 point, float radius) {
    const BoundingSphere around{point, radius};
    if (std::ranges::none_of(points, [&](Vec3 other) { return around.Intersects({other, radius}); }))
        points.push_back(point);
}

void Choose(std::span<const Vec3> candidates, int wanted, int draws, float radius,
            std::vector<Vec3>& chosen) {
    chosen.clear();
    if (candidates.empty()) return;
    // A refused candidate still uses up a draw, so a crowded set ends short of `wanted` instead of
    // looping on.
    for (int draw = 0; draw < draws && std::ssize(chosen) < wanted; ++draw)
        TryAdd(chosen, candidates[Random::Shared().Range(0, static_cast<int>(candidates.size()))], radius);
}

}  // namespace vantoro::SpacedPoints
