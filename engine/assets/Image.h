#pragma once

#include <limits>
#include <string>
#include <vector>

#include "engine/math/Color.h"

namespace vantoro {

/// Pixels in memory. Row 0 is the bottom one.
struct Image {
    int width = 0, height = 0;
    std::vector<Color32> pixels;

    Image() = default;
    Image(int width, int height, Color32 fill = {})
        : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill) {}

    Color32& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    Color32 At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

    /// The bytes of a PNG file, and back. Bad bytes throw FatalError naming `source`: so do a header that
    /// cannot be read, a critical chunk of an unknown kind, image data that inflates past what the
    /// header says, and a picture larger than the most asked for, each before any memory is taken for the
    /// pixels. A pixel whose index lies past its palette's colours is opaque black.
    std::string ToPng() const;
    static Image FromPng(std::string_view bytes, const std::string& source,
                         int mostWidth = std::numeric_limits<int>::max(),
                         int mostHeight = std::numeric_limits<int>::max());
};

}  // namespace vantoro
