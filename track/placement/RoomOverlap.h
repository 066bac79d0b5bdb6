#pragma once

#include <optional>

#include "track/placement/LevelControllerBounds.h"

namespace vantoro {

/// Tells whether placed rooms overlap, by their tiles' spheres. It reuses its lists from test to test.
class RoomOverlap {
public:
    explicit RoomOverlap(const TileTypeBounds& tileTypeBoundsDictionary);

    /// Against the newest `NumberOfPastRoomsToCheckIntersections` of `earlier`, which lists the oldest first.
    /// Tiles at the joint may touch the room that the candidate is attached to, but no other.
    bool CheckRoomIntersection(const LevelRoomAdded& candidate, std::span<const LevelRoomAdded> earlier,
                               int NumberOfPastRoomsToCheckIntersections, float TileSize);
    /// Every tile against every tile of every room.
    bool CheckLevelRoomAddedIntersectTiles(const LevelRoomAdded& candidate,
                                           std::span<const LevelRoomAdded> rooms);

private:
    using Joint = std::optional<BoundingSphere>;
    bool TilesOverlap(const LevelRoomAdded& candidate, const LevelRoomAdded& other, Joint exempt);
    void GatherSpheres(const LevelRoomAdded& room, Joint exempt, SphereList& spheres);

    const TileTypeBounds& tileTypeBoundsDictionary;
    SphereList tileSpheres, bSphereListTemp1, bSphereListTemp2;
};

}  // namespace vantoro
