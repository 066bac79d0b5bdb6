#include "services/games/CloudSaveCover.h"

namespace vantoro {
namespace {

// Points are in picture heights, from the middle of the horizon.
constexpr int kWidth = kCloudSaveCoverWidth, kHeight = kCloudSaveCoverHeight;
constexpr float kPixel = 1.f / kHeight, kHorizon = 0.42f;
constexpr Color kNight = Color::Hex(0x070A1E), kDusk = Color::Hex(0x6B1E78), kNeon = Color::Hex(0x22E4FF);

/// How much of a pixel lies in a shape, by how far inside its edge the pixel is.
float Coverage(float depth) { return Clamp01(depth / kPixel + 0.5f); }

Color Sky(float x, float y) {
    constexpr float kSunRadius = 0.3f, kSunHeight = 0.16f, kBandSpacing = 0.05f;
    const Color sky = Lerp(kDusk, kNight, std::sqrt(y / (1 - kHorizon)));
    const Color sun = Lerp(Color::Hex(0xFF3D8B), Color::Hex(0xFFD25A), y / (kSunHeight + kSunRadius));
    const float depth = kSunRadius - std::hypot(x, y - kSunHeight);
    const float gap = (0.24f - y) * 0.05f;  // The bands part towards the horizon.
    const float band = Coverage(std::abs(Repeat(y, kBandSpacing) - kBandSpacing / 2) - gap);
    return Lerp(Lerp(sky, sun, 0.3f * std::exp(-8 * std::abs(depth))), sun, Coverage(depth) * band);
}

Color Road(float x, float below) {
    const float outside = std::abs(x) - 1.3f * below;
    const float dash = Repeat(0.9f / below, 1) < 0.5f ? Coverage(0.03f * below - std::abs(x)) : 0;
    const Color ground =
        Lerp(Lerp(kDusk, kNight, 0.5f + 3 * below), Color::Hex(0x121A3C), Coverage(-outside));
    const float edge = Coverage(0.04f * below - std::abs(outside)) + 0.4f * std::exp(-25 * std::abs(outside));
    return Lerp(ground, kNeon, edge + dash);
}

}  // namespace

Image CloudSaveCover() {
    Image cover(kWidth, kHeight);
    for (int row = 0; row < kHeight; ++row) {
        for (int column = 0; column < kWidth; ++column) {
            const float x = (column + 0.5f - kWidth / 2) * kPixel, y = (row + 0.5f) * kPixel - kHorizon;
            cover.At(column, row) = Color32::From(y >= 0 ? Sky(x, y) : Road(x, -y));
        }
    }
    return cover;
}

}  // namespace vantoro
