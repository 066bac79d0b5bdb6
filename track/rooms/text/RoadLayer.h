#pragma once

#include "engine/assets/Data.h"
#include "track/rooms/shapes/TileShape.h"

namespace vantoro {

/// Lays the pieces of a room's "road" end to end, from the origin along +z.
class RoadLayer {
public:
    explicit RoadLayer(std::vector<TrackTile>& tiles) : tiles(tiles) {}

    void Lay(const Data& piece);
    /// The middle of what has been laid; at a split it runs over the island.
    const Route& CentreLine() const { return centreLine; }
    std::vector<RoomConnectPoint> ConnectPoints() const;

private:
    void LayStraight(const Data& piece);
    void LayTiles(const Data& piece);
    void LayGap(const Data& piece);
    void Attach(const Data& piece, const TileShape& shape, bool reversed, float stretch);
    void ExtendCentreLine(const TrackTile& tile, bool reversed);

    std::vector<TrackTile>& tiles;
    RoadFrame end;
    Route centreLine{{RoadFrame{}}};
};

}  // namespace vantoro
