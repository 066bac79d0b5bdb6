/*
 * Turns the fields of room and prop data into checked values and tiles. Names go through Known,
 * limited numbers through Between, and AllowOnly turns away keys that the reader does not list.
 * PlainTile draws on these: it makes a tile in its kind's material, then lets the data override
 * coordinates, material, colliders and motion, in that order.
 */
#include "track/rooms/text/Fields.h"

#include <fmt/core.h>

#include <algorithm>

#include "track/rooms/shapes/TileShape.h"

namespace vantoro::Fields {
namespace {

template <class Value>
Value Known(const Data& name, std::optional<Value> (*find)(std::string_view), std::string_view what) {
    const std::string text = name.As<std::string>();
    const std::optional<Value> value = find(text);
    // Fail must not return, since an empty `value` would be dereferenced below.
    if (!value) name.Fail(fmt::format("unknown {} \"{}\"", what, text));
    return *value;
}

void ReadMotion(const Data& data, TileMotion& motion) {
    motion.RotMode = Known(data["RotMode"], RotateModeNamed, "mode");
    data.Read("Rot", motion.Rot);
    data.Read("LimLoopTime", motion.LimLoopTime);
    data.Read("ActD", motion.ActD);
    data.Read("RotAdv", motion.RotAdv);
}

void ReadMotions(const Data& data, TrackTile& tile) {
    if (data.Has("rotateSelf")) {
        AllowOnly(data["rotateSelf"], {"RotMode", "Rot", "LimLoopTime", "ActD", "RotAdv"});
        ReadMotion(data["rotateSelf"], tile.tileRotateSelf);
    }
    if (data.Has("rotateAroundPivot")) {
        const Data pivot = data["rotateAroundPivot"];
        AllowOnly(pivot, {"RotMode", "Rot", "LimLoopTime", "ActD", "RotAdv", "PivotPoint"});
        // This fills the five fields that both motions share, which leaves only the pivot's own
        // point to read.
        ReadMotion(pivot, tile.tileRotateAroundPivot);
        pivot.Read("PivotPoint", tile.tileRotateAroundPivot.PivotPoint);
    }
}

}  // namespace

// Looks at the object's own keys only, so a nested object needs a call of its own, as in
// ReadMotions.
void AllowOnly(const Data& object, std::initializer_list<std::string_view> keys) {
    for (const auto& [key, value] : object.Members())
        if (std::ranges::find(keys, key) == keys.end()) value.Fail("unknown field");
}

float Between(const Data& number, float low, float high) {
    const float value = number.As<float>();
    // Both limits are themselves allowed.
    if (value < low || value > high) number.Fail(fmt::format("must be between {} and {}", low, high));
    return value;
}

float Between(const Data& object, std::string_view key, float low, float high, float fallback) {
    // The fallback is not held to the limits, so it can stand for a missing field: PropPlacer
    // passes 0 for "every", whose least value is 0.05.
    return object.Has(key) ? Between(object[key], low, high) : fallback;
}

std::vector<Data> ListOrNone(const Data& object, std::string_view key) {
    return object.Has(key) ? object[key].Items() : std::vector<Data>{};
}

TrackTileType TypeOf(const Data& name) { return Known(name, TrackTileTypeNamed, "tile kind"); }

TrackTileMaterial MaterialOf(const Data& name) { return Known(name, TrackTileMaterialNamed, "material"); }

TrackTile TileOf(TrackTileType type) {
    TrackTile tile{type};
    Paint(tile, TileShape::Of(type).material);
    return tile;
}

void Paint(TrackTile& tile, TrackTileMaterial material) {
    tile.tileMaterial = material;
    tile.collidersAlwaysDisabled = IsDecorative(material);
}

TrackTile PlainTile(const Data& data) {
    AllowOnly(data, {"tile", "position", "rotation", "scale", "material", "solid", "spheres", "rotateSelf",
                     "rotateAroundPivot"});
    TrackTile tile = TileOf(TypeOf(data["tile"]));
    data.Read("position", tile.position);
    data.Read("rotation", tile.rotation);
    data.Read("scale", tile.scale);
    if (data.Has("material")) Paint(tile, MaterialOf(data["material"]));
    // Has to follow Paint, which sets the same switch: "solid": true gives a decorative tile its
    // colliders back. Without the field the switch is negated twice and stays as Paint left it.
    tile.collidersAlwaysDisabled = !data.Or("solid", !tile.collidersAlwaysDisabled);
    data.Read("spheres", tile.OverrideSphereBounds);
    ReadMotions(data, tile);
    return tile;
}

}  // namespace vantoro::Fields
