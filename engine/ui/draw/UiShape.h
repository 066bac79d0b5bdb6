#pragma once

#include <optional>

#include "engine/math/Color.h"

namespace vantoro {

/// How a box is drawn. Lengths are in canvas units.
struct UiShape {
    Color fill = kWhite;
    /// Makes the fill a gradient that ends in this colour, at the bottom or else at the right.
    std::optional<Color> fillEnd;
    bool horizontal = false;
    Color border = kClear;
    float borderWidth = 0;
    /// Light that spills outwards.
    Color glow = kClear;
    float glowWidth = 0;
    float radius = 0;   ///< Rounds all four corners.
    float chamfer = 0;  ///< Cuts off the top left and bottom right corners.
    float slant = 0;    ///< Leans it: how far right it goes for each unit up.
};

}  // namespace vantoro
