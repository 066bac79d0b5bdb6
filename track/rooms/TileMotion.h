#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/math/Vec.h"

namespace vantoro {

enum class RotateMode {
    None,
    FullLooping,        ///< Keeps turning.
    LimitedLooping,     ///< Swings forth and back.
    LimitedNonLooping,  ///< Turns once and stays.
};
using RotateSelfMode = RotateMode;
using RotateAroundPivotMode = RotateMode;

std::string NameOf(RotateMode mode);
std::optional<RotateMode> RotateModeNamed(std::string_view name);

/// How a tile moves. The default is not at all.
struct TileMotion {
    RotateMode RotMode = RotateMode::None;
    Vec3 Rot;               ///< Euler degrees a second, about the tile's own axes.
    float LimLoopTime = 0;  ///< Seconds of one swing, or of the whole motion.
    float ActD = 0;         ///< It moves only while the vehicle is within this many tiles; 0 is always.
    float RotAdv = 0;       ///< Seconds of head start.

    bool IsApplyingTransformation() const { return RotMode != RotateMode::None && Rot != Vec3{}; }
    bool operator==(const TileMotion&) const = default;
};

/// The tile turns on the spot.
struct TileRotateSelf : TileMotion {};

/// The tile circles a point and keeps its orientation.
struct TileRotateAroundPivot : TileMotion {
    Vec3 PivotPoint;  ///< From the tile's origin along its own axes, in tile units.

    bool IsApplyingTransformation() const {
        return TileMotion::IsApplyingTransformation() && PivotPoint != Vec3{};
    }
    bool operator==(const TileRotateAroundPivot&) const = default;
};

}  // namespace vantoro
