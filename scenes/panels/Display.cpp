// The heads-up display: distance, diamonds or time, speed and the pause button, each in a corner.
#include "core/GCtrl.h"
#include "engine/ui/UiAnimator.h"
#include "scenes/panels/Panels.h"
#include "screens/ScreenCtrl.h"
#include "screens/hud/CornerPanel.h"
#include "screens/hud/DiamondsPanelScript.h"
#include "screens/hud/DistancePanelScript.h"
#include "screens/hud/SpeedPanelScript.h"
#include "screens/hud/timer/TimerPanelScript.h"

namespace vantoro {
namespace {

using namespace Widgets;

// Must be at least 2, because BuildSpeed divides by one less than this.
constexpr int kSpeedSegments = 12;
// The distance, diamonds and timer share the figure's size and height, so that their numbers match
// across the corners; the speed uses larger ones of its own.
constexpr float kSlant = 0.25f, kFigureSize = 52, kFigureHeight = 64;

/// A column on glass, hidden until a run shows it.
UiRect& CornerColumn(UiRect& frame, std::string name, ButtonPosition corner) {
    UiRect& panel = Column(frame, std::move(name), 0);
    panel.GetObject().SetActive(false);
    panel.GetObject().Get<LayoutGroup>()->padding = {22, 8};
    panel.GetObject().Add<CornerPanel>(corner, Metrics::kControlHeight + Metrics::kGap);
    AddGlass(panel);
    return panel;
}

Label& Unit(UiRect& row) {
    Label& unit = Readout(row, "Unit", 28, {0, 0.2f});
    unit.color = Palette::kAccent;
    return unit;
}

/// Rising from left to right, and from the accent colour to a hot one.
void BuildSpeedSegment(UiRect& bar, float share) {
    UiRect& segment = Box(bar, "Segment").Sized(16, Lerp(12, 30, share));
    // The blend begins above a share of 0.55. Of twelve segments the seventh, at 6/11 = 0.545, is
    // still just below it, the eighth, at 7/11 = 0.636, is blended by 0.19, and the last by 1.
    // Lower segments pass a negative factor, down to -1.22 for the first, so their plain accent
    // colour depends on Lerp holding the factor at 0.
    const Color lit = Lerp(Palette::kAccent, Palette::kBad, (share - 0.55f) / 0.45f);
    UiImage& slot = segment.GetObject().Add<UiImage>();
    slot.shape = {.fill = Palette::kLine.WithAlpha(0.16f), .slant = kSlant};
    Fill(segment, "Background", kWhite).shape = {.fill = lit.WithAlpha(0.3f), .slant = kSlant};
    Fill(segment, "Foreground", kWhite).shape = {
        .fill = lit, .glow = lit.WithAlpha(0.45f), .glowWidth = 8, .slant = kSlant};
}

void BuildSpeed(UiRect& frame, GCtrl& game) {
    UiRect& panel = CornerColumn(frame, "Speed", ButtonPosition::BottomRight);
    auto& script = panel.GetObject().Add<SpeedPanelScript>();
    game.speedPanelScript = script;
    game.screenCtrl->SpeedObject = panel.GetObject();

    UiRect& figure = Row(panel, "Figure", 10);
    script.speedValueText = Readout(figure, "Value", 72, Anchor::kRight);
    script.speedValueText->Rect().Grow().Sized(0, 84);
    // Lies stretched over the value with the same size and alignment, so that its zero falls where
    // the value's last digit would be. A change to the look of one has to be made to the other.
    script.standstillText = Line(*script.speedValueText, "Standstill", "0", 72);
    script.standstillText->Rect().Stretch();
    script.standstillText->alignment = Anchor::kRight;
    script.standstillText->bold = true;
    script.standstillText->color = Palette::kTextDisabled;
    script.speedKMPerHourText = Unit(figure);

    UiRect& bar = Row(panel, "Bar", 5);
    bar.GetObject().Get<LayoutGroup>()->alignment = Anchor::kBottomRight;
    // Dividing by one less than the count makes the shares run from 0/11 to 11/11, so the first
    // segment is 12 high and the last reaches the full 30.
    for (int i = 0; i < kSpeedSegments; ++i)
        BuildSpeedSegment(bar, static_cast<float>(i) / (kSpeedSegments - 1));
    script.SpeedGraphicsRepresentation = bar.GetObject();
    Space(panel, 10);
}

// The label goes on the box itself and not on a child, so the object of the returned label is the
// whole warning: activating it shows the glass and the words together.
Label& BuildWarning(UiRect& parent) {
    UiRect& box = Box(parent, "ReturnOnTrack").Place({0.5f, 0.76f}).Sized(780, 84);
    UiShape& glass = AddGlass(box);
    glass.fill.a = 0.85f;
    glass.border = Palette::kBad;
    glass.glow = Palette::kBad.WithAlpha(0.5f);
    glass.glowWidth = 20;
    box.GetObject().SetActive(false);
    Label& warning = box.GetObject().Add<Label>();
    warning.fontSize = 42;
    warning.bold = true;
    warning.color = Palette::kBad;
    return warning;
}

void BuildDistance(UiRect& frame, GCtrl& game) {
    // Covers the whole frame, so that the corner panel and the warning can each be placed against
    // the full display and still be shown and hidden as one.
    UiRect& shown = Box(frame, "Distance").Stretch();
    shown.GetObject().SetActive(false);
    auto& script = shown.GetObject().Add<DistancePanelScript>();
    game.distancePanelScript = script;
    game.screenCtrl->DistanceObject = shown.GetObject();

    UiRect& panel = CornerColumn(shown, "Panel", ButtonPosition::TopLeft);
    // CornerColumn leaves its panel hidden, but here the parent is the object handed to the
    // screens. Without this line the panel would stay hidden when the parent is shown.
    panel.GetObject().SetActive(true);
    UiRect& figure = Row(panel, "Figure", 10).Sized(0, kFigureHeight);
    script.distanceValueText = Readout(figure, "Value", kFigureSize, Anchor::kRight);
    // Keeps the panel from narrowing below this width while the number is short.
    script.distanceValueText->Rect().minSize.x = 112;
    script.distanceKMPerHourText = Unit(figure);

    game.ReturnOnTrackText = BuildWarning(shown);  // Here, so that it goes when the display does.
}

// The motion answers to the trigger named by DiamondsPanelScript. The icon and the count both use
// it and differ only in how far they swell, 1.6 against 1.3.
UiAnimator& Pulsing(const Component& part, float scale) {
    UiAnimator& animator = part.GetObject().Add<UiAnimator>();
    animator.AddMotion(DiamondsPanelScript::kIncreaseTrigger, {.seconds = 0.3f, .scale = scale});
    return animator;
}

void BuildDiamonds(UiRect& frame, GCtrl& game) {
    UiRect& panel = CornerColumn(frame, "Diamonds", ButtonPosition::TopRight);
    auto& script = panel.GetObject().Add<DiamondsPanelScript>();
    game.diamondPanelScript = script;
    game.screenCtrl->DiamondObject = panel.GetObject();

    UiRect& figure = Row(panel, "Figure", 10).Sized(0, kFigureHeight);
    figure.GetObject().Get<LayoutGroup>()->alignment = Anchor::kRight;
    script.diamondImage = Icon(figure, "diamond", 44);
    script.DiamondsNumberText = Readout(figure, "Count", kFigureSize);
    script.DiamondsXText = Unit(figure);
    // Both labels made by Unit carry the same object name, so they are told apart by the script's
    // references and not by a search for the name.
    script.DiamondsXText->SetText("x");
    script.DiamondsMultiplierText = Unit(figure);
    script.diamondAnim = Pulsing(*script.diamondImage, 1.6f);
    script.diamondTextAnim = Pulsing(*script.DiamondsNumberText, 1.3f);

    script.DiamondsMultiplierDescriptionText = Readout(panel, "Next", 24, Anchor::kRight);
    script.DiamondsMultiplierDescriptionText->color = Palette::kTextDim;
}

void BuildTimer(UiRect& frame, GCtrl& game) {
    // The script sits on the screens' object and not on its panel, which starts hidden, so it is
    // not switched off along with the panel. It reaches the panel through rt.
    auto& script = game.screenCtrl->GetObject().Add<TimerPanelScript>();
    game.timerPanelScript = script;
    // Set before the panel is made, because the panel takes its first height from
    // SingleTimeHeight. The panel shares its corner with the diamonds, so the two are not meant to
    // be shown together.
    script.SingleTimeHeight = 80;
    script.DoubleTimeHeight = 114;
    script.rt = CornerColumn(frame, "Timer", ButtonPosition::TopRight).Sized(280, script.SingleTimeHeight);
    script.timerText = Readout(*script.rt, "Time", kFigureSize, Anchor::kRight);
    script.timerText->Rect().Sized(0, kFigureHeight);
    script.bestTimeText = Readout(*script.rt, "Best", 28, Anchor::kRight);
    script.bestTimeText->color = Palette::kAccent;
    script.TextDefaultColor = Palette::kText;
    script.TextBetterColor = Palette::kGood;
    script.TextWorseColor = Palette::kBad;
}

void BuildPauseButton(UiRect& frame, ScreenCtrl& screens) {
    Button& button =
        Bound(IconButton(frame, "PauseButton", "pause"), screens, &ScreenCtrl::BackButtonTouched);
    button.navigable = false;  // The keys and the stick are steering.
    button.Rect().Place(Anchor::kBottomLeft);
    button.GetObject().SetActive(false);
    screens.BackButtonPauseObject = button.GetObject();
}

}  // namespace

// Needs game.screenCtrl to be set, since each of the builders here stores a part in it or adds a
// script to its object. The parts are made hidden, so nothing shows until it is activated.
void BuildDisplay(UiRect& parent, GCtrl& game) {
    UiRect& frame = Box(parent, "Display").Stretch(Metrics::kMargin);
    BuildDistance(frame, game);
    BuildDiamonds(frame, game);
    BuildTimer(frame, game);
    BuildSpeed(frame, game);
    BuildPauseButton(frame, *game.screenCtrl);
}

}  // namespace vantoro
