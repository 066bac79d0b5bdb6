#pragma once

#include <string>

#include "track/rooms/LevelRoom.h"
#include "track/rooms/shapes/Route.h"

namespace vantoro {

inline constexpr float kRoadWidth = 1;  ///< At every room's entry and exit, in tile units.
inline constexpr float kRoadThickness = 0.06f;
inline constexpr float kClearOfJoint = 1.5f;  ///< No scenery stands this near an entry or exit.

enum class TileRole {
    None,     ///< Empty: no mesh and no collider.
    Road,     ///< Its origin is halfway along it, and its axes are those of its entry.
    Solid,    ///< An obstacle or scenery. Its origin is the middle of its base; a ball's is its centre.
    Trigger,  ///< A boost arrow or a checkpoint gate. Its origin is on the road.
};

/// What a tile kind is like, in its own space and in tile units.
struct TileShape {
    TrackTileType type = TrackTileType::Empty;
    TileRole role = TileRole::None;
    /// A road's centre line from entry to exit; a split has two, side by side.
    std::vector<Route> lanes;
    /// A road's two ends, both facing the direction of travel.
    RoadFrame entry, exit;
    /// Around a solid; for a trigger, its volume.
    BoundingBox extent;
    SphereSet spheres;  ///< Never empty.
    /// What its template is drawn with.
    TrackTileMaterial material = TrackTileMaterial::DefaultAvoidFracture;

    static const TileShape& Of(TrackTileType type);

    /// The baked mesh that is drawn. Every kind but Empty has one.
    std::string MeshAsset() const { return "tiles/" + NameOf(type) + ".mesh"; }
    /// The baked mesh to collide with. Roads and solids have one.
    std::string ColliderAsset() const { return "tiles/" + NameOf(type) + ".collider.mesh"; }
};

}  // namespace vantoro
