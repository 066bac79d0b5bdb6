// What speaks to the player over a run: the tutorial, the countdown and the version label.
#include "core/GCtrl.h"
#include "engine/ui/UiAnimator.h"
#include "scenes/panels/Panels.h"
#include "screens/ScreenCtrl.h"
#include "screens/hud/HUDVersion.h"
#include "screens/hud/MessageText.h"
#include "screens/hud/TimerCountdown.h"

namespace vantoro {
namespace {

using namespace Widgets;

void BuildMessage(UiRect& parent) {
    UiRect& belowDisplay = Box(parent, "BelowDisplay").Place(Anchor::kTop, {0, -130});
    UiRect& plate = Plate(belowDisplay, "Message").Place(Anchor::kTop).Sized(800, 0);
    Icon(plate, "prev", 56);
    Label& text = Paragraph(plate, "Text");
    text.Rect().Grow();
    text.fontSize = 36;
    text.color = Palette::kText;
    text.alignment = Anchor::kCentre;
    Icon(plate, "next", 56);
    plate.GetObject().Add<MessageText>().text = text;
}

void BuildTouchHalf(SceneObject& object) {
    UiRect& half = object.Add<UiRect>();
    UiImage& zone = Fill(half, "Zone", kWhite);
    zone.Rect().Stretch(10);
    zone.shape = {.fill = Palette::kAccent.WithAlpha(0), .fillEnd = Palette::kAccent.WithAlpha(0.2f),
                  .border = Palette::kAccent.WithAlpha(0.5f), .borderWidth = 2, .radius = 20};
    Icon(half, "touch", 150, Palette::kText).Rect().Place({0.5f, 0.4f});
}

void BuildCountdown(UiRect& parent, ScreenCtrl& screens) {
    Label& number = Title(parent, "Countdown");
    number.fontSize = 260;
    number.letterSpacing = 0;
    number.Rect().Place({0.5f, 0.75f}).Sized(400, 320);
    number.GetObject().Add<UiAnimator>().AddMotion(TimerCountdown::kNumberTrigger,
                                                   {.seconds = 0.2f, .scale = 1.7f, .alpha = 0.3f});
    number.GetObject().SetActive(false);
    screens.timerCountdown = screens.GetObject().AddChild("TimerCountdown").Add<TimerCountdown>();
    screens.timerCountdown->timerText = number;
}

void BuildVersion(UiRect& parent, GCtrl& game) {
    Label& label = Readout(parent, "Version", 18);
    label.Rect().Place(Anchor::kBottom).Sized(200, Metrics::kMargin);
    label.GetObject().SetActive(false);
    game.hudVersion = label.GetObject().Add<HUDVersion>();
    game.hudVersion->version = VANTORO_VERSION;
}

}  // namespace

void BuildHints(UiRect& parent, GCtrl& game) {
    BuildMessage(parent);
    game.screenCtrl->TutorialTouchPanelTemplate = Template("TutorialTouchPanel", BuildTouchHalf);
    BuildCountdown(parent, *game.screenCtrl);
    BuildVersion(parent, game);
}

}  // namespace vantoro
