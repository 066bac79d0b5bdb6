/*
 * Draws the game's name as separate letter images in two layers, with a broken stripe beneath.
 * BuildLogo adds the magenta layer first and the light one second, both through AddLettering, then
 * the stripe.
 */
#include "engine/ui/UiAnimator.h"
#include "scenes/panels/Panels.h"

namespace vantoro {
namespace {

constexpr Color kMagenta = Color::Hex(0xFF2FB4);
constexpr float kLetterSize = 168, kSlant = 0.25f;

struct Letter {
    char name;
    float x;  // Of its middle, kerned by eye.
};
constexpr Letter kLetters[] = {{'V', -368}, {'A', -266}, {'N', -134}, {'T', -12},
                               {'O', 112},  {'R', 238},  {'O', 362}};

/// The letters fly in one after another, as the road's shards do.
void AddLettering(UiRect& logo, Color color, Color glow, Vec2 offset) {
    for (const Letter& letter : kLetters) {
        UiImage& image = Widgets::Icon(logo, std::string("title ") + letter.name, kLetterSize, kWhite);
        image.shape = {.fill = color, .glow = glow};
        image.Rect().anchoredPosition = offset + Vec2{letter.x, 12};
        // Turns the letter's place into 0 to 1, left to right. V at -368 gives 0.04, so it takes
        // 0.37 s from 132 units away; the last O at 362 gives about 0.95, so it takes about 0.83 s
        // from 406. Both layers use the same x, so a letter and its magenta copy move together.
        const float share = InverseLerp(-400, 400, letter.x);
        image.GetObject().Add<UiAnimator>().entrance = {
            .seconds = 0.35f + 0.5f * share, .alpha = 0, .offset = {120 + 300 * share, 0}};
    }
}

/// A stripe under the name that breaks up towards its end.
void AddStripe(UiRect& logo) {
    // With gaps growing from 8 to 23, these lengths run from -410 to 411, about even around the
    // middle.
    constexpr float kLengths[] = {470, 110, 62, 38, 24, 15, 9};
    float x = -410, gap = 8;
    for (float length : kLengths) {
        const auto colorAt = [](float at) {
            return Lerp(Palette::kAccent, kMagenta, InverseLerp(-300, 300, at));
        };
        UiImage& piece = Widgets::Fill(logo, "Stripe", kWhite);
        piece.shape = {.fill = colorAt(x),
                       .fillEnd = colorAt(x + length),
                       .horizontal = true,
                       .glow = colorAt(x + length / 2).WithAlpha(0.5f),
                       .glowWidth = 16,
                       .slant = kSlant};
        // Rects are placed by their middle: the first piece starts at -410, is 470 long and so
        // sits at -175.
        piece.Rect().Sized(length, 9).anchoredPosition = {x + length / 2, -78};
        x += length + gap;
        gap += 3;
    }
}

}  // namespace

UiRect& BuildLogo(UiRect& parent) {
    UiRect& logo = Widgets::Box(parent, "Logo").Sized(Metrics::kPanelWidth, kLetterSize);
    AddLettering(logo, kMagenta, kMagenta, {5, -6});
    AddLettering(logo, Palette::kText, Palette::kAccent, {});
    AddStripe(logo);
    return logo;
}

}  // namespace vantoro
