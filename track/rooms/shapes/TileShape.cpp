/*
 * Builds the table of tile shapes on the first call to TileShape::Of. Roads get their lanes and
 * ends from a RoadPlan, moved so that the middle of the centre line is the origin, while the other
 * kinds come from a fixed list of boxes. Both are then wrapped in bounding spheres, by one rule
 * for boxes and another for lanes.
 */
#include "track/rooms/shapes/TileShape.h"

#include <array>

#include "track/rooms/shapes/RoadPlan.h"

namespace vantoro {
namespace {

using enum TrackTileType;

constexpr auto kObstacle = TrackTileMaterial::GlowingAvoidFracture;
constexpr auto kScenery = TrackTileMaterial::DecorativeAvoidFracture;
constexpr auto kSign = TrackTileMaterial::DecorativeGlowingAvoidFracture;

constexpr BoundingBox Standing(float width, float height, float depth) {
    return {{-width / 2, 0, -depth / 2}, {width / 2, height, depth / 2}};
}
constexpr BoundingBox kUnit = Standing(1, 1, 1), kBall{kOne * -0.5f, kOne * 0.5f};

struct BoxedKind {
    TrackTileType type;
    BoundingBox extent;
    // Fields::TileOf paints new tiles with this, and Paint derives from it whether their colliders
    // are off.
    TrackTileMaterial material;
    TileRole role = TileRole::Solid;
};

constexpr BoxedKind kBoxedKinds[] = {
    {Empty, {kOne * -0.01f, kOne * 0.01f}, kScenery, TileRole::None},
    {Cube, kUnit, kObstacle},
    {Cylinder12Sided, kUnit, kObstacle},
    {CylinderHex, kUnit, kObstacle},
    {Pyramid, kUnit, kObstacle},
    {PyramidHex, kUnit, kObstacle},
    {Triangle90DegreeSided, kUnit, kObstacle},
    {TriangleEvenSided, Standing(1, 1, 0.866f), kObstacle},
    {Sphere, kBall, kObstacle},
    {SphereLowPoly, kBall, kObstacle},
    {Diamond, kBall, kObstacle},
    {ColumnSquare1x1x5, Standing(0.2f, 1, 0.2f), kObstacle},
    {ColumnSquare1x1x10, Standing(0.1f, 1, 0.1f), kObstacle},
    {SkullLowPolyHead, Standing(1, 1, 1.1f), kScenery},
    {SkullLowPolyJaw, Standing(0.8f, 0.4f, 0.9f), kScenery},
    {Sword1Blade, Standing(0.16f, 1, 0.04f), kObstacle},
    {Sword1Handle, Standing(0.44f, 0.36f, 0.08f), kObstacle},
    {GrasslandTree, Standing(0.8f, 1, 0.8f), kScenery},
    {TurnArrow, Standing(1, 0.6f, 0.08f), kSign},
    {VantoroText, Standing(3, 0.4f, 0.08f), kSign},
    {ByQuelmarText, Standing(2, 0.2f, 0.04f), kSign},
    {AcceleratingArrow, Standing(0.3f, 0.15f, 0.5f), kObstacle, TileRole::Trigger},
    {CheckpointTrigger, {{-0.8f, -0.05f, -0.08f}, {0.8f, 1, 0.08f}}, kObstacle, TileRole::Trigger},
};

/// A row of spheres along the box's longest side.
SphereSet SpheresAround(const BoundingBox& box) {
    constexpr int kMost = 4;
    Vec3 cell = box.Size();
    const int axis = cell.x == cell.Largest() ? 0 : cell.y == cell.Largest() ? 1 : 2;
    const float girth = std::max(cell[(axis + 1) % 3], cell[(axis + 2) % 3]);
    // VantoroText, 3 x 0.4 x 0.08, has room for 7 cells but gets 4, each 0.75 long. The girth must
    // not be zero, so even Empty has a box 0.02 wide.
    const int count = Clamp(static_cast<int>(cell[axis] / girth), 1, kMost);
    cell[axis] /= count;

    SphereSet spheres;
    for (int i = 0; i < count; ++i) {
        Vec3 centre = box.min + cell / 2;
        centre[axis] += cell[axis] * i;
        // Half the cell's diagonal reaches its corners, so together the spheres cover the whole
        // box.
        spheres.push_back(WithW(centre, cell.Length() / 2));
    }
    return spheres;
}

/// Cuts the lane into stretches about as long as it is wide, and puts a sphere around each.
void AddSpheresAlong(const Route& lane, SphereSet& spheres) {
    // A lane 2.6 long gives 3 stretches of about 0.87, and a very short one still gives one.
    const int count = std::max(1, RoundToInt(lane.Length() / kRoadWidth));
    const float stretch = lane.Length() / count;
    for (int i = 0; i < count; ++i) {
        const Vec3 centre = lane.At(stretch * (i + 0.5f)).position;
        float radius = 0;
        // The farthest lower corner of the stretch's two ends sets the radius: for a flat stretch
        // 1 long and 1 wide, about 0.71, plus 0.03 below.
        for (const RoadFrame& end : {lane.At(stretch * i), lane.At(stretch * (i + 1))})
            for (float side : {-end.halfWidth, end.halfWidth})
                radius = std::max(radius, Distance(centre, end.Point({side, -kRoadThickness, 0})));
        spheres.push_back(WithW(centre, radius + kRoadThickness / 2));
    }
}

Route Mirrored(Route lane) {
    for (RoadFrame& frame : lane.frames) {
        frame.position.x *= -1;
        // A mirror in x keeps the turn about x and reverses those about y and z.
        frame.rotation = {frame.rotation.x, -frame.rotation.y, -frame.rotation.z, frame.rotation.w};
    }
    return lane;
}

TileShape ShapeOf(const RoadPlan& plan) {
    const Route centre = plan.CentreLine();
    TileShape shape{plan.type, TileRole::Road, {centre}, centre.frames.front(), centre.frames.back()};
    // Only the lanes of the split are replaced; its entry, exit and origin still come from the
    // centre line.
    if (plan.type == RoadSplitRoundLarge)
        shape.lanes = {RoadPlan::SplitLane(), Mirrored(RoadPlan::SplitLane())};

    // A room's sphere is made from its tiles' origins, so each lies as near as it can to all its road.
    const Vec3 origin = centre.At(centre.Length() / 2).position;
    shape.entry.position -= origin;
    shape.exit.position -= origin;
    // The spheres are made after the move, so that they share the lanes' new origin: a level
    // straight 4 long now runs from z = -2 to z = 2.
    for (Route& lane : shape.lanes) {
        for (RoadFrame& frame : lane.frames) frame.position -= origin;
        AddSpheresAlong(lane, shape.spheres);
    }
    return shape;
}

TileShape ShapeOf(const BoxedKind& kind) {
    return {.type = kind.type,
            .role = kind.role,
            .extent = kind.extent,
            .spheres = SpheresAround(kind.extent),
            .material = kind.material};
}

std::array<TileShape, kTrackTileTypeCount> AllShapes() {
    std::array<TileShape, kTrackTileTypeCount> shapes;
    // Shapes are stored under their enum value, so those values must stay from 0 to below
    // kTrackTileTypeCount.
    for (const RoadPlan& plan : RoadPlan::All()) shapes[static_cast<int>(plan.type)] = ShapeOf(plan);
    for (const BoxedKind& kind : kBoxedKinds) shapes[static_cast<int>(kind.type)] = ShapeOf(kind);
    return shapes;
}

}  // namespace

const TileShape& TileShape::Of(TrackTileType type) {
    // Built once, even if several threads ask at the same time, and kept while the program runs,
    // so callers may hold on to the reference. A value outside the table makes at() throw.
    static const auto shapes = AllShapes();
    return shapes.at(static_cast<std::size_t>(type));
}

}  // namespace vantoro
