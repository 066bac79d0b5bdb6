/*
 * Puts props along the road by way of three spaces. PartsOf yields the parts in the prop's own
 * space, BesideRoad moves them into the space of a road frame, and Place carries them from there
 * to the frame's place on the road, once per repeat, with a mirrored copy if asked. The tiles go
 * into the caller's list; the props file is loaded for the first placement and then kept.
 */
#include "track/rooms/text/PropPlacer.h"

#include "track/rooms/text/Fields.h"

namespace vantoro {
namespace {

using Fields::kFarthest;

constexpr float kMostRepeats = 500;

/// A number, or a list of numbers that the repeats take in turn.
float Cycled(const Data& object, std::string_view key, int repeat, float fallback) {
    if (!object.Has(key)) return fallback;
    const std::vector<Data> values = object[key].IsList() ? object[key].Items() : std::vector{object[key]};
    if (values.empty()) object[key].Fail("must not be empty");
    // With [1, 2, 3], repeat 4 takes index 4 % 3 = 1, the second number.
    return Fields::Between(values[repeat % values.size()], -kFarthest, kFarthest);
}

Vec3 Measures(const Data& object, std::string_view key, Vec3 fallback) {
    const Vec3 value = object.Or(key, fallback);
    if (Max(value, -value).Largest() > kFarthest) object[key].Fail("too large");
    return value;
}

/// The turn as a mirror across the road shows it.
Vec3 MirroredTurn(Vec3 degrees) { return degrees * Vec3{1, -1, -1}; }

// Position, turns and pivot are mirrored but the scale is not, so the mesh itself is not flipped.
TrackTile Mirrored(TrackTile tile) {
    tile.position.x *= -1;
    tile.rotation = MirroredTurn(tile.rotation);
    tile.tileRotateSelf.Rot = MirroredTurn(tile.tileRotateSelf.Rot);
    tile.tileRotateAroundPivot.Rot = MirroredTurn(tile.tileRotateAroundPivot.Rot);
    tile.tileRotateAroundPivot.PivotPoint.x *= -1;
    return tile;
}

// Scales, turns, then moves: at size 2, a part at x = 1 carried by 3 along x lands at 5. Spin and
// pivot are in the part's own axes, so the rotation leaves them alone.
TrackTile Carried(TrackTile tile, Vec3 position, Quat rotation, float size = 1) {
    tile.position = position + rotation * (tile.position * size);
    tile.rotation = (rotation * Quat::Euler(tile.rotation)).EulerAngles();
    tile.scale *= size;
    tile.tileRotateAroundPivot.PivotPoint *= size;
    return tile;
}

/// Every part both turns and circles the pivot, so that the prop moves as one piece.
void SetInMotion(TrackTile& part, const Data& data, int repeat) {
    Fields::AllowOnly(data, {"spin", "pivot", "swing", "once", "within", "headStart"});
    const Quat toPart = Quat::Euler(part.rotation).Inverse();
    TileMotion motion{RotateMode::FullLooping, toPart * Measures(data, "spin", {})};
    for (auto [key, mode] :
         {std::pair{"swing", RotateMode::LimitedLooping}, {"once", RotateMode::LimitedNonLooping}})
        if (data.Has(key)) motion = {mode, motion.Rot, Fields::Between(data[key], 0.05f, kFarthest)};
    motion.ActD = Fields::Between(data, "within", 0, kFarthest, 0);
    motion.RotAdv = Cycled(data, "headStart", repeat, 0);

    part.tileRotateSelf = {motion};
    const Vec3 pivot = toPart * (Measures(data, "pivot", {}) - part.position);
    if (pivot != Vec3{}) part.tileRotateAroundPivot = {motion, pivot};
}

/// The part as seen from the road under it.
TrackTile BesideRoad(TrackTile part, const Data& placement, int repeat) {
    if (placement.Has("motion")) SetInMotion(part, placement["motion"], repeat);
    const auto value = [&](const char* key, float fallback = 0) {
        return Cycled(placement, key, repeat, fallback);
    };
    return Carried(part, {value("across"), value("up"), 0},
                   Quat::Euler({value("pitch"), value("yaw"), value("roll")}), value("size", 1));
}

int RepeatsOf(const Data& placement, float every, float room) {
    // A room of 10 with "every" at 2 gives 5 repeats, at 0, 2, 4, 6 and 8, and none at the end
    // itself. The 0.01 keeps a rounding excess, such as 5.001, from adding another.
    const float fitting = placement.Has("every") ? std::ceil(room / every - 0.01f) : 1;
    return RoundToInt(
        Fields::Between(placement, "count", 1, kMostRepeats, Clamp(fitting, 1.f, kMostRepeats)));
}

}  // namespace

void PropPlacer::Place(const Data& placement, float start, float end) {
    Fields::AllowOnly(placement, {"put", "at", "every", "count", "across", "up", "pitch", "yaw", "roll",
                                  "size", "scale", "material", "mirror", "upright", "motion"});
    const std::vector<TrackTile> parts = PartsOf(placement);
    const float first = start + Fields::Between(placement, "at", -kFarthest, kFarthest, 0);
    const float every = Fields::Between(placement, "every", 0.05f, kFarthest, 0);
    const int repeats = RepeatsOf(placement, every, end - first);

    for (int repeat = 0; repeat < repeats; ++repeat) {
        RoadFrame frame = road.At(first + every * repeat);
        // Keeps the heading alone, so that the prop stands straight on slopes and banked road.
        if (placement.Or("upright", false))
            frame.rotation = Quat::LookRotation(ProjectOnPlane(frame.Forward(), kUp));
        for (const TrackTile& part : parts) {
            const TrackTile tile = BesideRoad(part, placement, repeat);
            tiles.push_back(Carried(tile, frame.position, frame.rotation));
            // Mirrored before it is carried, while x = 0 is still the middle of the road.
            if (placement.Or("mirror", false))
                tiles.push_back(Carried(Mirrored(tile), frame.position, frame.rotation));
        }
        if (tiles.size() > Fields::kMostTiles) placement.Fail("too many tiles");
    }
}

std::vector<TrackTile> PropPlacer::PartsOf(const Data& placement) {
    if (!props) props = Data::Load("props.json");
    const std::string name = placement["put"].As<std::string>();
    std::vector<TrackTile> parts;
    // Props are looked up first, so one that shares its name with a tile kind hides that kind.
    if (props->Has(name))
        for (const Data& part : (*props)[name].Items()) parts.push_back(Fields::PlainTile(part));
    else
        parts.push_back(Fields::TileOf(Fields::TypeOf(placement["put"])));

    const Vec3 scale = Measures(placement, "scale", kOne);
    for (TrackTile& part : parts) {
        part.position = part.position * scale;
        part.scale = part.scale * scale;
        // Paint sets the collider switch anew, so a material given here outranks the part's own
        // "solid".
        if (placement.Has("material")) Fields::Paint(part, Fields::MaterialOf(placement["material"]));
    }
    return parts;
}

}  // namespace vantoro
