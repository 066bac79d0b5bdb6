/*
 * Lays a road piece by piece from its open end. For a tile, Attach fits the near side to `end`,
 * stores the tile, moves `end` to the far side and extends the centre line; a gap only moves `end`
 * and adds one frame. Pieces must be laid in driving order, since position, heading and width
 * carry over from one to the next.
 */
#include "track/rooms/text/RoadLayer.h"

#include "track/rooms/shapes/RoomRoute.h"
#include "track/rooms/text/Fields.h"

namespace vantoro {
namespace {

constexpr float kNarrowest = 0.2f, kWidest = 4;
constexpr float kLongestPiece = 100, kLongestRoad = 2000;

// The entry faces +z, so this is 0 for an exit straight ahead, 1 for a right angle to the right
// and -1 for one to the left.
float SidewaysOf(const TileShape& shape) { return shape.exit.Forward().x; }

bool IsReversed(const Data& piece, const TileShape& shape) {
    if (!piece.Has("turn")) return piece.Or("reversed", false);
    const std::string side = piece["turn"].As<std::string>();
    if (side != "left" && side != "right") piece["turn"].Fail("must be \"left\" or \"right\"");
    if (std::abs(SidewaysOf(shape)) < 0.5f) piece["turn"].Fail("this tile kind is not a corner");
    // A right-hand corner driven backwards turns left, so a tile is reversed just when the wanted
    // side is not its own.
    return (side == "right") != (SidewaysOf(shape) > 0);
}

/// A tile that only goes up or down is narrowed alone; one that turns or twists keeps its proportions.
Vec3 ScaleFor(const TileShape& shape, float widening, float stretch) {
    const bool keepsItsRight = shape.exit.rotation * kRight == kRight;
    // The width of a right-angled corner lies along x at its entry but along z at its exit: scaled
    // by (2, 1, 1), it would start at double width and end at single.
    return keepsItsRight ? Vec3{widening, 1, stretch} : kOne * widening;
}

}  // namespace

void RoadLayer::Lay(const Data& piece) {
    if (piece.Has("straight"))
        LayStraight(piece);
    else if (piece.Has("gap"))
        LayGap(piece);
    else
        LayTiles(piece);
    if (centreLine.Length() > kLongestRoad) piece.Fail("the road is too long");
}

std::vector<RoomConnectPoint> RoadLayer::ConnectPoints() const {
    // Both points face out of the room; RouteOf turns the entry round again.
    return {{{}, {0, 180, 0}}, {end.position, end.rotation.EulerAngles()}};
}

void RoadLayer::LayStraight(const Data& piece) {
    Fields::AllowOnly(piece, {"straight", "material", "with"});
    const float length = Fields::Between(piece["straight"], 0.1f, kLongestPiece);
    // A length of 2.6 gives 3 tiles, each stretched by about 0.87; 0.3 still gives one.
    const int count = std::max(1, RoundToInt(length));
    for (int i = 0; i < count; ++i)
        Attach(piece, TileShape::Of(TrackTileType::UsualTile), false, length / count);
}

void RoadLayer::LayTiles(const Data& piece) {
    Fields::AllowOnly(piece, {"tile", "turn", "reversed", "count", "material", "with"});
    const TileShape& shape = TileShape::Of(Fields::TypeOf(piece["tile"]));
    if (shape.role != TileRole::Road) piece["tile"].Fail("not a kind of road");
    const int count = RoundToInt(Fields::Between(piece, "count", 1, kLongestPiece, 1));
    for (int i = 0; i < count; ++i) Attach(piece, shape, IsReversed(piece, shape), 1);
}

// The far side of a gap is level, whatever the take-off was.
void RoadLayer::LayGap(const Data& piece) {
    Fields::AllowOnly(piece, {"gap", "drop", "shift", "width", "with"});
    const auto measure = [&](const char* key) {
        return Fields::Between(piece, key, -kLongestPiece, kLongestPiece, 0);
    };
    // Levelled first, because Point measures shift, drop and gap along these axes.
    end.rotation = Quat::LookRotation(ProjectOnPlane(end.Forward(), kUp));
    end.position = end.Point({measure("shift"), -measure("drop"), Fields::Between(piece["gap"], 0.1f, 4)});
    end.halfWidth = Fields::Between(piece, "width", kNarrowest, kWidest, end.halfWidth * 2) / 2;
    // Appended as a Route, so that the step from the road behind is marked as off the road; the
    // single-frame Append would keep the old flag.
    centreLine.Append(Route{{end}});
}

void RoadLayer::Attach(const Data& piece, const TileShape& shape, bool reversed, float stretch) {
    const RoadFrame from = reversed ? shape.exit.Turned() : shape.entry;
    const RoadFrame to = reversed ? shape.entry.Turned() : shape.exit;
    const Quat rotation = (end.rotation * from.rotation.Inverse()).Normalized();

    TrackTile tile = Fields::TileOf(shape.type);
    tile.scale = ScaleFor(shape, end.halfWidth / from.halfWidth, stretch);
    // Needs the final scale: with `end` at the origin and unturned, `from` at z = -0.5 and a
    // stretch of 2, the tile's origin goes to z = 1.
    tile.position = end.position - rotation * (from.position * tile.scale);
    tile.rotation = rotation.EulerAngles();
    if (piece.Has("material")) Fields::Paint(tile, Fields::MaterialOf(piece["material"]));
    tiles.push_back(tile);

    end = InRoom(tile, to);
    if (end.halfWidth * 2 < kNarrowest || end.halfWidth * 2 > kWidest) piece.Fail("too narrow or too wide");
    ExtendCentreLine(tile, reversed);
}

// `end` must already be at the tile's far side: over a split, which has no single lane, the centre
// line goes straight there, and the empty `line` then adds nothing.
void RoadLayer::ExtendCentreLine(const TrackTile& tile, bool reversed) {
    const std::vector<Route>& lanes = TileShape::Of(tile.tileType).lanes;
    Route line;
    if (lanes.size() == 1)
        for (const RoadFrame& frame : lanes[0].frames) line.Append(InRoom(tile, frame));
    else
        centreLine.Append(end);
    centreLine.Append(reversed ? line.Reversed() : line);
}

}  // namespace vantoro
