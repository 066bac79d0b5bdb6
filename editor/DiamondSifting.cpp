/*
 * Samples the room's road lanes into closely set frames and keeps a diamond only if it hovers just
 * above one of them and a sphere swept from it both ways along the road meets no solid tile. The
 * markers are then replaced by new ones for the diamonds that are left, so a pointer to an old
 * marker must not be kept.
 */
#include "editor/DiamondSifting.h"

#include <algorithm>
#include <array>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "track/live/TrackTileTypeComponent.h"
#include "track/rooms/shapes/RoomRoute.h"
#include "track/rooms/shapes/TileShape.h"
#include "track/tool/LevelRoomManager.h"

namespace vantoro {
namespace {

// In tiles.
constexpr float kMostHeight = 0.15f, kFrameReach = 0.06f, kEdgeMargin = 0.12f;
constexpr float kRunUp = 1.2f, kVehicleRadius = 0.09f;

std::vector<RoadFrame> RoadFrames(const LevelRoom& room) {
    std::vector<RoadFrame> frames;
    for (const TrackTile& tile : room.tiles) {
        if (!IsRoad(tile)) continue;
        // Lanes are measured before the tile's scale, so the step shrinks as the scale grows: at
        // scale 2 it is 0.03, which is 0.06 in the room.
        for (const Route& lane : TileShape::Of(tile.tileType).lanes)
            for (float along = 0; along <= lane.Length(); along += kFrameReach / tile.scale.Largest())
                frames.push_back(InRoom(tile, lane.At(along)));
    }
    return frames;
}

// Works in the frame's own axes, so "above" follows the road's surface where it banks or turns
// over.
bool IsJustAbove(const RoadFrame& frame, Vec3 place) {
    const Vec3 offset = frame.rotation.Inverse() * (place - frame.position);
    return offset.y > 0 && offset.y < kMostHeight && std::abs(offset.z) < kFrameReach &&
           std::abs(offset.x) < frame.halfWidth - kEdgeMargin;
}

bool MeetsObstacle(const Ray& ray) {
    std::array<RaycastHit, 8> hits;
    const int count = Physics::SphereCastAll(ray, kVehicleRadius, kRunUp, hits);
    return std::any_of(hits.begin(), hits.begin() + count, [](const RaycastHit& hit) {
        const auto* tile = hit.collider->GetObject().Get<TrackTileTypeComponent>();
        return TileShape::Of(tile->trackTileType).role == TileRole::Solid;
    });
}

}  // namespace

void DestroyUnreachableDiamonds(LevelRoomManager& tool) {
    LevelRoom room = tool.GetAllChildrenTiles();
    const std::vector<RoadFrame> road = RoadFrames(room);
    std::erase_if(room.diamonds, [&](Vec3 place) {
        const auto below =
            std::ranges::find_if(road, [&](const RoadFrame& frame) { return IsJustAbove(frame, place); });
        return below == road.end() || MeetsObstacle({place, below->Forward()}) ||
               MeetsObstacle({place, -below->Forward()});
    });
    // The old markers go first, or the kept diamonds would stand there twice.
    tool.DestroyDiamondSpheres();
    tool.InstantiateDiamonSpheres(room.diamonds);
}

}  // namespace vantoro
