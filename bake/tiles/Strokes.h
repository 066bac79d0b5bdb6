#pragma once

#include <string_view>

#include "bake/tiles/SolidMesh.h"

namespace vantoro {

/// A line in the upright x-y plane. It is closed when it ends where it began.
using Stroke = std::vector<Vec2>;

/// The line as a bar of that width and depth, with mitred joints: one part for each stretch.
std::vector<Part> BarAlong(const Stroke& line, float width, float depth, Surface surface);
/// Slanted capitals that fill the box, to be read from -z. It knows only the letters of the game's two signs.
std::vector<Part> Lettering(std::string_view text, const BoundingBox& box);

}  // namespace vantoro
