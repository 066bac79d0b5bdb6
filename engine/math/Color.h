#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/math/Vec.h"

namespace vantoro {

/// Display (gamma) values, 0 to 1; more is allowed for glow.
struct Color {
    float r = 0, g = 0, b = 0, a = 1;

    /// 0xRRGGBB.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        return {(rgb >> 16 & 255) / 255.f, (rgb >> 8 & 255) / 255.f, (rgb & 255) / 255.f, alpha};
    }
    /// "#RRGGBB" or "#RRGGBBAA".
    static std::optional<Color> Parse(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Vec4 ToVec4() const { return {r, g, b, a}; }
    // Arithmetic covers all four channels.
    constexpr Color operator+(Color c) const { return {r + c.r, g + c.g, b + c.b, a + c.a}; }
    constexpr Color operator*(Color c) const { return {r * c.r, g * c.g, b * c.b, a * c.a}; }
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1}, kBlack{0, 0, 0, 1}, kClear{0, 0, 0, 0};

constexpr Color Lerp(Color from, Color to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

/// Eight bits a channel.
struct Color32 {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;

    static Color32 From(Color color);
    constexpr Color ToColor() const { return {r / 255.f, g / 255.f, b / 255.f, a / 255.f}; }
    constexpr bool operator==(const Color32&) const = default;
};

/// Hue (in turns), saturation and brightness, each 0 to 1.
struct HsbColor {
    float h = 0, s = 0, b = 0, a = 1;

    static HsbColor From(Color color);
    Color ToColor() const;
};

/// Hue takes the shorter arc; black and grey borrow what they lack from the other colour.
HsbColor Lerp(HsbColor from, HsbColor to, float t);

}  // namespace vantoro
