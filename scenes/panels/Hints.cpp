// What speaks to the player over a run: the tutorial, the countdown and the version label.
#include "core/GCtrl.h"
#include "engine/ui/UiAnimator.h"
#include "scenes/panels/Panels.h"
#include "scenes/widgets/Looks.h"
#include "screens/ScreenCtrl.h"
#include "screens/hud/HUDVersion.h"
#include "screens/hud/MessageText.h"
#include "screens/hud/timer/TimerCountdown.h"

namespace vantoro {
namespace {

using namespace Widgets;

UiRect& KeyCap(UiRect& row) {
    UiImage& cap = Fill(row, "Key", kWhite);
    cap.shape = {.fill = Palette::kAccent.WithAlpha(0.12f),
                 .border = Palette::kAccent,
                 .borderWidth = 2,
                 .glow = Palette::kAccent.WithAlpha(0.35f),
                 .glowWidth = 12,
                 .radius = 10};
    return cap.Rect().Sized(60, 60);
}

/// What turns the vehicle one way: two keys, or just an arrow where the screen is touched.
void AddTurnSign(UiRect& plate, bool keys, std::string_view arrow, std::string_view letter) {
    UiRect& row = Row(plate, "Turn", 10);
    // With keys the row gets two caps, such as A and then the arrow; without them it gets a single
    // bare arrow, drawn larger at 56 instead of 34.
    if (keys) Line(KeyCap(row), "Letter", letter, 32).bold = true;
    keys ? Icon(KeyCap(row), arrow, 34, Palette::kText) : Icon(row, arrow, 56);
}

void BuildMessage(UiRect& parent, bool keys) {
    // The offset from the top sits on this holder, so the plate's own position within it stays at
    // zero.
    UiRect& belowDisplay = Box(parent, "BelowDisplay").Place(Anchor::kTop, {0, -130});
    UiRect& plate = Plate(belowDisplay, "Message").Place(Anchor::kTop).Sized(Metrics::kPanelWidth, 0);
    plate.GetObject().Get<UiImage>()->shape = Looks::PanelShape();
    plate.GetObject().Get<LayoutGroup>()->padding = {32, 24};
    AddTurnSign(plate, keys, "prev", "A");
    Label& text = Paragraph(plate, "Text");
    text.Rect().Grow();
    // With keys each sign takes 60 + 10 + 60 = 130 of the width, against 56 for a bare arrow. That
    // leaves the text 148 less, hence the smaller size.
    text.fontSize = keys ? 29 : 34;
    // The row follows the order in which its children are added, so this sign has to come after
    // the text to stand on its right.
    AddTurnSign(plate, keys, "next", "D");
    plate.GetObject().Add<MessageText>().text = text;
}

// Fills the template's object, to which it must first add a UiRect. It sets no place or size for
// the half itself, so a copy has to be given them.
void BuildTouchHalf(SceneObject& object) {
    UiRect& half = object.Add<UiRect>();
    UiImage& zone = Fill(half, "Zone", kWhite);
    zone.Rect().Stretch(10);
    zone.shape = {.fill = Palette::kAccent.WithAlpha(0),
                  .fillEnd = Palette::kAccent.WithAlpha(0.2f),
                  .border = Palette::kAccent.WithAlpha(0.5f),
                  .borderWidth = 2,
                  .radius = 20};
    Icon(half, "touch", 150, Palette::kText).Rect().Place({0.5f, 0.4f});
}

void BuildCountdown(UiRect& parent, ScreenCtrl& screens) {
    // The radius of 110 below is half of each side, which makes the box a disc, so the two have to
    // change together.
    UiRect& disc = Box(parent, "Countdown").Place({0.5f, 0.72f}).Sized(220, 220);
    disc.GetObject().SetActive(false);
    disc.GetObject().Add<UiImage>().shape = {.fill = Palette::kNight.WithAlpha(0.75f),
                                             .border = Palette::kAccent,
                                             .borderWidth = 5,
                                             .glow = Palette::kAccent.WithAlpha(0.6f),
                                             .glowWidth = 30,
                                             .radius = 110};
    disc.GetObject().Add<UiAnimator>().AddMotion(TimerCountdown::kNumberTrigger,
                                                 {.seconds = 0.2f, .scale = 1.35f});
    // Shares the disc's object with the animator, so the number and the disc swell together.
    Label& number = disc.GetObject().Add<Label>();
    number.fontSize = 160;
    number.bold = true;
    number.halo = Palette::kAccent;
    // Lives under the screens' object and not on the disc, which starts hidden, so the countdown's
    // script stays active while the disc is not.
    screens.timerCountdown = screens.GetObject().AddChild("TimerCountdown").Add<TimerCountdown>();
    screens.timerCountdown->timerText = number;
}

void BuildVersion(UiRect& parent, GCtrl& game) {
    Label& label = Readout(parent, "Version", 18);
    // As tall as the margin, which keeps the label in the strip that the display's frame leaves
    // free along the bottom.
    label.Rect().Place(Anchor::kBottom).Sized(200, Metrics::kMargin);
    label.GetObject().SetActive(false);
    game.hudVersion = label.GetObject().Add<HUDVersion>();
    game.hudVersion->version = VANTORO_VERSION;
}

}  // namespace

// Reads ispc to choose between keys and touch, so the flag must be set by now, as must screenCtrl.
// The touch template is made in either case.
void BuildHints(UiRect& parent, GCtrl& game) {
    BuildMessage(parent, game.ispc);
    game.screenCtrl->TutorialTouchPanelTemplate = Template("TutorialTouchPanel", BuildTouchHalf);
    BuildCountdown(parent, *game.screenCtrl);
    BuildVersion(parent, game);
}

}  // namespace vantoro
