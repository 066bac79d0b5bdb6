// The heads-up display: distance, diamonds or time, speed and the pause button, each in a corner.
#include "core/GCtrl.h"
#include "engine/ui/UiAnimator.h"
#include "scenes/panels/Panels.h"
#include "screens/ScreenCtrl.h"
#include "screens/hud/CornerPanel.h"
#include "screens/hud/DiamondsPanelScript.h"
#include "screens/hud/DistancePanelScript.h"
#include "screens/hud/SpeedPanelScript.h"
#include "screens/hud/TimerPanelScript.h"

namespace vantoro {
namespace {

using namespace Widgets;

constexpr int kSpeedSegments = 12;
constexpr float kSlant = 0.25f;

UiRect& InCorner(UiRect& panel, ButtonPosition corner) {
    panel.GetObject().SetActive(false);
    panel.GetObject().Add<CornerPanel>(corner, Metrics::kControlHeight + Metrics::kMargin);
    return panel;
}

Label& Figure(UiRect& panel, std::string name, float fontSize, Vec2 anchor, Vec2 offset, Vec2 size) {
    Label& label = Readout(panel, std::move(name), fontSize, {anchor.x, 0.5f});
    label.Rect().Place(anchor, offset).Sized(size.x, size.y);
    return label;
}

Label& Unit(UiRect& row) {
    Label& unit = Readout(row, "Unit", 28, {0, 0.2f});
    unit.color = Palette::kAccent;
    return unit;
}

/// Rising from left to right, and from the accent colour to a hot one.
void BuildSpeedSegment(UiRect& bar, float share) {
    UiRect& segment = Box(bar, "Segment").Sized(20, Lerp(14, 44, share * share));
    const Color lit = Lerp(Palette::kAccent, Palette::kBad, (share - 0.55f) / 0.45f);
    UiImage& slot = segment.GetObject().Add<UiImage>();
    slot.shape = {.fill = Palette::kNight.WithAlpha(0.55f), .border = Palette::kLine, .borderWidth = 1, .slant = kSlant};
    Fill(segment, "Background", kWhite).shape = {.fill = lit.WithAlpha(0.3f), .slant = kSlant};
    Fill(segment, "Foreground", kWhite).shape = {.fill = lit, .glow = lit.WithAlpha(0.45f), .glowWidth = 8, .slant = kSlant};
}

void BuildSpeed(UiRect& frame, GCtrl& game) {
    UiRect& panel = InCorner(Column(frame, "Speed", 0), ButtonPosition::BottomRight);
    auto& script = panel.GetObject().Add<SpeedPanelScript>();
    game.speedPanelScript = script;
    game.screenCtrl->SpeedObject = panel.GetObject();

    UiRect& figure = Row(panel, "Figure", 10);
    script.speedValueText = Readout(figure, "Value", 88, Anchor::kRight);
    script.speedValueText->Rect().Grow().Sized(0, 100);
    script.speedKMPerHourText = Unit(figure);

    UiRect& bar = Row(panel, "Bar", 6);
    bar.GetObject().Get<LayoutGroup>()->alignment = Anchor::kBottomRight;
    for (int i = 0; i < kSpeedSegments; ++i) BuildSpeedSegment(bar, static_cast<float>(i) / (kSpeedSegments - 1));
    script.SpeedGraphicsRepresentation = bar.GetObject();
}

void BuildDistance(UiRect& frame, GCtrl& game) {
    UiRect& shown = Box(frame, "Distance").Stretch();
    shown.GetObject().SetActive(false);
    auto& script = shown.GetObject().Add<DistancePanelScript>();
    game.distancePanelScript = script;
    game.screenCtrl->DistanceObject = shown.GetObject();

    UiRect& figure = InCorner(Row(shown, "Figure", 10), ButtonPosition::TopLeft).Sized(0, 72);
    figure.GetObject().SetActive(true);
    script.distanceValueText = Readout(figure, "Value", 60, Anchor::kLeft);
    script.distanceValueText->Rect().minSize.x = 124;
    script.distanceKMPerHourText = Unit(figure);

    // It belongs here so that it goes when the display does.
    Label& warning = Readout(shown, "ReturnOnTrack", 52);
    warning.Rect().Place({0.5f, 0.75f}).Sized(Metrics::kPanelWidth, 70);
    warning.color = Palette::kBad;
    warning.GetObject().SetActive(false);
    game.ReturnOnTrackText = warning;
}

UiAnimator& Pulsing(const Component& part, float scale) {
    UiAnimator& animator = part.GetObject().Add<UiAnimator>();
    animator.AddMotion(DiamondsPanelScript::kIncreaseTrigger, {.seconds = 0.3f, .scale = scale});
    return animator;
}

void BuildDiamonds(UiRect& frame, GCtrl& game) {
    UiRect& panel = InCorner(Column(frame, "Diamonds", 0), ButtonPosition::TopRight);
    auto& script = panel.GetObject().Add<DiamondsPanelScript>();
    game.diamondPanelScript = script;
    game.screenCtrl->DiamondObject = panel.GetObject();

    UiRect& figure = Row(panel, "Figure", 10).Sized(0, 72);
    figure.GetObject().Get<LayoutGroup>()->alignment = Anchor::kRight;
    script.diamondImage = Icon(figure, "diamond", 48);
    script.DiamondsNumberText = Readout(figure, "Count", 60);
    script.DiamondsXText = Unit(figure);
    script.DiamondsXText->SetText("x");
    script.DiamondsMultiplierText = Unit(figure);
    script.diamondAnim = Pulsing(*script.diamondImage, 1.6f);
    script.diamondTextAnim = Pulsing(*script.DiamondsNumberText, 1.3f);

    script.DiamondsMultiplierDescriptionText = Readout(panel, "Next", 24, Anchor::kRight);
    script.DiamondsMultiplierDescriptionText->color = Palette::kTextDim;
}

void BuildTimer(UiRect& frame, GCtrl& game) {
    auto& script = game.screenCtrl->GetObject().Add<TimerPanelScript>();
    game.timerPanelScript = script;
    UiRect& panel = InCorner(Box(frame, "Timer"), ButtonPosition::TopRight).Sized(270, script.SingleTimeHeight);
    script.rt = panel;
    script.timerText = Figure(panel, "Time", 60, Anchor::kTopRight, {}, {270, 72});
    script.bestTimeText = Figure(panel, "Best", 28, Anchor::kTopRight, {0, -72}, {270, 34});
    script.bestTimeText->color = Palette::kAccent;
    script.TextDefaultColor = Palette::kText;
    script.TextBetterColor = Palette::kGood;
    script.TextWorseColor = Palette::kBad;
}

void BuildPauseButton(UiRect& frame, ScreenCtrl& screens) {
    Button& button = Bound(IconButton(frame, "PauseButton", "pause"), screens, &ScreenCtrl::BackButtonTouched);
    button.navigable = false;  // The keys and the stick are steering.
    button.Rect().Place(Anchor::kBottomLeft);
    button.GetObject().SetActive(false);
    screens.BackButtonPauseObject = button.GetObject();
}

}  // namespace

void BuildDisplay(UiRect& parent, GCtrl& game) {
    UiRect& frame = Box(parent, "Display").Stretch(Metrics::kMargin);
    BuildDistance(frame, game);
    BuildDiamonds(frame, game);
    BuildTimer(frame, game);
    BuildSpeed(frame, game);
    BuildPauseButton(frame, *game.screenCtrl);
}

}  // namespace vantoro
