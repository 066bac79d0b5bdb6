/*
 * Builds the video card: a drawn evening landscape, the game's title, and a panel that holds a
 * countdown and an ending. The helpers create the widgets and store those that change later in the
 * VideoCard component, which therefore has to exist before they run. Countdown and ending occupy
 * the same panel as two groups, of which only the countdown is visible at first. Landscape and
 * title are both placed from the shared horizon height, so moving it moves them together.
 */
#include "core/GCtrl.h"
#include "core/text/L.h"
#include "engine/base/Text.h"
#include "scenes/services/ServiceScreens.h"
#include "scenes/widgets/Widgets.h"
#include "services/ServiceTexts.h"
#include "services/ads/VideoCard.h"

namespace vantoro {
namespace {

using namespace Widgets;

constexpr float kHorizon = 0.42f;  // As a share of the screen's height.
constexpr Color kDusk = Color::Hex(0x6B1E78), kSunTop = Color::Hex(0xFFD25A),
                kSunBottom = Color::Hex(0xFF3D8B);

/// A band across the parent, between two shares of its height.
UiImage& AddBand(Parent parent, std::string name, Color top, Color bottom, float from, float to) {
    UiImage& band = Fill(parent, std::move(name), kWhite);
    band.shape = {.fill = top, .fillEnd = bottom};
    // The vertical anchors are set after Stretch so that they have the last word on the height;
    // the width stays that of the parent.
    band.Rect().Stretch();
    band.Rect().anchorMin.y = from;
    band.Rect().anchorMax.y = to;
    return band;
}

// A band whose two edges are at the same height has no thickness of its own, so the 3 units set
// below are all it gets. The height is a share of the parent's, with 1 at its top edge.
UiImage& AddLightLine(Parent parent, std::string name, Color color, float height) {
    UiImage& line = AddBand(parent, std::move(name), color, color, height, height);
    line.Rect().size.y = 3;
    line.shape.glow = color.WithAlpha(0.5f);
    line.shape.glowWidth = 14;
    return line;
}

// A square of 400 with a corner radius of 200 comes out as a circle. Its centre is 40 above the
// horizon, so it reaches from 160 below to 240 above.
void AddSun(UiRect& screen) {
    constexpr float kRadius = 200;
    UiImage& sun = Fill(screen, "Sun", kWhite);
    sun.shape = {.fill = kSunTop,
                 .fillEnd = kSunBottom,
                 .glow = kSunBottom.WithAlpha(0.55f),
                 .glowWidth = 110,
                 .radius = kRadius};
    sun.Rect().Place({0.5f, kHorizon}, {0, 40}).Sized(2 * kRadius, 2 * kRadius).pivot = Anchor::kCentre;
}

void AddScenery(UiRect& screen, VideoCard& card) {
    constexpr int kRoadLines = 9;
    AddBand(screen, "Sky", Palette::kNight, kDusk, kHorizon, 1);
    AddSun(screen);
    // Added after the sun so that it covers the part of the disc below the horizon.
    UiImage& ground = AddBand(screen, "Ground", Color::Hex(0x1A0F3A), Palette::kNight, 0, kHorizon);
    // The lines all start at the ground's top edge, which is the horizon, and are handed to the
    // card through roadLines.
    for (int i = 0; i < kRoadLines; ++i)
        card.roadLines.push_back(AddLightLine(ground, "Line", kSunBottom, 1));
    // Kept out of roadLines, so the card has no hold on it and it stays where it is.
    AddLightLine(ground, "Horizon", Palette::kAccent, 1);
}

// The column's lower edge is 270 above the horizon. The sun ends at 240, which leaves a gap of 30
// between them.
void AddTitle(UiRect& screen, const ServiceTexts& texts) {
    UiRect& column = Column(screen, "Titles", 0).Sized(Metrics::kPanelWidth, 0);
    column.Place({0.5f, kHorizon}, {0, 270}).pivot = Anchor::kBottom;
    Label& title = Title(column, "Title", "VANTORO");
    title.fontSize = 110;
    title.letterSpacing = 0.18f;
    Line(column, "Slogan", Text::Upper(texts["slogan"]));
}

// Used in both groups, so the amount promised while watching and the amount shown at the end come
// from the same constant.
void AddRewardRow(UiRect& parent, std::string_view text) {
    UiRect& row = Row(parent, "Reward");
    Caption(row, "Text", Text::Upper(text)).color = Palette::kText;
    Icon(row, "diamond");
    Value(row, "Amount", "+" + std::to_string(GCtrl::DPerV));
}

void AddCountdown(UiRect& panel, VideoCard& card, const ServiceTexts& texts) {
    UiRect& column = Column(panel, "Watching");
    AddRewardRow(column, texts["watchToTheEnd"]);
    UiRect& row = Row(column, "Countdown");
    UiImage& track = Fill(row, "Track", Palette::kLine);
    track.Rect().Grow().size.y = 12;
    // The card keeps the bar's rectangle, not its image, since progress is a matter of size.
    card.progress = Fill(track, "Progress", Palette::kAccent).Rect().Stretch();
    card.countdownText = Value(row, "Seconds");
    card.countdownText->fontSize = 48;
    // The track takes the row's spare width, so without a minimum here it would change length with
    // the width of the number.
    card.countdownText->Rect().minSize.x = 48;
    card.whileWatching = column.GetObject();
}

void AddEnding(UiRect& panel, VideoCard& card, const ServiceTexts& texts) {
    UiRect& column = Column(panel, "Watched");
    AddRewardRow(column, texts["rewardEarned"]);
    card.continueButton = PrimaryButton(column, "Continue");
    card.continueButton->label->SetText(Text::Upper(L::continueStr));
    card.afterWatching = column.GetObject();
    // The ending starts hidden, and the card holds both groups so that it can exchange them.
    card.afterWatching->SetActive(false);
}

}  // namespace

VideoCard& OpenVideoCard(SceneObject& canvas) {
    const ServiceTexts texts;
    UiRect& screen = Screen(canvas, "VideoCard", false);
    MakeModal(screen);
    VideoCard& card = screen.GetObject().Add<VideoCard>();
    AddScenery(screen, card);
    AddTitle(screen, texts);
    UiRect& panel = Panel(screen, "Panel", 760).Place(Anchor::kBottom, {0, 2 * Metrics::kMargin});
    AddCountdown(panel, card, texts);
    AddEnding(panel, card, texts);

    Button& close = IconButton(screen, "Close", "close");
    close.Rect().Place(Anchor::kTopRight, {-Metrics::kMargin, -Metrics::kMargin});
    // Needs AddEnding to have run, as that sets continueButton. Both buttons call the same Close,
    // which is not told which of them was pressed.
    for (Button* button : {&close, card.continueButton.Get()})
        button->onClick.Add(card, [&card] { card.Close(); });
    // The continue button is still hidden at this point, so focus goes to the close button.
    card.firstFocus = close;
    screen.GetObject().SetActive(true);
    return card;
}

}  // namespace vantoro
