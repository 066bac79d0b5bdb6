#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vantoro {

/// The kinds of tile that rooms are built from. Each has a template and a pool; only Diamond and
/// CheckpointTrigger mean anything to the rules.
enum class TrackTileType {
    Empty,
    UsualTile,
    Ramp,
    SmallCorner,
    MediumCorner,
    MediumCornerRamp,
    RoadSplitRoundLarge,
    FullLoop,
    CircleSlope,
    Cube,
    Cylinder12Sided,
    CylinderHex,
    Pyramid,
    PyramidHex,
    Sphere,
    SphereLowPoly,
    Triangle90DegreeSided,
    TriangleEvenSided,
    AcceleratingArrow,
    MediumCorner015Ramp,
    MediumCorner05Ramp,
    LargeCorner,
    LargeCorner015Ramp,
    LargeCorner025Ramp,
    LargeCorner05Ramp,
    SmallerRamp,
    SkullLowPolyHead,
    SkullLowPolyJaw,
    Sword1Blade,
    Sword1Handle,
    ColumnSquare1x1x5,
    ColumnSquare1x1x10,
    GrasslandTree,
    UsualTriangle,
    RoadBump,
    TurnArrow,
    VantoroText,
    ByQuelmarText,
    Diamond,
    Screw90Degree,
    Screw45Degree,
    Medium015Bump,
    Medium025Increase,
    Screw025MediumCorner,
    Screw025MediumCornerSym,
    Screw025SmallCorner,
    Screw025SmallCornerSym,
    TiltedMedium025NonSym,
    TiltedSmall025Sym,
    Screw05MediumCorner,
    Screw05MediumCornerSym,
    Screw05SmallCorner,
    Screw05SmallCornerSym,
    TiltedMedium05NonSym,
    TiltedSmall05Sym,
    CircleSlopeSmooth,
    CheckpointTrigger,
};
inline constexpr int kTrackTileTypeCount = static_cast<int>(TrackTileType::CheckpointTrigger) + 1;

/// Which material a placed tile is drawn with. DoNotChange keeps its template's.
enum class TrackTileMaterial {
    DefaultAvoidFracture,
    GlowingAvoidFracture,
    ReflectiveAvoidFracture,
    DecorativeAvoidFracture,
    DecorativeReflectiveAvoidFracture,
    DecorativeGlowingAvoidFracture,
    DoNotChange,
};
inline constexpr int kTrackTileMaterialCount = static_cast<int>(TrackTileMaterial::DoNotChange) + 1;

constexpr bool IsDecorative(TrackTileMaterial material) {
    return material >= TrackTileMaterial::DecorativeAvoidFracture &&
           material <= TrackTileMaterial::DecorativeGlowingAvoidFracture;
}

/// The value's name as written above, or its number when it has none.
std::string NameOf(TrackTileType type);
std::string NameOf(TrackTileMaterial material);
std::optional<TrackTileType> TrackTileTypeNamed(std::string_view name);
std::optional<TrackTileMaterial> TrackTileMaterialNamed(std::string_view name);

}  // namespace vantoro
