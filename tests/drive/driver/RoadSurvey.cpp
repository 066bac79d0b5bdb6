/*
 * Turns the rooms in the scene into a list of cross sections, kept in order of room index, and
 * finds the one closest to the vehicle. Update drops the sections of departed rooms, moves the
 * rest along with the scene, surveys rooms newer than the last one seen, and then looks for the
 * vehicle. `newest` links these steps: it must keep its old position and index until the shift is
 * applied and the new rooms are picked out.
 */
#include "tests/drive/driver/RoadSurvey.h"

#include <algorithm>

#include "track/rooms/shapes/RoomRoute.h"
#include "track/rooms/shapes/TileShape.h"

namespace vantoro {
namespace {

// A room is surveyed once, so a tile in motion would be frozen where it stood at that moment. Such
// tiles are left out.
bool StandsInTheWay(const TrackTile& tile) {
    const TileRole role = TileShape::Of(tile.tileType).role;
    return (role == TileRole::Road || role == TileRole::Solid) && !tile.collidersAlwaysDisabled &&
           !tile.tileRotateSelf.IsApplyingTransformation() &&
           !tile.tileRotateAroundPivot.IsApplyingTransformation();
}

}  // namespace

void RoadSurvey::Update(std::span<const LevelRoomAdded> rooms, Vec3 vehicle) {
    if (rooms.empty()) return sections.clear();
    const auto kept = std::ranges::lower_bound(sections, rooms.front().RoomIndex, {}, &CrossSection::room);
    // `nearest` is an index and must move with the erased front: with 12 sections gone, 30 becomes
    // 18, and anything below 12 becomes 0.
    nearest = std::max(0, nearest - static_cast<int>(kept - sections.begin()));
    sections.erase(sections.begin(), kept);

    FollowOriginShift(rooms);
    for (const LevelRoomAdded& room : rooms)
        if (room.RoomIndex > newest.RoomIndex) Survey(room);
    // Stored even when no room was new, because the next shift is measured from this position.
    newest = rooms.back();
    Locate(vehicle);
}

void RoadSurvey::FollowOriginShift(std::span<const LevelRoomAdded> rooms) {
    const auto same = std::ranges::find(rooms, newest.RoomIndex, &LevelRoomAdded::RoomIndex);
    if (same == rooms.end() || same->roomPosition == newest.roomPosition) return;
    for (CrossSection& section : sections) section.center += same->roomPosition - newest.roomPosition;
}

void RoadSurvey::Survey(const LevelRoomAdded& room) {
    const Route route =
        room.invertSymmetrical ? RouteOf(*room.levelRoom).Reversed() : RouteOf(*room.levelRoom);
    const std::size_t first = sections.size();
    // Distance runs in the room's own units. At a scale of 2, steps of half kSpacing come out
    // kSpacing apart in the scene.
    for (float distance = 0; distance < route.Length();
         distance += CrossSection::kSpacing / room.roomScale.Largest()) {
        const RoadFrame frame = route.At(distance);
        const Quat rotation = room.roomRotation * frame.rotation;
        sections.push_back({room.TransformMatrix.Point(frame.position), rotation * kRight, rotation * kUp,
                            rotation * kForward, room.RoomIndex});
    }

    PlacedMesh mesh;
    for (const TrackTile& tile : room.levelRoom->tiles) {
        if (!StandsInTheWay(tile)) continue;
        mesh.Place(ColliderOf(tile.tileType), room.TransformMatrix * MatrixOf(tile));
        const bool road = TileShape::Of(tile.tileType).role == TileRole::Road;
        // Only this room's sections are tried. Those before `first` were finished when their own
        // rooms were surveyed.
        for (CrossSection& section : std::span(sections).subspan(first)) {
            if (road) section.FindGround(mesh);
            section.FindObstacles(mesh, section.obstacles);
        }
    }
}

void RoadSurvey::Locate(Vec3 vehicle) {
    // The range is clamped to the list, and `to` is exclusive: from 30, the close search covers
    // sections 25 to 44.
    const auto search = [&](int from, int to) {
        const auto begin = sections.begin() + std::max(from, 0),
                   end = sections.begin() + std::min<int>(to, sections.size());
        const auto found = std::ranges::min_element(begin, end, {}, [&](const CrossSection& section) {
            return (section.center - vehicle).SqrLength();
        });
        nearest = static_cast<int>(found - sections.begin());
    };
    // Close by first, so that a road passing overhead is not mistaken for this one.
    search(nearest - 5, nearest + 15);
    if (Distance(sections[nearest].center, vehicle) > 45) search(0, static_cast<int>(sections.size()));
}

const MeshData& RoadSurvey::ColliderOf(TrackTileType type) {
    if (!colliders.contains(type)) colliders[type] = MeshData::Load(TileShape::Of(type).ColliderAsset());
    return colliders[type];
}

}  // namespace vantoro
