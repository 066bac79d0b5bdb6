#pragma once

#include <cstdint>
#include <vector>

namespace vantoro {

/// How much of each pixel a glyph or an icon covers. Row 0 is the bottom one.
struct Mask {
    int width = 0, height = 0;
    int left = 0, bottom = 0;  ///< Of its corner, from the point it is drawn at.
    std::vector<std::uint8_t> coverage;

    Mask() = default;
    Mask(int width, int height)
        : width(width), height(height), coverage(static_cast<std::size_t>(width) * height) {}

    std::uint8_t& At(int x, int y) { return coverage[static_cast<std::size_t>(y) * width + x]; }
    std::uint8_t At(int x, int y) const { return coverage[static_cast<std::size_t>(y) * width + x]; }

    /// A soft copy, larger by twice `radius` on each side.
    Mask Blurred(int radius) const;
};

}  // namespace vantoro
