#pragma once

#include <map>

#include "engine/assets/MeshData.h"
#include "tests/drive/driver/CrossSection.h"
#include "track/placement/LevelRoomAdded.h"

namespace vantoro {

/// What the driver knows of the standing track: its cross sections, in driving order.
class RoadSurvey {
public:
    /// Catches up with the rooms that are in the scene, and finds the vehicle among them.
    void Update(std::span<const LevelRoomAdded> rooms, Vec3 vehicle);

    std::vector<CrossSection> sections;
    int nearest = 0;  ///< The section at the vehicle.

private:
    void FollowOriginShift(std::span<const LevelRoomAdded> rooms);
    void Survey(const LevelRoomAdded& room);
    void Locate(Vec3 vehicle);
    const MeshData& ColliderOf(TrackTileType type);

    LevelRoomAdded newest{.RoomIndex = -1};  // As it lay when last seen.
    std::map<TrackTileType, MeshData> colliders;
};

}  // namespace vantoro
