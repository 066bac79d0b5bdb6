/*
 * Converts colours to and from text, bytes and hue, and blends them by hue.
 */
#include "engine/math/Color.h"

#include <algorithm>
#include <charconv>

namespace vantoro {

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    std::uint32_t number = 0;
    const char* end = text.data() + text.size();
    // A bad digit stops from_chars early, as in "#12G456", so anything short of the end is
    // refused.
    if (std::from_chars(text.data() + 1, end, number, 16).ptr != end) return std::nullopt;
    return text.size() == 7 ? Hex(number) : Hex(number >> 8, (number & 255) / 255.f);
}

Color32 Color32::From(Color color) {
    const auto byte = [](float value) {
        // Rounds to the nearest step, 0.5 giving 128; the test for value > 0 also turns NaN into
        // 0.
        return static_cast<std::uint8_t>(value > 0 ? Clamp01(value) * 255 + 0.5f : 0);
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

HsbColor HsbColor::From(Color color) {
    const float most = std::max({color.r, color.g, color.b});
    const float spread = most - std::min({color.r, color.g, color.b});
    if (most <= 0 || spread <= 0) return {0, 0, most, color.a};
    const float sixths = most == color.r   ? (color.g - color.b) / spread
                         : most == color.g ? (color.b - color.r) / spread + 2
                                           : (color.r - color.g) / spread + 4;
    // The hue can be negative when red leads: (1, 0, 0.5) gives -0.5 sixths, wrapped to 11/12.
    return {Repeat(sixths / 6, 1), spread / most, most, color.a};
}

Color HsbColor::ToColor() const {
    const auto channel = [this](float phase) {
        // For pure red, h is 0 and phases 5, 3 and 1 clamp to 0, 1 and 1, so only red keeps the
        // full b.
        const float sixths = Repeat(phase + h * 6, 6);
        return b - b * s * Clamp01(std::min(sixths, 4 - sixths));
    };
    return {channel(5), channel(3), channel(1), a};
}

HsbColor Lerp(HsbColor from, HsbColor to, float t) {
    const auto borrow = [](HsbColor& color, const HsbColor& other) {
        if (color.b == 0) color.s = other.s;
        if (color.b == 0 || (color.s == 0 && other.b != 0)) color.h = other.h;
    };
    borrow(from, to);
    borrow(to, from);
    // From 0.9 to 0.1 the delta is 72 degrees, 0.2 of a turn, so halfway is 1, wrapped to 0.
    const float hue = from.h + DeltaAngle(from.h * 360, to.h * 360) / 360 * Clamp01(t);
    return {Repeat(hue, 1), Lerp(from.s, to.s, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

}  // namespace vantoro
