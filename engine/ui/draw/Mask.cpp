#include "engine/ui/draw/Mask.h"

namespace vantoro {
namespace {

/// Averages along the rows, which grow to hold the result, and swaps rows with columns.
Mask SmearAndTranspose(const Mask& mask, int radius) {
    const int window = 2 * radius + 1;
    Mask result(mask.height, mask.width + 2 * radius);
    for (int y = 0; y < mask.height; ++y)
        for (int x = 0, sum = 0; x < result.height; ++x) {
            if (x < mask.width) sum += mask.At(x, y);
            if (x >= window) sum -= mask.At(x - window, y);
            result.At(y, x) = static_cast<std::uint8_t>(sum / window);
        }
    return result;
}

}  // namespace

Mask Mask::Blurred(int radius) const {
    Mask soft = *this;
    for (int pass = 0; pass < 4; ++pass) soft = SmearAndTranspose(soft, radius);
    soft.left = left - 2 * radius;
    soft.bottom = bottom - 2 * radius;
    return soft;
}

}  // namespace vantoro
