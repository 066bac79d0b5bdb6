/*
 * Converts tile kinds and materials to their names and back. Each enum has one list that serves
 * both directions, so a name that is written can be read again. The lists are matched to the enums
 * by position, and the build checks only their lengths.
 */
#include "track/rooms/TrackTileType.h"

#include "core/EnumNames.h"

namespace vantoro {
namespace {

constexpr std::initializer_list<const char*> kTypeNames = {
    // clang-format off
    "Empty", "UsualTile", "Ramp", "SmallCorner", "MediumCorner", "MediumCornerRamp", "RoadSplitRoundLarge",
    "FullLoop", "CircleSlope", "Cube", "Cylinder12Sided", "CylinderHex", "Pyramid", "PyramidHex", "Sphere",
    "SphereLowPoly", "Triangle90DegreeSided", "TriangleEvenSided", "AcceleratingArrow",
    "MediumCorner015Ramp", "MediumCorner05Ramp", "LargeCorner", "LargeCorner015Ramp", "LargeCorner025Ramp",
    "LargeCorner05Ramp", "SmallerRamp", "SkullLowPolyHead", "SkullLowPolyJaw", "Sword1Blade",
    "Sword1Handle", "ColumnSquare1x1x5", "ColumnSquare1x1x10", "GrasslandTree", "UsualTriangle", "RoadBump",
    "TurnArrow", "VantoroText", "ByQuelmarText", "Diamond", "Screw90Degree", "Screw45Degree",
    "Medium015Bump", "Medium025Increase", "Screw025MediumCorner", "Screw025MediumCornerSym",
    "Screw025SmallCorner", "Screw025SmallCornerSym", "TiltedMedium025NonSym", "TiltedSmall025Sym",
    "Screw05MediumCorner", "Screw05MediumCornerSym", "Screw05SmallCorner", "Screw05SmallCornerSym",
    "TiltedMedium05NonSym", "TiltedSmall05Sym", "CircleSlopeSmooth", "CheckpointTrigger",
    // clang-format on
};
// Catches a kind added to one side only, but not two names swapped. The count comes from
// CheckpointTrigger, so a new kind must go before it in the enum to be counted.
static_assert(kTypeNames.size() == kTrackTileTypeCount);

constexpr std::initializer_list<const char*> kMaterialNames = {"DefaultAvoidFracture",
                                                               "GlowingAvoidFracture",
                                                               "ReflectiveAvoidFracture",
                                                               "DecorativeAvoidFracture",
                                                               "DecorativeReflectiveAvoidFracture",
                                                               "DecorativeGlowingAvoidFracture",
                                                               "DoNotChange"};
// DoNotChange sets this count and must stay last. The decorative materials must stay together in
// the enum, because IsDecorative tests a range.
static_assert(kMaterialNames.size() == kTrackTileMaterialCount);

}  // namespace

std::string NameOf(TrackTileType type) { return NameAmong(type, kTypeNames); }
std::string NameOf(TrackTileMaterial material) { return NameAmong(material, kMaterialNames); }

// Gives an optional, so callers must handle a name that yields no kind.
std::optional<TrackTileType> TrackTileTypeNamed(std::string_view name) {
    return NamedAmong<TrackTileType>(name, kTypeNames);
}

std::optional<TrackTileMaterial> TrackTileMaterialNamed(std::string_view name) {
    return NamedAmong<TrackTileMaterial>(name, kMaterialNames);
}

}  // namespace vantoro
