#include "engine/ui/layout/CanvasGroup.h"
#include "scenes/panels/Panels.h"
#include "screens/ScreenCtrl.h"

namespace vantoro {
namespace {

using namespace Metrics;

constexpr float kRoomForWorkshop = 150;  // Along the bottom.

void BuildBalance(UiRect& menu, ScreenCtrl& screens) {
    Button& button = Widgets::TextButton(menu, "Diamonds", "diamond");
    button.Rect().Place(Anchor::kTopLeft, {kMargin, -kMargin});
    screens.DiamondsButton = button;
    screens.DiamondsButtonText = button.label;

    // Where it offers no video it is a plain read-out, not a dead button.
    ControlLook look = *button.look;
    look.disabled = look.normal;
    button.look = std::make_shared<ControlLook>(look);

    UiImage& video = Widgets::Icon(button, "video", 36);
    Label& reward = Widgets::Line(button, "Reward");
    reward.color = Palette::kAccent;
    reward.bold = true;
    screens.DiamondsButtonRewardText = reward;
    screens.diamondsButtonRewardObjects = {video.GetObject(), reward.GetObject()};
}

}  // namespace

void BuildMainMenu(UiRect& parent, ScreenCtrl& screens) {
    UiRect& title = Widgets::Screen(parent, "Title", false);
    BuildLogo(title).Place({0.5f, 0.79f}).pivot = Anchor::kCentre;
    screens.TitleObject = title.GetObject();

    UiRect& menu = Widgets::Screen(parent, "MainMenu", false);
    screens.mainMenuPanelCanvasGroup = menu.GetObject().GetOrAdd<CanvasGroup>();
    BuildBalance(menu, screens);

    UiRect& corner = Widgets::Row(menu, "Corner").Place(Anchor::kTopRight, {-kMargin, -kMargin});
    screens.InfoButton = Widgets::IconButton(corner, "Info", "info");
    screens.SettingsButton = Widgets::IconButton(corner, "Settings", "settings");

    screens.PlayButtonMainMenu = Widgets::PrimaryButton(menu, "Play", "play");
    screens.PlayButtonMainMenu->Rect()
        .Place(Anchor::kBottom, {0, kRoomForWorkshop})
        .Sized(440, kPrimaryHeight);
}

}  // namespace vantoro
