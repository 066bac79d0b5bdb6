#pragma once

#include "engine/scene/Template.h"
#include "track/rooms/TrackTileType.h"

namespace vantoro {

class LevelControllerMaterials;

/// A tile one unit in size, from its kind's baked meshes. Not for Diamond.
Template TileTemplate(TrackTileType type, LevelControllerMaterials& materials);
/// One unit across. `triggerRadius` is in the same units.
Template DiamondTemplate(float triggerRadius);
Template DiamondExplosionTemplate();

}  // namespace vantoro
