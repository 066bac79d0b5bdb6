/*
 * Judges one room or level against a table of rules and collects a line for each rule it breaks.
 * The route along the road is traced once, into a Subject that the rules share. Whether that route
 * joins the two connect points is settled first, because the later rules read its first and last
 * frames unasked. Then come the rules for both sorts, and then those for rooms or for levels. A
 * rule stops at its first problem, so fixing one tile can bring up another under the same rule.
 * The room must have an entry and an exit.
 */
#include "track/rooms/RoomRules.h"

#include <fmt/core.h>

#include <algorithm>
#include <optional>

#include "engine/assets/Data.h"
#include "track/rooms/shapes/RoomRoute.h"
#include "track/rooms/shapes/TileShape.h"

namespace vantoro::RoomRules {
namespace {

// In tiles, of 20 units each. Two of the shortest rooms take 6 s at the top speed of 3 tiles a second,
// so a revive always finds road; the longest tile takes 4 s at 2.8.
constexpr float kShortestRoom = 9, kLongestRoom = 15;
// Limits for the radius from SphereOf, which includes its half tile of margin.
constexpr float kSmallestRadius = 2.5f, kLargestRadius = 9;
// That makes 56.25 to 168.75 tiles.
constexpr float kShortestLevel = 25 * 45 / 20.f, kLongestLevel = 75 * 45 / 20.f;  // 25 to 75 s at 45 units/s.
// Compared with the scaled lane: one of 11 tiles passes at scale 1, but at 1.05 it makes 11.55 and
// fails.
constexpr float kLongestWithoutNewTile = 11.5f;
constexpr float kVehicleRadius = 0.05f;
constexpr float kThinnestCheckpoint = 0.1f;
constexpr float kHeadroom = 0.5f;
// Absorbs rounding where lengths and positions are compared.
constexpr float kSlack = 0.01f;

using Problem = std::optional<std::string>;

// Holds the room by reference, so the room must outlive it. The room must also stay declared
// before the route, whose initialiser reads it.
struct Subject {
    const LevelRoom& room;
    Route route = RouteOf(room);

