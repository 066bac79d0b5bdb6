#pragma once

#include <optional>

#include "engine/assets/Data.h"
#include "track/rooms/LevelRoom.h"
#include "track/rooms/shapes/Route.h"

namespace vantoro {

/// Carries out a room's "with" lists: puts single tiles, or props from assets/props.json, along its road.
class PropPlacer {
public:
    PropPlacer(const Route& road, std::vector<TrackTile>& tiles) : road(road), tiles(tiles) {}

    /// The placement's distances count from `start`, and it repeats up to `end` unless it gives a count.
    void Place(const Data& placement, float start, float end);

private:
    /// In the prop's own space.
    std::vector<TrackTile> PartsOf(const Data& placement);

    const Route& road;
    std::vector<TrackTile>& tiles;
    std::optional<Data> props;
};

}  // namespace vantoro
