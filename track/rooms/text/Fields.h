#pragma once

#include <initializer_list>

#include "engine/assets/Data.h"
#include "track/rooms/LevelRoom.h"

/// What the parts of a room's text have in common. Each refuses bad data, naming the file and the field.
namespace vantoro::Fields {

inline constexpr std::size_t kMostTiles = 20000;
inline constexpr float kFarthest = 1000;  ///< No measure along or beside the road is larger.

/// A misspelt field would otherwise be ignored.
void AllowOnly(const Data& object, std::initializer_list<std::string_view> keys);
float Between(const Data& number, float low, float high);
/// For a field that may be left out.
float Between(const Data& object, std::string_view key, float low, float high, float fallback);
/// The items of a list that may be left out.
std::vector<Data> ListOrNone(const Data& object, std::string_view key);

TrackTileType TypeOf(const Data& name);
TrackTileMaterial MaterialOf(const Data& name);
/// In the kind's own material.
TrackTile TileOf(TrackTileType type);
/// Scenery loses its colliders.
void Paint(TrackTile& tile, TrackTileMaterial material);
/// A tile with coordinates.
TrackTile PlainTile(const Data& tile);

}  // namespace vantoro::Fields
