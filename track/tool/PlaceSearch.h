#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/math/Bounds.h"

namespace vantoro {

class TrackTileTypeComponent;

/// A grid of parallel rays over each of a tile's spheres. Lengths are in tile units.
struct RayGrid {
    float cellSize = 0.25f;
    float footprint = 0.05f;  ///< How far from each ray its four companions run.
    float raycastHeightOffset = 10, raycastDistance = 50;
    float offsetFromSurface = 0.1f;  ///< Of the places found.
    bool topSide = false, leftSide = false, rightSide = false, forwardSide = false, backSide = false;
};

/// Finds places on tiles whose colliders are live. A cell size of 0 or less throws std::invalid_argument.
namespace PlaceSearch {

using Tiles = std::span<TrackTileTypeComponent* const>;
/// Called after each tile with the share done, 0 to 1.
using Progress = std::function<void(float)>;

struct Found {
    std::vector<Vec3> places;
    int iterCount = 0;
};

/// Where the whole footprint lies on the tile, and a sphere of radius `clearance` above it is free.
Found Surfaces(Tiles tiles, const RayGrid& grid, float clearance, const Progress& progress);
/// Where part of the footprint hangs over nothing. The places lie more than `spacing` apart.
Found Edges(Tiles tiles, const RayGrid& grid, float clearance, float spacing, const Progress& progress);

}  // namespace PlaceSearch
}  // namespace vantoro
