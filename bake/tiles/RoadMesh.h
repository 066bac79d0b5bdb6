#pragma once

#include "engine/assets/MeshData.h"
#include "track/rooms/shapes/TileShape.h"

namespace vantoro {

/// A slab with a low bright rail along each edge, broken into shards.
MeshData RoadMesh(const TileShape& shape);
/// The same slab whole, without rails, and more finely curved. It has no ends for a vehicle to catch on.
MeshData RoadCollider(const TileShape& shape);

}  // namespace vantoro