    // The index comes from the tile's address, so the argument must be an element of room.tiles
    // and not a copy.
    std::string Tile(const TrackTile& tile) const {
        return fmt::format("tile {} ({})", &tile - room.tiles.data(), NameOf(tile.tileType));
    }
    // In the order of the tile list, which CheckpointsAreSound takes as the driving order.
    std::vector<const TrackTile*> Checkpoints() const {
        std::vector<const TrackTile*> found;
        for (const TrackTile& tile : room.tiles)
            if (tile.tileType == TrackTileType::CheckpointTrigger) found.push_back(&tile);
        return found;
    }
};

/// From the box around a solid or a trigger; 0 inside it.
float DistanceFrom(const TrackTile& tile, Vec3 point) {
    // The point is brought into the tile's axes without undoing the scale; the box is scaled
    // instead, so the result stays in tiles. With a box from -0.5 to 0.5 and a scale of 2, a point
    // at 1.3 is clamped to 1 and lies 0.3 away. A negative scale would swap the box's limits.
    const BoundingBox& box = TileShape::Of(tile.tileType).extent;
    const Vec3 local = Quat::Euler(tile.rotation).Inverse() * (point - tile.position);
    return Distance(local, Max(box.min * tile.scale, Min(local, box.max * tile.scale)));
}

/// The sphere that the game computes.
BoundingSphere SphereOf(const LevelRoom& room) {
    std::vector<Vec3> origins;
    for (const TrackTile& tile : room.tiles) origins.push_back(tile.position);
    BoundingSphere sphere = BoundingSphere::FromPoints(origins);
    // Only tile origins went in, not their extents, so half a tile is added around them.
    sphere.radius += 0.5f;
    return sphere;
}

/// Around everywhere that a moving tile can get to.
std::optional<BoundingSphere> SweepOf(const TrackTile& tile) {
    // A tile that turns on the spot stays within its farthest reach from its origin. One that
    // circles carries that reach around the pivot: a reach of 1.2 and a pivot 2 away give a radius
    // of 3.2. The whole circle counts even if the tile only swings through part of it.
    const bool circles = tile.tileRotateAroundPivot.IsApplyingTransformation();
    if (!circles && !tile.tileRotateSelf.IsApplyingTransformation()) return std::nullopt;
    const Vec3 pivot = circles ? tile.tileRotateAroundPivot.PivotPoint : Vec3{};
    BoundingSphere sweep{tile.position + Quat::Euler(tile.rotation) * pivot};
    const TileShape& shape = TileShape::Of(tile.tileType);
    // The largest scale axis stretches the sphere's radius, so the reach is never too small for an
    // uneven scale.
    for (Vec4 sphere : shape.spheres)
        sweep.radius =
            std::max(sweep.radius, (sphere.Xyz() * tile.scale).Length() + sphere.w * tile.scale.Largest());
    sweep.radius += pivot.Length();
    return sweep;
}

// A quarter of the road's width is allowed because the lanes of a split start and end that far
// from its middle. Rooms get the strict test in EndsAreLevelAndStandard. The check for an empty
// route must come before front().
Problem RoadJoinsTheEnds(const Subject& s) {
    const auto& ends = s.room.connectPoints;
    if (s.route.frames.empty() ||
        Distance(s.route.frames.front().position, ends[0].position) > kRoadWidth / 4 + kSlack)
        return "no road starts at the entry";
    if (Distance(s.route.frames.back().position, ends[1].position) > kRoadWidth / 4 + kSlack)
        return fmt::format("the road breaks off after {:.1f} tiles, short of the exit", s.route.Length());
    return {};
}

// Negating makes the smallest axis the largest: a scale of (1, 0, 2) becomes (-1, 0, -2), whose
// largest is 0, so it fails.
Problem ScalesArePositive(const Subject& s) {
    for (const TrackTile& tile : s.room.tiles)
        if ((-tile.scale).Largest() >= 0) return s.Tile(tile) + " is flat or inside out";
    return {};
}

// The entry's frame is turned round first, since its connect point faces out of the room, against
// the driving direction.
Problem EndsAreLevelAndStandard(const Subject& s) {
    for (const auto& [name, end, point] :
         {std::tuple{"entry", s.route.frames.front().Turned(), s.room.connectPoints[0]},
          {"exit", s.route.frames.back(), s.room.connectPoints[1]}}) {
        if (Angle(end.Up(), kUp) > 0.5f) return fmt::format("the {} is not level", name);
        if (std::abs(end.halfWidth * 2 - kRoadWidth) > kSlack)
            return fmt::format("the {} is {:.2f} wide", name, end.halfWidth * 2);
        if (Angle(end.rotation, Quat::Euler(point.rotation)) > 0.5f ||
            Distance(end.position, point.position) > kSlack)
            return fmt::format("the {} does not point out along the road", name);
    }
    return {};
}

// Measures to the nearest side of the tile's box, not to its centre, so a long column counts by
// its near end. Roads, triggers and solids without a decorative material may stand there.
Problem EndsAreClear(const Subject& s) {
    for (const TrackTile& tile : s.room.tiles)
        for (int end : {0, 1})
            if (TileShape::Of(tile.tileType).role == TileRole::Solid && IsDecorative(tile.tileMaterial) &&
                DistanceFrom(tile, s.room.connectPoints[end].position) < kClearOfJoint)
                return s.Tile(tile) + " stands within 1.5 tiles of the " + (end ? "exit" : "entry");
    return {};
}

// Tests a ball of the vehicle's size at both road edges, which only has to touch the sphere, not
// lie inside it.
Problem SphereCoversTheRoad(const Subject& s) {
    const BoundingSphere sphere = SphereOf(s.room);
    for (const RoadFrame& frame : s.route.frames)
        for (float side : {-frame.halfWidth, frame.halfWidth})
            if (!sphere.Intersects({frame.Point({side, 0, 0}), kVehicleRadius}))
                return fmt::format(
                    "the road leaves it after {:.1f} tiles; an Empty tile there would widen it",
                    frame.distance);
    return {};
}

// The length gets the slack, so 8.995 tiles pass; the radius limits are exact.
Problem RoomIsOfTheUsualSize(const Subject& s) {
    const float length = s.route.Length(), radius = SphereOf(s.room).radius;
    if (length < kShortestRoom - kSlack || length > kLongestRoom + kSlack)
        return fmt::format("{:.1f} tiles of road, not {} to {}", length, kShortestRoom, kLongestRoom);
    if (radius < kSmallestRadius || radius > kLargestRadius)
        return fmt::format("a sphere of radius {:.1f}, not {} to {}", radius, kSmallestRadius,
                           kLargestRadius);
    return {};
}

Problem LevelIsOfTheUsualLength(const Subject& s) {
    const float length = s.route.Length();
    if (length >= kShortestLevel && length <= kLongestLevel) return {};
    return fmt::format("{:.0f} tiles of road, not {:.0f} to {:.0f}", length, kShortestLevel, kLongestLevel);
}

// IsRoad is asked first because lanes[0] needs a lane to exist.
Problem NewTilesKeepComing(const Subject& s) {
    for (const TrackTile& tile : s.room.tiles)
        if (IsRoad(tile) &&
            TileShape::Of(tile.tileType).lanes[0].Length() * tile.scale.z > kLongestWithoutNewTile)
            return s.Tile(tile) + " is so long that driving it counts as circling";
    return {};
}

// Compares each sample with those more than 2 tiles back, so that the road just driven doesn't
// count: at 5 tiles the newest one compared lies at 2.75. The work grows with the square of the
// length, so the cap at kLongestLevel holds it to 675 samples.
Problem RoadKeepsClearOfItself(const Subject& s) {
    constexpr float kStep = 0.25f, kLongerThanATurn = 2;
    std::vector<Vec3> passed;
    for (float distance = 0; distance < std::min(s.route.Length(), kLongestLevel); distance += kStep) {
        const RoadFrame here = s.route.At(distance);
        // In the axes of the road here, y is the height above its surface, so a stretch 0.6 above
        // or below may cross.
        for (int i = 0; i < std::ssize(passed) - kLongerThanATurn / kStep; ++i)
            if (const Vec3 apart = here.rotation.Inverse() * (passed[i] - here.position);
                std::abs(apart.y) < kHeadroom && apart.Length() < kRoadWidth)
                return fmt::format("it runs into itself after {:.1f} tiles", distance);
        passed.push_back(here.position);
    }
    return {};
}

// A frame off the road marks a jump. Rooms not marked symmetrical pass untested.
Problem DrivableBothWays(const Subject& s) {
    if (!s.room.isSymmetrical) return {};
    if (!std::ranges::all_of(s.route.frames, &RoadFrame::onRoad)) return "it has a jump";
    for (const TrackTile& tile : s.room.tiles)
        if (tile.tileType == TrackTileType::AcceleratingArrow || tile.tileType == TrackTileType::TurnArrow)
            return s.Tile(tile) + " points one way";
    return {};
}

// Each joint is guarded by a ball half a road wide; still tiles have no sweep and are skipped.
Problem MovingTilesStayInside(const Subject& s) {
    for (const TrackTile& tile : s.room.tiles)
        if (const auto sweep = SweepOf(tile))
            for (int end : {0, 1})
                if (sweep->Intersects({s.room.connectPoints[end].position, kRoadWidth / 2}))
                    return s.Tile(tile) + " can reach the neighbouring room";
    return {};
}

/// Along the road, where a level puts the vehicle: at the start pose, with the level at the origin.
float StartAlong(const Route& route) {
    // The start position is in world units, so it is divided by the tile size before it is
    // compared with frames. The answer is the distance of a frame, not a point between two.
    const Vec3 start = Data::Load("cameras.json")["startPosition"].As<Vec3>() /
                       Data::Load("track.json")["TileSize"].As<float>();
    const auto nearest = std::ranges::min_element(
        route.frames, {}, [&](const RoadFrame& frame) { return Distance(frame.position, start); });
    return nearest == route.frames.end() ? 0 : nearest->distance;
}

/// The distances from `from` on at which the middle of the road enters the checkpoint. Being in it at `from`
/// counts, as the vehicle enters a gate that it starts in at its first move.
std::vector<float> CrossingsOf(const TrackTile& checkpoint, const Route& route, float from = 0) {
    // Records only the step from outside to inside: frames that read out, in, in, out, in give two
    // crossings, at the second and the fifth.
    std::vector<float> crossings;
    bool inside = false;
    for (const RoadFrame& frame : route.frames) {
        if (frame.distance < from) continue;
        const bool wasInside = inside;
        // The vehicle is taken as a ball resting on the road, so its centre is one radius up and
        // it touches the gate within one radius.
        inside = DistanceFrom(checkpoint, frame.Point({0, kVehicleRadius, 0})) < kVehicleRadius;
        if (inside && !wasInside) crossings.push_back(frame.distance);
    }
    return crossings;
}

/// Driven from the start pose: a first gate that the vehicle starts in is passed there.
Problem CheckpointsAreSound(const Subject& s) {
    if (s.Checkpoints().empty()) return "there is none";
    const float start = StartAlong(s.route);
    std::optional<float> before;
    for (const TrackTile* gate : s.Checkpoints()) {
        if (gate->collidersAlwaysDisabled) return s.Tile(*gate) + " has no collider";
        if (TileShape::Of(gate->tileType).extent.Size().z * gate->scale.z < kThinnestCheckpoint)
            return s.Tile(*gate) + " is too thin";
        const std::vector<float> crossings = CrossingsOf(*gate, s.route, start);
        // Crossed from the entry on but not from the start, so the gate is behind the vehicle;
        // without this it would be reported as crossed 0 times.
        if (crossings.empty() && !CrossingsOf(*gate, s.route).empty())
            return s.Tile(*gate) + " lies behind the start";
        if (crossings.size() != 1)
            return fmt::format("{} is crossed {} times", s.Tile(*gate), crossings.size());
        // Strictly increasing, so two gates first touched at the same frame fail as well.
        if (before && crossings[0] <= *before) return s.Tile(*gate) + " is out of driving order";
        before = crossings[0];
        const RoadFrame road = s.route.At(*before);
        for (float side : {-road.halfWidth, road.halfWidth})
            if (DistanceFrom(*gate, road.Point({side, kVehicleRadius, 0})) > kVehicleRadius + kSlack)
                return s.Tile(*gate) + " does not span the road";
    }
    // Here `before` holds the last gate's crossing, and is set because the list wasn't empty. A
    // lone gate around the start is crossed at `start` itself and fails; with a later gate after
    // it, it passes.
    if (*before <= start) return "it is won where it starts";
    return {};
}

// The name becomes the middle part of the reported line.
struct Rule {
    const char* name;
    Problem (*check)(const Subject&);
};

constexpr Rule kEverywhere[] = {
    {"scales", ScalesArePositive},
    {"room sphere", SphereCoversTheRoad},
    {"new tiles", NewTilesKeepComing},
    {"crossings", RoadKeepsClearOfItself},
};
constexpr Rule kForRooms[] = {
    {"entry and exit", EndsAreLevelAndStandard},
    {"clear ends", EndsAreClear},
    {"size", RoomIsOfTheUsualSize},
    {"symmetry", DrivableBothWays},
    {"moving tiles", MovingTilesStayInside},
};
constexpr Rule kForLevels[] = {{"length", LevelIsOfTheUsualLength}, {"checkpoints", CheckpointsAreSound}};

// A finished line reads like "name: scales: tile 3 (Cube) is flat or inside out". A broken road is
// reported alone.
Breaches CheckAgainst(std::span<const Rule> ownRules, const LevelRoom& room, const std::string& name) {
    const Subject subject{room};
    // The other rules all measure along the road.
    if (const Problem problem = RoadJoinsTheEnds(subject)) return {name + ": road: " + *problem};
    Breaches breaches;
    for (std::span<const Rule> rules : {std::span<const Rule>(kEverywhere), ownRules})
        for (const Rule& rule : rules)
            if (const Problem problem = rule.check(subject))
                breaches.push_back(name + ": " + rule.name + ": " + *problem);
    return breaches;
}

}  // namespace

Breaches CheckRoom(const LevelRoom& room, const std::string& name) {
    return CheckAgainst(kForRooms, room, name);
}

Breaches CheckLevel(const LevelRoom& level, const std::string& name) {
    return CheckAgainst(kForLevels, level, name);
}

// A level that lacks checkpoints is judged as a room here; only a direct call to CheckLevel
// reports that there is none.
Breaches Check(const LevelRoom& room, const std::string& name) {
    const bool isLevel =
        std::ranges::count(room.tiles, TrackTileType::CheckpointTrigger, &TrackTile::tileType) > 0;
    return isLevel ? CheckLevel(room, name) : CheckRoom(room, name);
}

}  // namespace vantoro::RoomRules
