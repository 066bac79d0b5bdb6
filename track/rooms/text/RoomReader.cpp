#include "engine/assets/Assets.h"
#include "track/rooms/text/Fields.h"
#include "track/rooms/text/PropPlacer.h"
#include "track/rooms/text/RoadLayer.h"
#include "track/rooms/text/RoomText.h"

namespace vantoro::RoomText {
namespace {

constexpr float kPropDepth = 0.1f;

/// The room's sphere is made from its tiles' origins; an empty tile at each end makes it reach that far.
void MarkEnds(LevelRoom& room) {
    for (const RoomConnectPoint& end : room.connectPoints) {
        room.tiles.push_back(Fields::TileOf(TrackTileType::Empty));
        room.tiles.back().position = end.position;
    }
}

/// The whole road is laid first, so that a piece's props may run on over the pieces after it.
void ReadRoad(const Data& data, LevelRoom& room) {
    const std::vector<Data> pieces = data["road"].Items();
    RoadLayer layer(room.tiles);
    std::vector<float> joints{0};
    for (const Data& piece : pieces) {
        layer.Lay(piece);
        joints.push_back(layer.CentreLine().Length());
    }
    if (pieces.empty()) data["road"].Fail("a room needs at least one tile");
    room.connectPoints = layer.ConnectPoints();
    MarkEnds(room);

    PropPlacer placer(layer.CentreLine(), room.tiles);
    for (std::size_t i = 0; i < pieces.size(); ++i)
        for (const Data& placement : Fields::ListOrNone(pieces[i], "with"))
            placer.Place(placement, joints[i], joints[i + 1]);
    // Scenery that runs the whole way stops short of the exit, where the next room begins.
    for (const Data& placement : Fields::ListOrNone(data, "scenery"))
        placer.Place(placement, 0, joints.back() - kClearOfJoint - kPropDepth);
}

std::vector<RoomConnectPoint> ReadConnectPoints(const Data& list) {
    std::vector<RoomConnectPoint> points;
    for (const Data& point : list.Items()) {
        Fields::AllowOnly(point, {"position", "rotation"});
        points.push_back({point["position"].As<Vec3>(), point["rotation"].As<Vec3>()});
    }
    if (points.size() < 2) list.Fail("a room needs an entry and an exit");
    return points;
}

}  // namespace

LevelRoom Read(std::string_view text, const std::string& source) {
    const Data data = Data::Parse(text, source);
    Fields::AllowOnly(
        data, {"minDifficulty", "symmetrical", "road", "scenery", "tiles", "connectPoints", "diamonds"});
    LevelRoom room;
    data.Read("minDifficulty", room.minDifficulty);
    data.Read("symmetrical", room.isSymmetrical);
    data.Read("diamonds", room.diamonds);

    const bool hasRoad = data.Has("road");
    if (hasRoad) ReadRoad(data, room);
    if (!hasRoad && data.Has("scenery")) data["scenery"].Fail("needs a road to stand along");
    for (const Data& tile : Fields::ListOrNone(data, "tiles")) room.tiles.push_back(Fields::PlainTile(tile));
    if (room.tiles.empty()) data["tiles"].Fail("a room needs at least one tile");
    if (!hasRoad || data.Has("connectPoints")) room.connectPoints = ReadConnectPoints(data["connectPoints"]);
    return room;
}

LevelRoom Load(const std::string& asset) { return Read(Assets::Read(asset), asset); }

}  // namespace vantoro::RoomText
