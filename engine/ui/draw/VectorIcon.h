#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/math/Vec.h"

namespace vantoro {

struct Mask;

/// A drawing of lines and filled outlines on a square of 24 units, with y up.
struct VectorIcon {
    static constexpr float kSide = 24;

    struct Path {
        std::vector<Vec2> points;
        float width = 2;  ///< Of its line, which has round ends and corners.
        bool filled = false;
    };
    std::vector<Path> paths;

    /// The one shared instance of that entry of ui/icons.json. Throws FatalError when there is none.
    static std::shared_ptr<const VectorIcon> Load(std::string_view name);

    Mask Rasterize(int pixels) const;
};

}  // namespace vantoro
