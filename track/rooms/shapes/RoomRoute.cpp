/*
 * Strings a room's road tiles together into one line to drive. Each road tile gives two
 * candidates, one per direction, with their ends carried into room space. From the entry on, the
 * search takes the nearest candidate that leads on, appends its lane and moves to its exit, until
 * it reaches the room's exit or nothing leads on.
 */
#include "track/rooms/shapes/RoomRoute.h"

#include <algorithm>

#include "track/rooms/shapes/TileShape.h"

namespace vantoro {
namespace {

constexpr float kLongestJump = 4;
constexpr float kMostOverlap = 0.3f;  // Tiles placed by hand may start a little before the last one ends.
constexpr float kSharpestKink = 50;   // Degrees.

/// A road tile, to be driven one of its two ways.
struct Stretch {
    const TrackTile* tile;
    bool reversed;
    RoadFrame entry, exit;
};

std::vector<Stretch> StretchesOf(const LevelRoom& room) {
    std::vector<Stretch> stretches;
    for (const TrackTile& tile : room.tiles) {
        if (!IsRoad(tile)) continue;
        const TileShape& shape = TileShape::Of(tile.tileType);
        const RoadFrame entry = InRoom(tile, shape.entry), exit = InRoom(tile, shape.exit);
        stretches.push_back({&tile, false, entry, exit});
        // Driven backwards, the tile is entered at its exit, so the ends swap and both turn to
        // face the new direction of travel.
        stretches.push_back({&tile, true, exit.Turned(), entry.Turned()});
    }
    return stretches;
}

bool LeadsOn(const RoadFrame& from, const RoadFrame& to) {
    const Vec3 step = to.position - from.position;
    return step.Length() <= kLongestJump && Dot(step, from.Forward()) > -kMostOverlap &&
           Angle(from.Forward(), to.Forward()) < kSharpestKink && Angle(from.Up(), to.Up()) < kSharpestKink;
}

const Stretch* NextAfter(const RoadFrame& here, const std::vector<Stretch>& stretches) {
    const auto away = [&](const Stretch& s) { return Distance(here.position, s.entry.position); };
    const Stretch* nearest = nullptr;
    for (const Stretch& stretch : stretches)
        if ((!nearest || away(stretch) < away(*nearest)) && LeadsOn(here, stretch.entry)) nearest = &stretch;
    return nearest;
}

Route LaneOf(const Stretch& stretch) {
    const std::vector<Route>& lanes = TileShape::Of(stretch.tile->tileType).lanes;
    Route lane;
    // The last lane of a split is on the driver's right once it is reversed. With a single lane,
    // front and back are the same.
    for (const RoadFrame& frame : (stretch.reversed ? lanes.back().Reversed() : lanes.front()).frames)
        lane.Append(InRoom(*stretch.tile, frame));
    return lane;
}

}  // namespace

Mat4 MatrixOf(const TrackTile& tile) {
    return Mat4::TRS(tile.position, Quat::Euler(tile.rotation), tile.scale);
}

bool IsRoad(const TrackTile& tile) {
    return TileShape::Of(tile.tileType).role == TileRole::Road && !tile.collidersAlwaysDisabled &&
           !IsDecorative(tile.tileMaterial) && !tile.tileRotateSelf.IsApplyingTransformation() &&
           !tile.tileRotateAroundPivot.IsApplyingTransformation();
}

RoadFrame InRoom(const TrackTile& tile, const RoadFrame& frame) {
    const Quat turn = Quat::Euler(tile.rotation);
    RoadFrame carried = frame;
    carried.position = tile.position + turn * (frame.position * tile.scale);
    carried.rotation = turn * frame.rotation;
    // Only the scale along the frame's own right axis changes the width: a scale of (2, 1, 3)
    // doubles it for a frame facing +z and triples it for one facing +x.
    carried.halfWidth *= (frame.rotation * kRight * tile.scale).Length();
    return carried;
}

Route RouteOf(const LevelRoom& room) {
    Route route;
    if (room.connectPoints.size() < 2) return route;
    const RoomConnectPoint &entry = room.connectPoints[0], &exit = room.connectPoints[1];
    // Connect points face out of the room, so the entry is turned to look inwards.
    RoadFrame here = RoadFrame{entry.position, Quat::Euler(entry.rotation)}.Turned();

    std::vector<Stretch> ahead = StretchesOf(room);
    while (const Stretch* next = NextAfter(here, ahead)) {
        route.Append(LaneOf(*next));
        here = next->exit;
        if (Distance(here.position, exit.position) < kMostOverlap) break;
        // Dropping both directions of the used tile keeps the route from doubling back and makes
        // the loop end. `next` points into this list, so `here` is copied before it.
        std::erase_if(ahead, [used = next->tile](const Stretch& stretch) { return stretch.tile == used; });
    }
    return route;
}

}  // namespace vantoro
